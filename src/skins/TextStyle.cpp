#include "skins/TextStyle.h"

#include "platform/Fonts.h"
#include "skins/Theme.h"

#include <QRegularExpression>

namespace lorvane {

namespace {

struct TextFormat
{
    Typeface typeface;
    int pixelSize;
    QColor colour;
    bool underlined = false;
};

constexpr TextFormat formatOf(TextStyle style)
{
    using enum TextStyle;
    using enum Typeface;
    switch (style) {
    case heading: return {lubalinFont, 26, Theme::tint};
    case bodyText: return {helveticaLightFont, 18, Theme::ink};
    case strongText: return {helveticaBoldFont, 17, Theme::tint};
    case smallText: return {helveticaLightFont, 15, Theme::ink};
    case link: return {helveticaLightFont, 18, Theme::tint, true};
    case caption: return {helveticaBoldFont, 19, Theme::tint};
    case smallCaption: return {helveticaBoldFont, 12, Theme::tint};
    case tileTitle: return {helveticaBoldFont, 20, Theme::tint};
    case tileDescription: return {helveticaLightFont, 16, Theme::ink};
    case actionBarTitle: return {lubalinFont, 23, Theme::paper};
    case subTitle2: return {helveticaBoldFont, 15, Theme::tint};
    case tickLabel: return {helveticaBoldFont, 15, Theme::quietInk};
    case readOut: return {helveticaBoldFont, 30, Theme::tint};
    case complianceSheetTitle: return {lubalinFont, 30, Colours::grey};
    case complianceParagraphText: return {helveticaLightFont, 15, Theme::ink};
    case complianceParagraphText_Italic: return {helveticaLightItalicFont, 15, Theme::ink};
    case complianceSheetTextInput: return {helveticaLightFont, 16, Theme::ink};
    case complianceSheetHeaderNote: return {helveticaLightFont, 11, Colours::grey};
    case subTitle: return {lubalinFont, 19, Colours::blue};
    case redSpecialChar: return {wingdng2Font, 17, Colours::red};
    case redSpecialChar2: return {helveticaBoldFont, 19, Colours::red};
    }
    Q_UNREACHABLE();
}

} // namespace

QFont fontOf(TextStyle style)
{
    const TextFormat format = formatOf(style);
    QFont font = fontOf(format.typeface, format.pixelSize);
    font.setUnderline(format.underlined);
    return font;
}

QColor colourOf(TextStyle style)
{
    return formatOf(style).colour;
}

QString withUnbrokenUnits(QString text)
{
    static const QRegularExpression spaceBeforeUnit(R"((?<=\d) (?=(k?N|mm?|mph)\b))");
    return text.replace(spaceBeforeUnit, QString(QChar::Nbsp)).replace("N/m", "N/\u2060m"); // A word joiner.
}

} // namespace lorvane
