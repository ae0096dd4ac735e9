#include "skins/SliderSkins.h"

#include "skins/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lorvane {

namespace {

constexpr double TrackWidth = 10;
constexpr double ThumbDiameter = 40;
constexpr QSizeF GripSize{16, 2.5};
constexpr double GripOffset = 3.5;

constexpr auto TipStyle = TextStyle::strongText;
constexpr QMargins TipPadding{10, 3, 10, 3};
constexpr int TipFromLeftEdge = 36;
constexpr int TipAboveTopEdge = 24;

QPainterPath capsule(QPointF centre, QSizeF size)
{
    QRectF box({}, size);
    box.moveCenter(centre);
    const double radius = std::min(size.width(), size.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

/// Tinted from its start as far as the thumb.
void paintTrack(QPainter& painter, const QLineF& track, QPointF thumb)
{
    for (auto [line, colour] :
         {std::pair{QLineF(thumb, track.p2()), Theme::line}, {{track.p1(), thumb}, Theme::tint}}) {
        painter.setPen(QPen(colour, TrackWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line);
    }
}

/// A rim, a face and two grips that lie across the track.
void paintThumb(QPainter& painter, QPointF centre, Qt::Orientation orientation, bool focused)
{
    const QPainterPath rim = capsule(centre, {ThumbDiameter, ThumbDiameter});
    painter.fillPath(rim, Theme::paper);
    painter.fillPath(capsule(centre, {ThumbDiameter - 5, ThumbDiameter - 5}), Theme::tint);

    const bool vertical = orientation == Qt::Vertical;
    const QPointF along = vertical ? QPointF(0, GripOffset) : QPointF(GripOffset, 0);
    for (const QPointF grip : {centre - along, centre + along})
        painter.fillPath(capsule(grip, vertical ? GripSize : GripSize.transposed()), Theme::paper);
    if (focused)
        Theme::paintFocusRing(painter, capsule(centre, {ThumbDiameter + 3, ThumbDiameter + 3}));
}

} // namespace

void SliderSkin::paint(QPainter& painter, const QLineF& track, QPointF thumb, ControlState state) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(state.disabled ? Theme::DisabledOpacity * disabledTrackOpacity : 1);
    paintTrack(painter, track, thumb);
    painter.setOpacity(state.disabled ? Theme::DisabledOpacity * disabledThumbOpacity : 1);
    paintThumb(painter, thumb, orientation, state.focused);
}

QRect SliderSkin::dataTipRect(const QString& text, QPointF thumb) const
{
    QRect tip({}, QFontMetrics(fontOf(TipStyle)).size(Qt::TextSingleLine, text).grownBy(TipPadding));
    tip.moveCenter(thumb.toPoint());
    if (orientation == Qt::Vertical)
        tip.moveLeft(TipFromLeftEdge);
    else
        tip.moveTop(-TipAboveTopEdge);
    return tip;
}

void SliderSkin::paintDataTip(QPainter& painter, const QRect& bounds, const QString& text)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsule(QRectF(bounds).center(), bounds.size()), Theme::pressedTint);
    painter.setFont(fontOf(TipStyle));
    painter.setPen(Theme::paper);
    painter.drawText(bounds, Qt::AlignCenter, text);
}

} // namespace lorvane
