#pragma once

#include "model/Enum/Enumerations.h"

#include <array>

namespace lorvane::GlobalMethod {

/// Nothing is tabulated, and no standard design reaches, above this height in metres.
constexpr double MaximumHeight = 50;

struct ExposureFactors
{
    double sea;
    double country;
    double town;
};

/// One row for each whole metre from 0 to 50.
using ExposureFactorTable = std::array<ExposureFactors, 51>;

ExposureFactorTable CreateExposureFactorTable();

/// The exposure factor at a height of 0 to 50 m, and 0 above. Cities and woodland both count as town.
double GetExposureFactor(double height, WindSiteSurroundings surroundings);

/// The value at x on the line through (x1, y1) and (x2, y2), with x held between x1 and x2. Needs x1 ≤ x2.
double Interpolate(double x, double x1, double y1, double x2, double y2);

} // namespace lorvane::GlobalMethod
