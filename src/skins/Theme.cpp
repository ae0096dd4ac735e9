#include "skins/Theme.h"

#include "skins/TextStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace lorvane::Theme {

void apply()
{
    QPalette palette(paper, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, ink);
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::PlaceholderText, quietInk);
    palette.setColor(QPalette::Highlight, tint);
    palette.setColor(QPalette::HighlightedText, paper);
    palette.setColor(QPalette::Link, tint);

    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette);
    QApplication::setFont(fontOf(TextStyle::smallText));
}

void paintFocusRing(QPainter& painter, const QPainterPath& outline)
{
    painter.strokePath(outline, QPen(focus, FocusRingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace lorvane::Theme
