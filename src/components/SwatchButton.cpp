/*
 * Sizes and paints a button that shows a picture and then a caption. The format chosen by the
 * button's size supplies the height, swatch width and text style to both measuring and painting,
 * while pressing and state come from Tappable.
 */
#include "components/SwatchButton.h"

#include "components/PictureCache.h"
#include "skins/ContainerSkins.h"
#include "skins/TextStyle.h"

#include <QPainter>

namespace lorvane {

namespace {

/// Before the swatch and before the caption: tight on a phone, roomier in a button at least RoomyWidth wide.
constexpr int TightPadding = 4;
constexpr int RoomyPadding = 10;
constexpr int RoomyWidth = 140;

struct Format
{
    int height;
    int swatch;
    TextStyle style;
};

constexpr Format formatOf(SwatchButton::Size size)
{
    return size == SwatchButton::Size::Large ? Format{60, 36, TextStyle::strongText}
                                             : Format{Theme::FingerSize, 16, TextStyle::smallText};
}

} // namespace

SwatchButton::SwatchButton(Picture swatch, const QString& caption, Size size, QWidget* parent)
    : Tappable(parent), _swatch(std::move(swatch)), _size(size)
{
    setText(caption);
    // Set on the widget because sizeHint measures with its font, and a painter opened on the
    // widget starts with that same font.
    setFont(fontOf(formatOf(size).style));
    // The hinted width is a minimum that a layout may stretch; the height stays fixed.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize SwatchButton::sizeHint() const
{
    const Format format = formatOf(_size);
    // Three paddings: before the swatch, between it and the caption, and after the caption. A
    // large button with a 50 pixel caption asks for 36 + 50 + 12 = 98.
    return {format.swatch + fontMetrics().horizontalAdvance(text()) + 3 * TightPadding, format.height};
}

void SwatchButton::paintEvent(QPaintEvent* /*event*/)
{
    const Format format = formatOf(_size);
    QPainter painter(this);
    Styles::white3d.paint(painter, rect(), state());

    const int padding = width() < RoomyWidth ? TightPadding : RoomyPadding;
    // The relief comes off the bottom, so that the swatch and caption centre on the face above it.
    const QRect content = rect().adjusted(padding, 0, 0, -qRound(Styles::white3d.relief));
    PictureCache::paint(painter, _swatch, QRect(content.topLeft(), QSize(format.swatch, content.height())));
    painter.setPen(colourOf(format.style));
    painter.drawText(content.adjusted(format.swatch + padding, 0, 0, 0), Qt::AlignVCenter, text());
}

} // namespace lorvane
