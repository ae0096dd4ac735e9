/*
 * Derives the double-standard variant of a design from its single-standard safe height and the
 * wind factor, and holds the design's copying and basic tie area.
 */
#include "model/VelkDesignResult.h"

#include "model/GlobalMethod.h"
#include "model/TiedFacadeScaffold.h"

#include <algorithm>

namespace lorvane {

namespace {

/// How many times higher a scaffold may stand on double standards.
double doubleStandardGain(double windFactor)
{
    if (windFactor <= 24)
        return 2;
    return windFactor <= 30 ? 1.75 : 1.5;
}

} // namespace

DoubleStandardDesResult DoubleStandardDesResult::CalculateDoubleStandardDesignResult(const TiedFacadeScaffold& scaffold,
                                                                                     const VelkDesignResult& design)
{
    const double windFactor = scaffold.windFactor->windFactor;
    // With a wind factor of 26, a safe height of 20 m and a 30 m scaffold in 2 m lifts, the gain
    // of 1.75 gives 35 m, the standards are doubled up to 30 - 20 + 2 = 12 m, and a foot lift is
    // required.
    return {
        .safeHeight = std::min(doubleStandardGain(windFactor) * design.safeHeight, GlobalMethod::MaximumHeight),
        .height = scaffold.height - design.safeHeight + metres(scaffold.liftHeight),
        .isFootLiftRequired = windFactor > 24,
    };
}

DesignPtr VelkDesignResult::clone() const
{
    // An Observable cannot be copy-constructed, only assigned, so the copy starts without
    // listeners.
    auto copy = std::make_shared<VelkDesignResult>();
    *copy = *this;
    return copy;
}

double plainTieFrequency(ScaffoldLift lift, double bayLength)
{
    return (lift == ScaffoldLift::UpTo2mLift ? 8 : 6) * bayLength;
}

} // namespace lorvane
