/*
 * Makes one request and turns whichever of its two signals comes first into a single status code
 * for the handler.
 */
#include "platform/ReachabilityMonitor.h"

#include "platform/HttpRequest.h"

#include <QCoreApplication>

namespace lorvane::ReachabilityMonitor {

void start(const QUrl& address, StatusHandler report, std::chrono::milliseconds patience)
{
    auto* probe = new HttpRequest(address, {.time = patience}, QCoreApplication::instance());
    const auto endWith = [probe, report = std::move(report)](QLatin1String code) {
        return [probe, report, code] {
            // Blocked first, as deleteLater() frees the probe only later: a further signal until
            // then would report twice.
            probe->blockSignals(true);
            probe->deleteLater();
            report(code);
        };
    };
    QObject::connect(probe, &HttpRequest::accepted, probe, endWith(Available));
    QObject::connect(probe, &HttpRequest::failed, probe, endWith(Unavailable));
}

} // namespace lorvane::ReachabilityMonitor
