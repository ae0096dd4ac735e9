/*
 * Rounds by scaling, adding a half and taking the floor.
 */
#include "Utilities/MathUtility.h"

#include <array>
#include <cmath>

namespace lorvane::MathUtility {

double RoundToDigit(double value, std::optional<RoundToDigitType> digits)
{
    if (!digits)
        return value;
    constexpr std::array PowersOfTen{1.0, 1e1, 1e2, 1e3, 1e4, 1e5};
    const double scale = PowersOfTen.at(static_cast<size_t>(*digits));
    // `floor` rather than truncation keeps negative halves going up: -2.5 to no decimals gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

} // namespace lorvane::MathUtility
