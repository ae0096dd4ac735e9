#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/IniText.h"
#include "platform/Store.h"
#include "platform/TextLength.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace lorvane::Settings {

namespace {

/// The INI file that earlier versions wrote with QSettings.
constexpr auto PreferencesFile = "preferences.ini";
constexpr auto CompanyNameKey = "companyName";
/// Far more than a company name takes, and still read in a moment.
constexpr qint64 MaximumPreferencesSize = 1 << 20;

/// The latest name given for each preferences file, until a write takes it. Keys come faster than the disk takes
/// them, and only the last counts.
QMutex namesMutex;
QHash<QString, QString> namesToWrite;

void writeLatestName()
{
    const QString path = Store::pathOf(PreferencesFile);
    QString name;
    {
        // Each task is queued by the insertion of a name that only a task takes, so there is one to take.
        const QMutexLocker locked(&namesMutex);
        name = namesToWrite.take(path);
    }
    // What is there but cannot be read is left as it is. A file too large to read holds no name that was ever shown,
    // and gives way.
    bool isUnreadable = false;
    const Files::WriteResult result =
        Store::changeBytes(PreferencesFile, MaximumPreferencesSize, [&](const Files::ReadResult& stored) {
            isUnreadable = stored.fault == Files::ReadFault::Unreadable;
            return isUnreadable ? std::nullopt : std::optional(IniText::withText(stored.content, CompanyNameKey, name));
        });

    // Typing makes a write of each key: a file that keeps none is reported once, and again only after it kept one.
    static QSet<QString> reported;
    if (result.succeeded && !isUnreadable) {
        reported.remove(path);
    } else if (!reported.contains(path)) {
        reported.insert(path);
        Store::reportNotKept("The company name", PreferencesFile,
                             isUnreadable ? "What stands there cannot be read." : result.reason);
    }
}

QString environment(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}

} // namespace

QString companyName()
{
    Store::waitForWrites();
    const Files::ReadResult stored = Files::read(Store::pathOf(PreferencesFile), MaximumPreferencesSize);
    return TextLength::within(IniText::text(stored.content, CompanyNameKey));
}

void setCompanyName(const QString& name)
{
    const QMutexLocker locked(&namesMutex);
    const QString path = Store::pathOf(PreferencesFile);
    if (!namesToWrite.contains(path))
        Store::writeInTurn(writeLatestName);
    namesToWrite.insert(path, TextLength::within(name));
}

QString publisherUrl()
{
    return environment("LORVANE_PUBLISHER_URL");
}

QString socialNetworkUrl()
{
    return environment("LORVANE_SOCIAL_NETWORK_URL");
}

QString shortMessageUrl()
{
    return environment("LORVANE_SHORT_MESSAGE_URL");
}

QString videoChannelUrl()
{
    return environment("LORVANE_VIDEO_CHANNEL_URL");
}

QString partnerUrl()
{
    return environment("LORVANE_PARTNER_URL");
}

QString developerUrl()
{
    return environment("LORVANE_DEVELOPER_URL");
}

QString trainingBodyUrl()
{
    return environment("LORVANE_TRAINING_BODY_URL");
}

QString customerEmail()
{
    return environment("LORVANE_CUSTOMER_EMAIL");
}

QString windMapHost()
{
    const QString host = environment("LORVANE_WIND_MAP_HOST");
    return host.endsWith('/') ? host.chopped(1) : host;
}

QString geocoderHost()
{
    return environment("LORVANE_GEOCODER_HOST");
}

QString geocoderKey()
{
    return environment("LORVANE_GEOCODER_KEY");
}

} // namespace lorvane::Settings
