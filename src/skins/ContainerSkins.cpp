#include "skins/ContainerSkins.h"

#include <QPainter>
#include <QPainterPath>

namespace lorvane {

void ContainerSkin::paint(QPainter& painter, const QRect& bounds, ControlState state) const
{
    const auto outline = [&](double penWidth, double lip) {
        const double inset = penWidth / 2;
        QPainterPath path;
        path.addRoundedRect(QRectF(bounds).adjusted(inset, inset, -inset, -inset - lip), radius, radius);
        return path;
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(state.disabled ? Theme::DisabledOpacity : 1);
    if (relief > 0)
        painter.fillPath(outline(borderWidth, 0), Theme::line);
    const QPainterPath face = outline(borderWidth, relief);
    painter.fillPath(face, state.down ? fill.darker(106) : fill);
    painter.strokePath(face, QPen(state.over ? Theme::tint : border, borderWidth, borderStyle));
    if (state.focused)
        Theme::paintFocusRing(painter, outline(Theme::FocusRingWidth, 0));
    painter.restore();
}

} // namespace lorvane
