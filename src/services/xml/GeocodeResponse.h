#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace lorvane {

/// As much of the geocoding service's answer as Lorvane uses, under the names of its XML elements.
struct GeocodeResponse_type
{
    struct Location
    {
        QString lat; ///< Decimal degrees.
        QString lng;
    };
    struct Geometry
    {
        Location location;
    };
    struct Result
    {
        QString formatted_address;
        Geometry geometry;
    };

    QString status; ///< "OK" when results follow.
    std::vector<Result> result;
};

/// None unless the answer is well-formed XML without a document type or entities of its own, and its addresses are of a
/// length that an address could be.
std::optional<GeocodeResponse_type> readGeocodeResponse(const QByteArray& xml);

} // namespace lorvane
