/*
 * Registers the embedded font files with Qt on the first request only, then hands out sized copies
 * of the fonts kept from it.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace lorvane {

namespace {

QFont load(const char* file, QFont::Weight weight, QFont::Style style = QFont::StyleNormal)
{
    const int id = QFontDatabase::addApplicationFont(QString(":/fonts/") + file);
    // If the file fails to load, value(0) gives an empty family name rather than reading past an
    // empty list.
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setWeight(weight);
    font.setStyle(style);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont fontOf(Typeface typeface, int pixelSize)
{
    // In the order of Typeface, whose values index this array: lubalinFont is 3, the Roboto Slab
    // entry.
    static const std::array faces{
        load("Roboto-Light.ttf", QFont::Light), load("Roboto-LightItalic.ttf", QFont::Light, QFont::StyleItalic),
        load("Roboto-Bold.ttf", QFont::Bold),   load("RobotoSlab-Regular.otf", QFont::Normal),
        load("DejaVuSans.ttf", QFont::Normal),
    };
    QFont font = faces.at(static_cast<size_t>(typeface));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace lorvane
