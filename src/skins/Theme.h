#pragma once

#include "Images/Colours.h"

class QPainter;
class QPainterPath;

/// The application's look, built on the sheet's palette. Sizes are in layout pixels.
namespace lorvane::Theme {

constexpr QColor ground = Colours::backColour2; ///< Behind the controls of a screen.
constexpr QColor paper{0xFF, 0xFF, 0xFF};
constexpr QColor clear{0, 0, 0, 0};
constexpr QColor ink{0x14, 0x18, 0x26}; ///< Nearly black, since the body face is light and is read in sunshine.
constexpr QColor quietInk{0x4A, 0x50, 0x66};
constexpr QColor line{0xB4, 0xBE, 0xD8};
constexpr QColor tint = Colours::blue;
constexpr QColor pressedTint{0x23, 0x30, 0x5C};
constexpr QColor focus{0xE8, 0x7A, 0x00};

constexpr int Margin = 16;
constexpr int Gap = 12;
/// The least size of anything that is meant to be hit with a finger.
constexpr int FingerSize = 48;
constexpr double Radius = 10;
constexpr double DisabledOpacity = 0.5;

/// Gives the application its font and colours.
void apply();

/// Marks the control that has the keyboard focus. The ring reaches FocusRingWidth / 2 to either side of the outline.
void paintFocusRing(QPainter& painter, const QPainterPath& outline);
constexpr double FocusRingWidth = 3;

} // namespace lorvane::Theme
