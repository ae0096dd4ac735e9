#include "services/xml/Geocoder.h"

#include "platform/Settings.h"

namespace lorvane {

namespace {

/// It holds the key: never store, show or print it.
QUrl requestAddress(const QString& position, const QString& sensor)
{
    QUrl address;
    address.setScheme("https");
    address.setAuthority(Settings::geocoderHost(), QUrl::StrictMode);
    if (!address.isValid())
        return {};

    address.setPath("/maps/api/geocode/xml");
    address.setQuery("latlng=" + QUrl::toPercentEncoding(position) + "&sensor=" + QUrl::toPercentEncoding(sensor)
                     + "&key=" + QUrl::toPercentEncoding(Settings::geocoderKey()));
    return address;
}

} // namespace

void Geocoder::getData(const QString& position, const QString& sensor)
{
    const auto* request = new HttpRequest(requestAddress(position, sensor), _limits, this);
    connect(request, &HttpRequest::failed, this, &Geocoder::fault);
    connect(request, &HttpRequest::finished, this, [this](const QByteArray& body) {
        if (const auto response = readGeocodeResponse(body))
            emit result(*response);
        else
            emit fault();
    });
}

} // namespace lorvane
