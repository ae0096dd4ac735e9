#pragma once

#include <QColor>
#include <QFont>

namespace lorvane {

/// The named text styles. Each is a typeface, a size and a colour.
enum class TextStyle {
    heading,
    bodyText,
    strongText,
    smallText,
    link,
    caption, ///< Of a push button.
    smallCaption,
    tileTitle,
    tileDescription,
    actionBarTitle,
    subTitle2, ///< Of a link.
    tickLabel,
    readOut, ///< The value that a slider stands at.

    // The compliance sheet.
    complianceSheetTitle,
    complianceParagraphText,
    complianceParagraphText_Italic,
    complianceSheetTextInput,
    complianceSheetHeaderNote,
    subTitle,
    redSpecialChar, ///< Its face has the tick mark, U+2713.
    redSpecialChar2,
};

QFont fontOf(TextStyle style);
QColor colourOf(TextStyle style);

/// Keeps a figure and its unit, such as "1.5 kN/m²", on one line.
QString withUnbrokenUnits(QString text);

} // namespace lorvane
