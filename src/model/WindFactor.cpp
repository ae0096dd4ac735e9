/*
 * Computes the offline wind factor, names the category of a factor and finds the address of a
 * site. The offline factor is a base value by zone and topography, scaled for season and shelter.
 * The address look-up is asynchronous: `_lookup` is set only while one is under way, and both its
 * outcomes end in the same handler.
 */
#include "model/WindFactor.h"

#include "Utilities/NumberComparer.h"
#include "Utilities/VelkMath.h"
#include "model/GlobalMethod.h"
#include "services/xml/Geocoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace lorvane {

namespace {

double baseFactor(WindZone zone, WindTopography topography)
{
    struct ByTopography
    {
        double flat;
        double moderate;
        double steep;
    };
    constexpr std::array<ByTopography, 4> ByZone{{
        {34, 40, 43}, // Red
        {30, 36, 38}, // Orange
        {26, 30, 33}, // Yellow
        {24, 28, 30}, // Green
    }};

    // The zone's numeric value picks the row, so the rows must stay in the order of WindZone; at()
    // throws if the value is past the last row.
    const ByTopography& factors = ByZone.at(static_cast<size_t>(zone));
    switch (topography) {
    case WindTopography::Flat: return factors.flat;
    case WindTopography::ModerateHill:
    case WindTopography::ModerateCliff: return factors.moderate;
    default: return factors.steep;
    }
}

/// The displacement-height rule of EN 1991-1-4, A.5: buildings 15 m high close by, or trees 8 m high 30 m away.
double shelterFactor(WindSiteSurroundings surroundings, double height)
{
    if (surroundings != WindSiteSurroundings::City && surroundings != WindSiteSurroundings::Woodland)
        return 1;

    const double obstruction = surroundings == WindSiteSurroundings::City ? 0.8 * 15 : 1.2 * 8 - 0.2 * 30;
    // The obstruction is 12 m in a city and 9.6 - 6 = 3.6 m in woodland. The cap at 0.6 of the
    // height keeps the reduced height positive: a 10 m scaffold in a city is displaced by 6 m, not
    // 12, which leaves 4 m.
    const double displacement = std::min(obstruction, 0.6 * height);
    return std::sqrt(GlobalMethod::GetExposureFactor(height - displacement, surroundings)
                     / GlobalMethod::GetExposureFactor(height, WindSiteSurroundings::Sea));
}

/// Nearest in plain degrees; the first of equals wins. A position that is not a number is near to nothing.
QString nearestAddress(const GeocodeResponse_type& response, double latitude, double longitude)
{
    if (response.status != "OK")
        return {};

    QString address;
    double nearest = std::numeric_limits<double>::max();
    for (const auto& result : response.result) {
        const double north = VelkMath::readDecimal(result.geometry.location.lat) - latitude;
        const double east = VelkMath::readDecimal(result.geometry.location.lng) - longitude;
        const double distance = std::sqrt(north * north + east * east);
        // Comparisons with not-a-number are false, which is what skips unreadable positions.
        if (distance < nearest) {
            nearest = distance;
            address = result.formatted_address;
        }
    }
    return address;
}

} // namespace

QString WindFactor::getWindCategory() const
{
    // The first limit that is not exceeded decides, so the limits must ascend: 26 is "moderate"
    // and 31 passes them all.
    for (auto [limit, category] : {std::pair{22.0, "low"}, {26.0, "moderate"}, {30.0, "high"}}) {
        if (NumberComparer::isLessThanOrEqual(windFactor, limit))
            return category;
    }
    return "extreme";
}

void WindFactor::UpdateSiteAddress(double siteLatitude, double siteLongitude)
{
    // Not-a-number stands for one unreadable position, the same each time.
    const auto same = [](double held, double given) {
        return held == given || (std::isnan(held) && std::isnan(given));
    };
    // Once a look-up has ended `_lookup` is null, so asking for the same position again starts a
    // new one.
    if (_lookup && same(latitude, siteLatitude) && same(longitude, siteLongitude))
        return;

    latitude = siteLatitude;
    longitude = siteLongitude;

    // Destroying the old geocoder also drops its connections, so its reply can no longer reach
    // this record.
    delete _lookup;
    _lookup = new Geocoder(this);
    const auto endWith = [this](const GeocodeResponse_type& response) {
        // `_lookup` is cleared before the signal goes out, so a listener may start another
        // look-up. The geocoder is still emitting its own signal here, hence deleteLater() and not
        // delete.
        std::exchange(_lookup, nullptr)->deleteLater();
        SiteAddress = nearestAddress(response, latitude, longitude);
        emit SITEADDRESS_LOADED();
    };
    connect(_lookup, &Geocoder::result, this, endWith);
    connect(_lookup, &Geocoder::fault, this, [endWith] { endWith({}); });
    _lookup->getData(VelkMath::shortest(latitude) + ',' + VelkMath::shortest(longitude), "false");
}

void OffLineWindMap::CalculateWindFactor(double height)
{
    const double seasonFactor = isSeasonal() ? 0.84 : 1;
    // A green, flat site in summer gives 24 * 0.84 = 20.16 before shelter, so even slight shelter
    // brings it down to the floor of 20. An unset season counts as not seasonal.
    const double factor = baseFactor(windZone, topography) * seasonFactor * shelterFactor(siteWindShielding, height);
    windFactor = std::max(factor, 20.0);
}

} // namespace lorvane
