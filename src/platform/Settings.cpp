#include "platform/Settings.h"

#include "platform/Platform.h"

#include <QDir>
#include <QSettings>

namespace lorvane::Settings {

namespace {

constexpr auto CompanyNameKey = "companyName";

QSettings preferences()
{
    return {QDir(Platform::current().storageFolder()).filePath("preferences.ini"), QSettings::IniFormat};
}

QString environment(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}

} // namespace

QString companyName()
{
    return preferences().value(CompanyNameKey).toString();
}

void setCompanyName(const QString& name)
{
    preferences().setValue(CompanyNameKey, name);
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
