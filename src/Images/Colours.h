#pragma once

#include <QColor>

/// The palette that screens, sheets and drawings share.
namespace lorvane::Colours {

constexpr QColor backColour1{0xF4, 0xF0, 0xF0};
constexpr QColor backColour2{0xE4, 0xE8, 0xF2};
constexpr QColor backColour3{0xCA, 0xD2, 0xE5};
constexpr QColor backColour4{0xE6, 0xE4, 0xE4};

/// The sheet's headings.
constexpr QColor blue{0x37, 0x49, 0x84};
/// The sheet's bullets and warnings.
constexpr QColor red{0xF8, 0x00, 0x12};
/// The sheet's titles.
constexpr QColor grey{0x95, 0x92, 0x95};

} // namespace lorvane::Colours
