#include "skins/ButtonSkins.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lorvane {

namespace {

constexpr int PointLength = 22;
constexpr double BorderWidth = 1.5;

QPainterPath bodyOf(const QRectF& box, Qt::ArrowType points)
{
    const double radius = std::min(Theme::Radius, box.height() / 5);
    QPainterPath body;
    if (points == Qt::NoArrow) {
        body.addRoundedRect(box, radius, radius);
        return body;
    }

    const double shoulder = box.right() - PointLength;
    const QPolygonF corners{box.topLeft(),
                            {shoulder, box.top()},
                            {box.right(), box.center().y()},
                            {shoulder, box.bottom()},
                            box.bottomLeft()};
    const auto beside = [&](qsizetype corner, qsizetype step) {
        QLineF edge(corners[corner], corners[(corner + step + corners.size()) % corners.size()]);
        edge.setLength(radius * 0.8);
        return edge.p2();
    };
    body.moveTo(beside(0, -1));
    for (qsizetype corner = 0; corner < corners.size(); ++corner) {
        body.lineTo(beside(corner, -1));
        body.quadTo(corners[corner], beside(corner, 1));
    }
    body.closeSubpath();
    return points == Qt::RightArrow ? body : QTransform(-1, 0, 0, 1, box.left() + box.right(), 0).map(body);
}

QMargins captionMargins(const PushButtonSkin& skin)
{
    const auto side = [&](Qt::ArrowType way) {
        return skin.padding.width() + (skin.points == way ? PointLength / 2 : 0);
    };
    return {side(Qt::LeftArrow), skin.padding.height(), side(Qt::RightArrow), skin.padding.height()};
}

} // namespace

QSize PushButtonSkin::sizeFor(const QString& caption) const
{
    const QSize text = QFontMetrics(fontOf(captionStyle)).size(Qt::TextSingleLine, caption);
    return text.grownBy(captionMargins(*this)).expandedTo(minimumSize);
}

void PushButtonSkin::paint(QPainter& painter, const QRect& bounds, const QString& caption, ControlState state) const
{
    constexpr double inset = Theme::FocusRingWidth / 2;
    const QPainterPath body = bodyOf(QRectF(bounds).adjusted(inset, inset, -inset, -inset), points);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(state.disabled ? Theme::DisabledOpacity : 1);
    painter.fillPath(body, state.down ? pressedFill : restingFill);
    if (border != restingFill)
        painter.strokePath(body, QPen(border, BorderWidth));
    if (state.focused)
        Theme::paintFocusRing(painter, body);

    painter.setFont(fontOf(captionStyle));
    painter.setPen(captionColour);
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | (captionAlignment | Qt::AlignVCenter).toInt();
    painter.drawText(bounds - captionMargins(*this), flags, caption);
}

} // namespace lorvane
