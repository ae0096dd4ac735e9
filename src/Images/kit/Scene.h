#pragma once

#include "Images/kit/Paint.h"
#include "Images/kit/Point.h"

#include <QPolygonF>
#include <QString>

#include <deque>
#include <variant>
#include <vector>

namespace lorvane::kit {

/// In metres; a little over the true 48.3 mm. Tubes that are coupled together pass each other at this distance.
constexpr double TubeDiameter = 0.056;

using Polygon = std::vector<Point>;

struct Line
{
    Point from;
    Point to;
};

struct Tube
{
    enum class Kind {
        Hollow,
        Solid,
        Sleeve ///< Round another tube, so it shows no end.
    };

    Point from;
    Point to;
    QColor colour = Paint::steel;
    double diameter = TubeDiameter;
    Kind kind = Kind::Hollow;
    double bore = 0.68; ///< Of a hollow tube, as a share of its diameter.
    bool isFaded = false;
};

struct Face
{
    Polygon corners;
    QColor fill;
    QColor edge;
    /// Fine lines on the face: joints, courses, mesh. Many translucent lines are slow: Qt hands each to its thread
    /// pool.
    std::vector<Line> marks;
    QColor markColour;
};

/// The three faces of a box that can be seen.
struct Box
{
    Face& top;
    Face& front;
    Face& end;
};

/// A word or sign over the drawing, of the same size whatever the drawing's scale.
struct Note
{
    enum class Kind { Label, Dimension, Arrow, TieCross };

    Kind kind;
    Line line;
    QString text;
    QColor colour;
    QPointF offset; ///< Of the text from the middle of the line, in picture units.
    int textSize = 0;
};

/// Things in space, in metres, added in any order. Tubes may pass through anything, but faces must not pass through
/// each other. Of two faces in one plane the later lies on top.
class Scene
{
public:
    using Solid = std::variant<Tube, Face>;

    /// The default suits a tile, which may be shown small.
    explicit Scene(int textSize = 19) : _textSize(textSize) {}

    void add(const Tube& tube) { _solids.emplace_back(tube); }
    void tube(Point from, Point to, const QColor& colour = Paint::steel) { add({from, to, colour}); }

    /// A flat polygon, seen from either side. It may be translucent.
    Face& face(Polygon corners, const QColor& fill);
    /// The parallelogram on two sides from a corner.
    Face& panel(Point corner, Point side, Point otherSide, const QColor& fill);
    /// Square to the axes, between opposite corners.
    Box box(Point corner, Point opposite, const QColor& colour);
    /// A convex polygon swept along `run`: a roof, a sloping board, a box at any angle.
    void prism(const Polygon& base, Point run, const QColor& colour);
    /// A flat shape that stands at `foot` and faces the viewer. Its outline is in metres, with y up.
    Face& cutout(Point foot, const QPolygonF& outline, const QColor& fill);

    /// A text `offset` picture units from the point, with a leader to it if that is far enough.
    void label(Point at, const QString& text, QPointF offset = {}, const QColor& colour = Paint::ink);
    /// A line with two heads. The text may be empty.
    void dimension(Line line, const QString& text = {}, QPointF offset = {}, const QColor& colour = Paint::accent);
    void arrow(Line line, const QColor& colour = Paint::accent);
    /// The symbol of a tie.
    void tieCross(Point at);

    /// Turns pale all that has been added so far, to set it behind what follows.
    void fade();
    /// Keeps a point in the picture, so that the pictures of a set can share one scale.
    void keepInFrame(Point point) { _keptInFrame.push_back(point); }

    int textSize() const { return _textSize; }
    const std::deque<Solid>& solids() const { return _solids; }
    const std::vector<Note>& notes() const { return _notes; }
    const Polygon& keptInFrame() const { return _keptInFrame; }

private:
    int _textSize;
    std::deque<Solid> _solids; // A deque keeps the faces that were handed out in place.
    std::vector<Note> _notes;
    Polygon _keptInFrame;
};

/// The colour of a surface that faces this way.
QColor lit(const QColor& colour, Point normal);

} // namespace lorvane::kit
