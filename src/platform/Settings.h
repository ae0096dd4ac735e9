#pragma once

#include <QString>

/// What an installation or its user can set. A setting is empty until it is set.
namespace lorvane::Settings {

/// The user's company, kept in the preference store.
QString companyName();
void setCompanyName(const QString& name);

// The rest are environment variables.

/// LORVANE_PUBLISHER_URL: the publisher's web site.
QString publisherUrl();
/// LORVANE_CUSTOMER_EMAIL: the e-mail address that a new scaffold record starts with.
QString customerEmail();

} // namespace lorvane::Settings
