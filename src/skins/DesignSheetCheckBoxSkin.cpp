#include "skins/DesignSheetCheckBoxSkin.h"

#include "skins/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace lorvane::DesignSheetCheckBoxSkin {

namespace {

constexpr double BoxSize = 28;
constexpr double BoxInset = 4; ///< Leaves room for the focus ring.
constexpr int LabelIndent = 44;
constexpr int LabelFlags = Qt::TextWordWrap | Qt::AlignVCenter;

/// A gradient from the top of the box to its bottom.
using Shade = std::array<QColor, 2>;

Shade faded(QColor colour, float top, float bottom)
{
    Shade shade{colour, colour};
    shade[0].setAlphaF(top);
    shade[1].setAlphaF(bottom);
    return shade;
}

struct BoxLook
{
    Shade shadow = faded(Qt::black, 0.01F, 0.1F);
    Shade fill{Theme::paper, Theme::paper};
    float topHighlight = 0.33F;
    Shade innerHighlight = faded(Qt::white, 1, 0.12F);
    Shade border = faded(Theme::tint, 1, 1);
};

BoxLook lookOf(ControlState state)
{
    if (state.down) {
        return {.shadow = faded(Qt::white, 0, 0.57F),
                .fill = {QColor(0xAAAAAA), QColor(0x929496)},
                .topHighlight = 0,
                .border = faded(Theme::tint, 0.6375F, 0.85F)};
    }
    if (state.over && !state.disabled)
        return {.fill = {QColor(0xBBBDBD), QColor(0x9FA0A1)}, .innerHighlight = faded(Qt::white, 0.33F, 0.0396F)};
    return {};
}

QPainterPath rounded(const QRectF& box, double growth)
{
    constexpr double radius = 5;
    QPainterPath path;
    path.addRoundedRect(box.adjusted(-growth, -growth, growth, growth), radius + growth, radius + growth);
    return path;
}

void paintShadingStrips(QPainter& painter, const QRectF& inside)
{
    const QColor shading(0, 0, 0, 30);
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(inside.width(), 1)), shading);
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(inside.width(), 2)), shading);
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(1, inside.height())), shading);
    painter.fillRect(QRectF(inside.topRight(), QSizeF(-1, inside.height())), shading);
}

void paintBox(QPainter& painter, const QRectF& box, ControlState state)
{
    const auto brush = [&](const Shade& shade) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setStops({{0, shade[0]}, {1, shade[1]}});
        return QBrush(gradient);
    };
    const BoxLook look = lookOf(state);
    const QRectF inside = box.adjusted(2, 2, -2, -2);

    painter.fillPath(rounded(box, 1), brush(look.shadow));
    painter.fillPath(rounded(box, -1), brush(look.fill));
    painter.fillRect(inside.adjusted(0, 0, 0, -inside.height() / 2), brush(faded(Qt::white, look.topHighlight, 0)));
    if (state.down)
        paintShadingStrips(painter, inside);
    else
        painter.strokePath(rounded(box, -2.5), QPen(brush(look.innerHighlight), 1));
    painter.strokePath(rounded(box, -1), QPen(brush(look.border), 2));
}

void paintCheck(QPainter& painter, const QRectF& box)
{
    constexpr QColor checkMarkFill = Theme::ink;
    painter.setPen(QPen(checkMarkFill, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{7.5, 14.5}, {12, 19.5}, {21, 8.5}}.translated(box.topLeft()));
}

} // namespace

QSize sizeFor(const QString& label, TextStyle style)
{
    return {LabelIndent + QFontMetrics(fontOf(style)).horizontalAdvance(label) + 2, Theme::FingerSize};
}

int heightFor(int width, const QString& label, TextStyle style)
{
    const QRect text = QFontMetrics(fontOf(style)).boundingRect({0, 0, width - LabelIndent, 0}, LabelFlags, label);
    return std::max(text.height(), Theme::FingerSize);
}

void paint(QPainter& painter, const QRect& bounds, const QString& label, TextStyle style, ControlState state)
{
    const QRectF box(bounds.left() + BoxInset, bounds.top() + std::floor((bounds.height() - BoxSize) / 2), BoxSize,
                     BoxSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(state.disabled ? Theme::DisabledOpacity : 1);
    paintBox(painter, box, state);
    if (state.selected)
        paintCheck(painter, box);
    if (state.focused)
        Theme::paintFocusRing(painter, rounded(box, 2));

    painter.setFont(fontOf(style));
    painter.setPen(colourOf(style));
    painter.drawText(bounds.adjusted(LabelIndent, 0, 0, 0), LabelFlags, label);
}

} // namespace lorvane::DesignSheetCheckBoxSkin
