/*
 * Gives the flat artwork one palette of compile-time constants, taking some colours from Colours
 * and kit::Paint and spelling out the others.
 */
#pragma once

#include "Images/Colours.h"
#include "Images/kit/Paint.h"

/// The colours of the flat artwork.
namespace lorvane::flat::Ink {

constexpr QColor white = kit::Paint::white;
constexpr QColor navy{0x23, 0x2F, 0x5A};
constexpr QColor blue = Colours::blue;
constexpr QColor midBlue{0x6F, 0x84, 0xBE};
constexpr QColor paleBlue = Colours::backColour3;
constexpr QColor mist = Colours::backColour2;
constexpr QColor accent = kit::Paint::accent;
constexpr QColor amber{0xFF, 0xC2, 0x3D};
constexpr QColor crimson{0xD9, 0x26, 0x2E};
constexpr QColor teal{0x14, 0x7D, 0x7A};
constexpr QColor slate{0x56, 0x61, 0x7A};
constexpr QColor steel{0x9A, 0xA5, 0xB8};
// Navy with an alpha of 0x22, 34 of 255, so what lies beneath shows through.
constexpr QColor shadow{0x23, 0x2F, 0x5A, 0x22};

} // namespace lorvane::flat::Ink
