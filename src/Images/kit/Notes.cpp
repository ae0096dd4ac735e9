#include "Images/kit/Notes.h"

#include "Images/Colours.h"
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace lorvane::kit {

namespace {

/// The stamp's lettering, as a share of its picture's longer side. A sheet shows its diagram in a square as wide as a
/// column, so this comes to the size of the sheet screen's smallest text in its narrowest column (0.9 pixels a unit of
/// a picture 400 units wide), and to under 8 pt in print.
constexpr double StampShare = 0.0325;
constexpr double SignRadius = 7.5;
constexpr double LeaderFrom = 20; ///< A label nearer than this to its point needs no leader.

/// A text on a rounded white plate.
struct Plate
{
    Plate(QString words, int size) : text(std::move(words)), font(fontOf(Typeface::helveticaBoldFont, size))
    {
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        rect = QRectF(-width / 2, 0, width, 0).adjusted(-size * 0.4, -size * 0.75, size * 0.4, size * 0.75);
    }

    void paint(QPainter& painter, const QColor& colour) const
    {
        const double size = font.pixelSize();
        painter.setPen(QPen(colour, size / 18));
        painter.setBrush(Paint::white);
        painter.drawRoundedRect(rect, size / 4, size / 4);
        painter.setFont(font);
        painter.drawText(QPointF(rect.left() + size * 0.4, rect.center().y() + size * 0.35), text);
    }

    QString text;
    QFont font;
    QRectF rect;
};

/// With a white rim, to be seen over anything.
void paintArrow(QPainter& painter, const QLineF& line, const QColor& colour, double shaft, bool hasTwoHeads)
{
    const double headLength = std::min(8 + shaft * 3, line.length() * 0.4);
    const double headWidth = 3 + shaft * 1.8;
    const QPointF along = (line.p2() - line.p1()) / line.length();
    const QPointF aside(-along.y(), along.x());
    QPolygonF outline;
    const auto addHead = [&](QPointF tip, double way) {
        const QPointF neck = tip - along * headLength * way;
        outline << neck + aside * shaft * way << neck + aside * headWidth * way << tip << neck - aside * headWidth * way
                << neck - aside * shaft * way;
    };
    addHead(line.p2(), 1);
    if (hasTwoHeads)
        addHead(line.p1(), -1);
    else
        outline << line.p1() - aside * shaft << line.p1() + aside * shaft;

    painter.setBrush(colour);
    for (const QPen& pen : {QPen(Paint::white, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), QPen(Qt::NoPen)}) {
        painter.setPen(pen);
        painter.drawPolygon(outline);
    }
}

void paintCross(QPainter& painter, QPointF centre, const QColor& colour)
{
    constexpr double Arm = SignRadius * 0.68;
    const std::array arms{QLineF(-Arm, -Arm, Arm, Arm).translated(centre),
                          QLineF(-Arm, Arm, Arm, -Arm).translated(centre)};
    for (const QPen& pen : {QPen(Paint::white, 5.2, Qt::SolidLine, Qt::RoundCap), //
                            QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap)}) {
        painter.setPen(pen);
        painter.drawLines(arms.data(), arms.size());
    }
}

void paintLeader(QPainter& painter, QPointF point, QPointF text, const QColor& colour)
{
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(colour);
    painter.drawLine(point, text);
    painter.drawEllipse(point, 1.8, 1.8);
}

} // namespace

QRectF roomOf(const Note& note)
{
    const QRectF sign(-SignRadius, -SignRadius, SignRadius * 2, SignRadius * 2);
    return note.text.isEmpty() ? sign : sign | Plate(note.text, note.textSize).rect.translated(note.offset);
}

void paintNote(QPainter& painter, const Note& note, const QLineF& line)
{
    switch (note.kind) {
    case Note::Kind::Label:
        if (note.offset.manhattanLength() > LeaderFrom)
            paintLeader(painter, line.p1(), line.p1() + note.offset, note.colour);
        break;
    case Note::Kind::Dimension: paintArrow(painter, line, note.colour, 1.1, true); break;
    case Note::Kind::Arrow: paintArrow(painter, line, note.colour, 2.8, false); break;
    case Note::Kind::TieCross: paintCross(painter, line.p1(), note.colour); break;
    }
    if (!note.text.isEmpty()) {
        Plate plate(note.text, note.textSize);
        plate.rect.translate(line.center() + note.offset);
        plate.paint(painter, note.colour);
    }
}

void paintStamp(QPainter& painter, QSizeF frame, QPointF bottomLeft)
{
    Plate plate("Velk:13 indicative", qRound(StampShare * std::max(frame.width(), frame.height())));
    plate.rect.moveBottomLeft(bottomLeft);
    plate.paint(painter, Colours::blue);
}

} // namespace lorvane::kit
