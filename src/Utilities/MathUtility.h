#pragma once

#include "Utilities/Enum/RoundToDigitType.h"

#include <optional>

namespace lorvane::MathUtility {

/// Halves go towards positive infinity. The arithmetic is plain binary, so 1.005 to two decimals is 1.
/// Without `digits` the value is left as it is.
double RoundToDigit(double value, std::optional<RoundToDigitType> digits);

} // namespace lorvane::MathUtility
