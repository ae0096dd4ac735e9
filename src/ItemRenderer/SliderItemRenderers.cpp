/*
 * Measures and paints one tick entry at a time. Both sizeOf and paint take the font from styleOf
 * and the offset from indentOf, so a change to either keeps the measured width and the drawn text
 * in step.
 */
#include "ItemRenderer/SliderItemRenderers.h"

#include "skins/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace lorvane {

namespace {

/// Labels stand to the right of the dashes, and under the bars, so that the two stay apart however closely a list
/// is packed.
constexpr int DashLane = 9;
constexpr double BarLength = 6;
constexpr int BarLane = 10;

TextStyle styleOf(const QString& entry)
{
    return entry == "|" ? TextStyle::smallText : TextStyle::tickLabel;
}

} // namespace

QSize SliderItemRenderer::sizeOf(const QString& entry) const
{
    // The height comes from the label font even for a bar in smaller type, so every entry of a
    // list is equally high.
    return {indentOf(entry) + QFontMetrics(fontOf(styleOf(entry))).horizontalAdvance(entry),
            QFontMetrics(fontOf(TextStyle::tickLabel)).height() + (orientation == Qt::Horizontal ? BarLane : 0)};
}

int SliderItemRenderer::indentOf(const QString& entry) const
{
    return orientation == Qt::Vertical && !hidesDashes && entry != "-" ? DashLane : 0;
}

void SliderItemRenderer::paint(QPainter& painter, const QRectF& slot, const QString& entry) const
{
    if (!SetVisibility(entry))
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    if (horizontal && entry == "|") {
        painter.setPen(QPen(colourOf(styleOf(entry)), 1.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(slot.center().x(), slot.top()), QPointF(slot.center().x(), slot.top() + BarLength));
        return;
    }
    painter.setFont(fontOf(styleOf(entry)));
    painter.setPen(colourOf(styleOf(entry)));
    // The text is centred in what is left below the bar lane, and may run past the slot without
    // being cut.
    painter.drawText(slot.adjusted(SetPaddingLeft(entry) + indentOf(entry), horizontal ? BarLane : 0, 0, 0),
                     Qt::AlignVCenter | Qt::TextDontClip, entry);
}

} // namespace lorvane
