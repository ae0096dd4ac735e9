#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

namespace lorvane {

/// A web page's call to the application. It travels as a navigation: see docs/wind-map-page.md.
struct PageCall
{
    QString method;
    QJsonArray arguments;
};

/// The scheme of the addresses that carry calls, except on iOS.
inline constexpr auto PageCallScheme = "tuoba";

/// What announces a call on the platform of this name.
QByteArray pageCallMarker(const QString& os);
/// Whether a percent-encoded address is meant as a call, well-formed or not.
bool isPageCall(const QByteArray& address, const QByteArray& marker);
/// None unless the address holds a record that decodes.
std::optional<PageCall> readPageCall(const QByteArray& address, const QByteArray& marker);

} // namespace lorvane
