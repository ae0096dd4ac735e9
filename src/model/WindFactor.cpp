#include "model/WindFactor.h"

#include "Utilities/NumberComparer.h"
#include "model/GlobalMethod.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    const double displacement = std::min(obstruction, 0.6 * height);
    return std::sqrt(GlobalMethod::GetExposureFactor(height - displacement, surroundings)
                     / GlobalMethod::GetExposureFactor(height, WindSiteSurroundings::Sea));
}

} // namespace

QString WindFactor::getWindCategory() const
{
    for (auto [limit, category] : {std::pair{22.0, "low"}, {26.0, "moderate"}, {30.0, "high"}}) {
        if (NumberComparer::isLessThanOrEqual(windFactor, limit))
            return category;
    }
    return "extreme";
}

void OffLineWindMap::CalculateWindFactor(double height)
{
    const double seasonFactor = isSeasonal() ? 0.84 : 1;
    const double factor = baseFactor(windZone, topography) * seasonFactor * shelterFactor(siteWindShielding, height);
    windFactor = std::max(factor, 20.0);
}

} // namespace lorvane
