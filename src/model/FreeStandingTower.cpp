/*
 * Looks up a tower's leg load by tube, duty and number of 2 m lifts.
 */
#include "model/FreeStandingTower.h"

#include <array>
#include <cmath>

namespace lorvane {

namespace {

/// Leg loads in kN for one to six lifts.
using LegLoads = std::array<double, 6>;

struct LegLoadTable
{
    LegLoads veryLightDuty;
    LegLoads lightDuty;
    LegLoads heavyDuty;
};

// A zero marks a height that the duty does not allow: light duty ends at five lifts and heavy duty
// at four.
constexpr LegLoadTable StandardTube{
    .veryLightDuty = {3.5, 4.8, 7.6, 9.9, 13, 16.5},
    .lightDuty = {3.5, 4.5, 6.5, 8.3, 9.5, 0},
    .heavyDuty = {3.3, 4.3, 5.8, 7.5, 0, 0},
};

constexpr LegLoadTable ThinTube{
    .veryLightDuty = {3.3, 4.6, 7.2, 9.3, 12.2, 15.4},
    .lightDuty = {3.3, 4.3, 6.1, 7.8, 8.9, 0},
    .heavyDuty = {3.2, 4, 5.5, 7, 0, 0},
};

const LegLoads& legLoads(TubeMaterialType tube, ScaffoldUsage usage)
{
    const LegLoadTable& table = tube == TubeMaterialType::Steel4mm235 ? StandardTube : ThinTube;
    switch (usage) {
    case ScaffoldUsage::VeryLightDuty: return table.veryLightDuty;
    case ScaffoldUsage::LightDuty: return table.lightDuty;
    // GeneralPurpose also lands here and reads the heavy-duty row.
    default: return table.heavyDuty;
    }
}

} // namespace

std::shared_ptr<FreeStandingTower> FreeStandingTower::clone() const
{
    auto copy = std::make_shared<FreeStandingTower>();
    *copy = *this;
    return copy;
}

double FreeStandingTower::CalculateLegLoad() const
{
    const LegLoads& loads = legLoads(tubeMaterialType, workingLoad);
    // A part lift counts as a whole one: 4.5 m gives 3 lifts and reads the third load.
    const double lifts = std::ceil(height / 2);
    // The range is checked before the cast, so a height of 0 or above 12 m yields 0.
    return lifts >= 1 && lifts <= std::ssize(loads) ? loads.at(static_cast<size_t>(lifts) - 1) : 0;
}

} // namespace lorvane
