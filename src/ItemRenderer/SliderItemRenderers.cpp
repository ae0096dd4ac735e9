#include "ItemRenderer/SliderItemRenderers.h"

#include "events/SliderTickClickedEvent.h"
#include "skins/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace lorvane {

namespace {

TextStyle styleOf(const QString& entry)
{
    return entry == "|" ? TextStyle::smallText : TextStyle::tickLabel;
}

} // namespace

QSize SliderItemRenderer::sizeOf(const QString& entry)
{
    return {QFontMetrics(fontOf(styleOf(entry))).horizontalAdvance(entry),
            QFontMetrics(fontOf(TextStyle::tickLabel)).height()};
}

void SliderItemRenderer::paint(QPainter& painter, const QRectF& slot, const QString& entry) const
{
    if (!SetVisibility(entry))
        return;
    const Qt::Alignment alignment = orientation == Qt::Vertical ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    painter.setFont(fontOf(styleOf(entry)));
    painter.setPen(colourOf(styleOf(entry)));
    painter.drawText(slot.translated(SetPaddingLeft(entry), 0), alignment.toInt() | Qt::TextDontClip, entry);
}

void SliderItemRenderer::tap(QObject* list, int index) const
{
    if (reportsTaps)
        SliderTickClickedEvent("TickClicked", index, true).dispatchFrom(list);
}

} // namespace lorvane
