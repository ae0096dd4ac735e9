/*
 * Paints a tappable text link, with a rounded fill behind the text while it is pressed and a ring
 * around it while it has the focus.
 */
#include "components/TextLink.h"

#include "skins/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace lorvane {

TextLink::TextLink(const QString& text, TextStyle style, QWidget* parent) : Tappable(parent), _style(style)
{
    setText(text);
}

void TextLink::paintEvent(QPaintEvent* /*event*/)
{
    constexpr double Inset = Theme::FocusRingWidth;
    // Pulled in by the ring's width, since a widget's painting is clipped at its edges.
    const QRectF bounds = QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset);
    QPainterPath outline;
    outline.addRoundedRect(bounds, Theme::Radius, Theme::Radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.fillPath(outline, Colours::backColour3);

    QFont font = fontOf(_style);
    // The underline goes on a local copy of the font, leaving the widget's own font as it was.
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(colourOf(_style));
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus())
        Theme::paintFocusRing(painter, outline);
}

} // namespace lorvane
