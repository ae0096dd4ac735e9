#pragma once

#include "model/Scaffold.h"

#include <memory>

namespace lorvane {

class FreeStandingTower final : public Scaffold
{
public:
    FreeStandingTower() : Scaffold(ScaffoldType::FreeStandingTower) {}

    std::shared_ptr<FreeStandingTower> clone() const;

    /// In kN; 0 for a height beyond the tower's limits.
    double CalculateLegLoad() const;

    /// To the top lift, in metres.
    Field<double> height{this, "height", 2};
    Field<Location> location{this, "location", Location::Internal};
    /// `VeryLightDuty`, `LightDuty` or `HeavyDuty`. A tower's heavy duty is load class 3, 2.0 kN/m².
    Field<ScaffoldUsage> workingLoad{this, "workingLoad", ScaffoldUsage::VeryLightDuty};
};

} // namespace lorvane
