#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

/// Finds out whether a web service can be used at present.
namespace lorvane::ReachabilityMonitor {

inline constexpr QLatin1String Available("Service.available");
inline constexpr QLatin1String Unavailable("Service.unavailable");

using StatusHandler = std::function<void(const QString& code)>;

/// Starts a monitor that asks for `address` once, reports once, later and within 3 s, and then frees itself.
///
/// Only a success status counts as available. A hotspot's redirection to its own sign-in page does not, and neither
/// does an empty address.
void start(const QUrl& address, StatusHandler report,
           std::chrono::milliseconds patience = std::chrono::milliseconds(2900));

} // namespace lorvane::ReachabilityMonitor
