#pragma once

#include <QColor>

/// What things are made of. Outlines and shaded sides are worked out from these.
namespace lorvane::kit::Paint {

constexpr QColor none{0, 0, 0, 0};
constexpr QColor ink{0x22, 0x29, 0x38};
constexpr QColor white{0xFF, 0xFF, 0xFF};
/// The thing that a question asks about, or that a sheet is about.
constexpr QColor accent{0xFF, 0x55, 0x1C};

constexpr QColor steel{0xC3, 0xCB, 0xD6};
constexpr QColor darkSteel{0x5E, 0x69, 0x7C};
constexpr QColor brace{0x55, 0x7F, 0xD6};
constexpr QColor transomUnit{0xFF, 0x8A, 0x1C};
constexpr QColor timber{0xEB, 0xC5, 0x82};
constexpr QColor soleBoard{0xC9, 0xA2, 0x6B};

constexpr QColor brickGuard{0xB8, 0x3A, 0x2E};
constexpr QColor netting{0x2F, 0x9E, 0x62};
constexpr QColor sheeting{0xD9, 0xE8, 0xF6};

constexpr QColor wall{0xF1, 0xE6, 0xDB};
constexpr QColor interior{0xA4, 0xB1, 0xC5};
constexpr QColor ground{0xDC, 0xDD, 0xDA};
constexpr QColor brick{0xC8, 0x6B, 0x4E};

/// `from` at share 0 and `to` at share 1, as opaque as `from`.
inline QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return a + static_cast<int>((b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()), from.alpha()};
}

inline QColor darkened(const QColor& colour, double share)
{
    return mixed(colour, ink, share);
}

inline QColor lightened(const QColor& colour, double share)
{
    return mixed(colour, white, share);
}

inline QColor translucent(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace lorvane::kit::Paint
