#pragma once

#include <QString>

/// What an installation or its user can set. A setting is empty until it is set.
namespace lorvane::Settings {

/// The user's company, kept in the storage folder's "preferences.ini". Empty if that cannot be read. Waits for the
/// stores' writes, as their reads do.
QString companyName();
/// Cut to the length of a field, and written in turn with the stores, over what the file holds by then. Not kept, and
/// the user told, if the file cannot be written or what stands in its place cannot be read; a file too large to read is
/// replaced.
void setCompanyName(const QString& name);

// The rest are environment variables.

/// LORVANE_PUBLISHER_URL: the publisher's web site.
QString publisherUrl();
/// LORVANE_SOCIAL_NETWORK_URL: the publisher's page on a social network.
QString socialNetworkUrl();
/// LORVANE_SHORT_MESSAGE_URL: the publisher's page on a short-message service.
QString shortMessageUrl();
/// LORVANE_VIDEO_CHANNEL_URL: the publisher's video channel.
QString videoChannelUrl();
/// LORVANE_PARTNER_URL: the partner federation's web site.
QString partnerUrl();
/// LORVANE_DEVELOPER_URL: the developer's web site.
QString developerUrl();
/// LORVANE_TRAINING_BODY_URL: the training body's web site.
QString trainingBodyUrl();
/// LORVANE_CUSTOMER_EMAIL: the e-mail address that a new scaffold record starts with.
QString customerEmail();
/// LORVANE_WIND_MAP_HOST: the scheme and host of the wind-map page, as in "http://127.0.0.1:8080".
QString windMapHost();
/// LORVANE_GEOCODER_HOST: the geocoding service's host, with its port unless that is 443.
QString geocoderHost();
/// LORVANE_GEOCODER_KEY: the installation's key for that service. Never store, show or print it.
QString geocoderKey();

} // namespace lorvane::Settings
