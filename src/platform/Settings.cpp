#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace lorvane::Settings {

namespace {

constexpr auto CompanyNameKey = "companyName";
/// Far more than a company name takes, and still read in a moment.
constexpr qint64 MaximumPreferencesSize = 1 << 20;

/// None unless the file is missing or is an ordinary file of a sensible size, so that nothing else at its path can hold
/// up a start. Anything else reads as no settings, and is never written.
std::unique_ptr<QSettings> preferences()
{
    const QString path = QDir(Platform::current().storageFolder()).filePath("preferences.ini");
    if (QFileInfo::exists(path) && !Files::isOrdinaryFile(path, MaximumPreferencesSize))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString environment(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}

} // namespace

QString companyName()
{
    const auto settings = preferences();
    return settings ? settings->value(CompanyNameKey).toString().left(Store::MaximumTextLength) : QString();
}

void setCompanyName(const QString& name)
{
    if (const auto settings = preferences())
        settings->setValue(CompanyNameKey, name.left(Store::MaximumTextLength));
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
