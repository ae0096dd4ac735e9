/*
 * Draws flat artwork with a QPainter: shapes become painter paths, which are filled or stroked,
 * and short SVG-like commands are read into such paths. Lettering is shaped at one large size and
 * scaled to the size wanted. placed() and framed() change the painter's state for the length of a
 * callback and then restore it, so they can be nested. artwork() wraps a drawing function into a
 * picture that hands it a canvas on the painter in use.
 */
#include "Images/flat/Canvas.h"

#include "Images/Colours.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

namespace lorvane::flat {

namespace {

/// Fonts come in whole pixel sizes, so lettering is shaped at this one and scaled.
constexpr int ShapingSize = 100;
constexpr double FrameWidth = 3;

class PathReader
{
public:
    explicit PathReader(const char* commands) : _next(commands), _end(commands + std::strlen(commands)) {}

    bool atEnd()
    {
        skipBlanks();
        return _next == _end;
    }

    /// Numbers without a command of their own continue the last one, and draw lines after a move.
    char command()
    {
        // Z has to give way to a line as well: it reads no numbers, so repeating it would leave
        // the reader where it stands.
        if (std::isalpha(*_next))
            _command = *_next++;
        else if (_command == 'M' || _command == 'Z')
            _command = 'L';
        return _command;
    }

    double number()
    {
        double value = 0;
        skipBlanks();
        // from_chars ignores the locale, so the decimal point is a point everywhere. Text that is
        // not a number gives 0 and moves the reader to the end, which finishes the path.
        const auto [rest, error] = std::from_chars(_next, _end, value);
        _next = error == std::errc() ? rest : _end;
        return value;
    }

    // Braces make x be read before y; the arguments of a call in parentheses have no fixed order.
    QPointF point() { return {number(), number()}; }

private:
    void skipBlanks()
    {
        while (_next != _end && std::isspace(*_next))
            ++_next;
    }

    const char* _next;
    const char* _end;
    char _command = 'M';
};

QPen roundPen(QColor colour, double width)
{
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

QPainterPath pathOf(const char* commands)
{
    QPainterPath path;
    for (PathReader reader(commands); !reader.atEnd();) {
        switch (reader.command()) {
        case 'M': path.moveTo(reader.point()); break;
        case 'L': path.lineTo(reader.point()); break;
        case 'H': path.lineTo(reader.number(), path.currentPosition().y()); break;
        case 'V': path.lineTo(path.currentPosition().x(), reader.number()); break;
        case 'Q': {
            // Read into an array first, again for the order: as arguments of quadTo() the points
            // could be read the wrong way round.
            const std::array points{reader.point(), reader.point()};
            path.quadTo(points[0], points[1]);
            break;
        }
        case 'C': {
            const std::array points{reader.point(), reader.point(), reader.point()};
            path.cubicTo(points[0], points[1], points[2]);
            break;
        }
        default: path.closeSubpath();
        }
    }
    return path;
}

double Lettering::widthOf(const QString& words) const
{
    // An advance of 250 at the shaping size comes to 250 × 16 / 100 = 40 for lettering of size 16.
    return QFontMetricsF(fontOf(typeface, ShapingSize)).horizontalAdvance(words) * size / ShapingSize;
}

void Canvas::fill(const QPainterPath& path, const QBrush& brush) const
{
    _painter.fillPath(path, brush);
}

void Canvas::stroke(const QPainterPath& path, QColor colour, double width) const
{
    _painter.strokePath(path, roundPen(colour, width));
}

void Canvas::hairline(const QPainterPath& path, QColor colour) const
{
    _painter.strokePath(path, QPen(colour, 0));
}

void Canvas::line(QPointF from, QPointF to, QColor colour, double width) const
{
    // This pen stays set on the painter afterwards, unlike those of the strokes, which are passed
    // with the call.
    _painter.setPen(roundPen(colour, width));
    _painter.drawLine(from, to);
}

void Canvas::box(const QRectF& rectangle, const QBrush& brush, double cornerRadius) const
{
    QPainterPath path;
    path.addRoundedRect(rectangle, cornerRadius, cornerRadius);
    fill(path, brush);
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush) const
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    fill(path, brush);
}

void Canvas::ring(QPointF centre, double radius, QColor colour, double width) const
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    stroke(path, colour, width);
}

void Canvas::text(QPointF anchor, const QString& words, const Lettering& lettering) const
{
    // Text 40 wide moves left by 40 when aligned right, and by 20 for any other alignment but
    // left.
    if (lettering.alignment != Qt::AlignLeft)
        anchor.rx() -= lettering.widthOf(words) / (lettering.alignment == Qt::AlignRight ? 1 : 2);

    QPainterPath path;
    // With the default odd-even rule, glyphs that overlap would cut holes in each other.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, fontOf(lettering.typeface, ShapingSize), words);
    placed(anchor, lettering.size / ShapingSize, 0, [&] { fill(path, lettering.colour); });
}

void Canvas::picture(const Picture& picture, const QRectF& frame, Qt::Alignment alignment) const
{
    picture.paint(_painter, picture.fittedInto(frame, alignment));
}

void Canvas::placed(QPointF origin, double scale, double degrees, const std::function<void()>& draw) const
{
    _painter.save();
    // Moving comes first, so the origin is in the caller's units and is not itself scaled or
    // turned.
    _painter.translate(origin);
    _painter.scale(scale, scale);
    _painter.rotate(degrees);
    draw();
    _painter.restore();
}

void Canvas::framed(const QRectF& frame, double cornerRadius, const std::function<void()>& draw) const
{
    // Half the line's width, so that the whole line falls inside the frame.
    constexpr double inset = FrameWidth / 2;
    QPainterPath edge;
    edge.addRoundedRect(frame.adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);

    _painter.save();
    _painter.setClipPath(edge, Qt::IntersectClip);
    draw();
    // Restored before the line is drawn, or the clip would cut off its outer half.
    _painter.restore();
    // A clip has a jagged edge, which the frame's line covers.
    stroke(edge, Colours::backColour3, FrameWidth);
}

Picture artwork(QString name, QSizeF size, std::function<void(const Canvas&)> draw)
{
    // The function is kept and runs when the picture is painted, so it must not capture references
    // to locals of its maker.
    return {std::move(name), size, [draw = std::move(draw)](QPainter& painter) { draw(Canvas(painter)); }};
}

QBrush fade(double top, QColor from, double bottom, QColor to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

} // namespace lorvane::flat
