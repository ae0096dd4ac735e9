#pragma once

namespace lorvane {

/// How many decimals to keep; a member's value is their number.
enum class RoundToDigitType { None, One, Two, Three, Four, Five };

} // namespace lorvane
