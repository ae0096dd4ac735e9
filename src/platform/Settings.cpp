#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/IniText.h"
#include "platform/Store.h"
#include "platform/TextLength.h"

#include <QHash>
#include <QMutex>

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
        const QMutexLocker locked(&namesMutex);
        if (!namesToWrite.contains(path))
            return;
        name = namesToWrite.take(path);
    }
    // What is there but cannot be read, a folder or a pipe for one, is left as it is. A file too large to read holds
    // no name that was ever shown, and gives way.
    const Files::ReadResult stored = Files::read(path, MaximumPreferencesSize);
    if (stored.fault != Files::ReadFault::Unreadable)
        (void)Store::writeBytes(PreferencesFile, IniText::withText(stored.content, CompanyNameKey, name));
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
