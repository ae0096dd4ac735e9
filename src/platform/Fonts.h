#pragma once

#include <QFont>

namespace lorvane {

/// The five typefaces compiled into the application, by role.
enum class Typeface {
    helveticaLightFont,       ///< Body text: Roboto Light.
    helveticaLightItalicFont, ///< Roboto Light Italic.
    helveticaBoldFont,        ///< Roboto Bold.
    lubalinFont,              ///< Titles: Roboto Slab.
    wingdng2Font,             ///< The tick mark: DejaVu Sans.
};

/// Unhinted, so that a text has the same shape and width at every scale.
QFont fontOf(Typeface typeface, int pixelSize);

} // namespace lorvane
