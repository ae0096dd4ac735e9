#pragma once

#include "platform/HttpRequest.h"
#include "services/xml/GeocodeResponse.h"

namespace lorvane {

/// Asks the geocoding service of the settings, always over HTTPS, for the postal addresses near a point.
class Geocoder final : public QObject
{
    Q_OBJECT

public:
    explicit Geocoder(QObject* parent = nullptr, HttpLimits limits = {}) : QObject(parent), _limits(limits) {}

    /// `position` is "latitude,longitude" in decimal degrees. Returns at once; one of the two signals follows.
    void getData(const QString& position, const QString& sensor);

signals:
    void result(const lorvane::GeocodeResponse_type& response);
    /// No service is set, the request failed or ran into its limits, or the answer is not XML.
    void fault();

private:
    HttpLimits _limits;
};

} // namespace lorvane
