#pragma once

#include "model/Scaffold.h"

namespace lorvane {

/// Lengths are in metres.
class LiftShaftTower final : public Scaffold
{
public:
    static constexpr double minimumBaseDimension = 1.2;
    static constexpr double maximumLength = 3;
    static constexpr double maximumWidth = 3;

    LiftShaftTower() : Scaffold(ScaffoldType::LiftShaft) {}

    /// The greatest height for this plan: a whole number of 2 m lifts, at most 50 m.
    double GetHeight() const;
    /// In kN, at that height.
    double CalculateLegLoad() const;

    Field<double> length{this, "length", 2.7};
    Field<double> width{this, "width", 2.7};
};

} // namespace lorvane
