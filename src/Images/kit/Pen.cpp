#include "Images/kit/Pen.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

namespace lorvane::kit {

namespace {

// In picture units.
constexpr double ThinnestTube = 1.0; ///< However far away a scaffold is, its tubes keep a body this wide.
constexpr double StoutTube = 3.7;    ///< From this width a tube shows its roundness and its ends.

constexpr double EdgeWeight = 0.9; ///< Of a face's edge, against a tube's outline.
constexpr double MarkWeight = 0.7;

/// Solids are painted on a grid of this many steps to the picture unit: 3 µm in print. A PDF spells a whole number in
/// half the digits of a fraction, and compressing those digits is most of the work of writing one.
constexpr double GridSteps = 64;

QPoint onGrid(QPointF point)
{
    return (point * GridSteps).toPoint();
}

QPen penOf(const QColor& colour, double width)
{
    return colour.alpha() > 0 ? QPen(colour, width * GridSteps, Qt::SolidLine, Qt::FlatCap) : QPen(Qt::NoPen);
}

QColor outlineOf(const Tube& tube)
{
    return Paint::darkened(tube.colour, tube.isFaded ? 0.36 : 0.78);
}

/// The round end of a tube as it falls on the page. Angle 0 is one side of the tube, and π the other.
struct Rim
{
    QPointF centre;
    QPointF side;
    QPointF bulge;

    void addArc(QPolygon& outline, double from, double to) const
    {
        const int steps = 1 + static_cast<int>(std::abs(to - from) * std::sqrt(side.manhattanLength() + 4));
        for (int step = 0; step <= steps; ++step) {
            const double angle = std::lerp(from, to, static_cast<double>(step) / steps);
            outline << onGrid(centre + side * std::cos(angle) + bulge * std::sin(angle));
        }
    }

    QPolygon ring(double share) const
    {
        QPolygon outline;
        Rim{centre, side * share, bulge * share}.addArc(outline, 0, 2 * std::numbers::pi);
        return outline;
    }

    /// What is seen of the end when a tube of this share of its width comes out of it.
    QPolygon collar(double share) const
    {
        const double pastSide = std::acos(share);
        QPolygon outline;
        addArc(outline, -pastSide, std::numbers::pi + pastSide);
        Rim{centre, side * share, bulge * share}.addArc(outline, std::numbers::pi, 0);
        return outline;
    }
};

/// The part of a tube's surface between two angles.
QPolygon strip(const Rim& first, const Rim& last, double from, double to)
{
    QPolygon outline;
    first.addArc(outline, from, to);
    last.addArc(outline, to, from);
    return outline;
}

} // namespace

Pen::Pen(QPainter& painter, double scale, QPointF origin)
    : _painter(painter), _scale(scale), _origin(origin), _outline(std::clamp(0.24 + scale * 0.0085, 0.34, 1.1)),
      _seam(std::clamp(1 / std::sqrt(std::abs(painter.deviceTransform().determinant())), 0.5, 1.5))
{}

void Pen::drawSolids(const Scene& scene)
{
    std::vector<Silhouette> silhouettes;
    silhouettes.reserve(scene.solids().size());
    for (const Scene::Solid& solid : scene.solids())
        silhouettes.push_back(std::visit([&](const auto& shape) { return silhouette(shape); }, solid));

    _painter.save();
    _painter.scale(1 / GridSteps, 1 / GridSteps);
    for (const Piece& piece : depthOrder(silhouettes))
        std::visit([&](const auto& shape) { draw(shape, piece.span); }, scene.solids()[piece.shape]);
    _painter.restore();
}

Point Pen::placed(Point point) const
{
    return seen(point) * _scale + Point{_origin.x(), _origin.y()};
}

QPointF Pen::onPage(Point point) const
{
    const Point place = placed(point);
    return {place.x, place.y};
}

double Pen::bodyWidth(const Tube& tube) const
{
    return tube.diameter * std::max(_scale * 0.9, ThinnestTube / TubeDiameter);
}

Silhouette Pen::silhouette(const Tube& tube) const
{
    const Point toSurface = TowardsViewer * (tube.diameter / 2);
    return {{placed(tube.from + toSurface), placed(tube.to + toSurface)}, bodyWidth(tube) / 2 + _outline};
}

Silhouette Pen::silhouette(const Face& face) const
{
    Silhouette silhouette;
    for (const Point corner : face.corners)
        silhouette.points.append(placed(corner));
    return silhouette;
}

void Pen::stroke(QPointF from, QPointF to, const QColor& colour, double width)
{
    _painter.setPen(penOf(colour, width));
    _painter.drawLine(onGrid(from), onGrid(to));
}

void Pen::draw(const Tube& tube, Span span)
{
    if (QLineF(onPage(tube.from), onPage(tube.to)).length() < 0.01)
        return;
    if (TubeDiameter * _scale < StoutTube)
        drawSlender(tube, span);
    else
        drawStout(tube, span);
}

/// A dark stroke under a narrower light one, which is several times quicker than an outlined polygon.
void Pen::drawSlender(const Tube& tube, Span span)
{
    const QLineF whole(onPage(tube.from), onPage(tube.to));
    const QPointF along = (whole.p2() - whole.p1()) / whole.length();
    const auto layer = [&](const QColor& colour, double width, double pastEnd, double pastCut) {
        stroke(whole.pointAt(span.from) - along * (span.from > 0 ? pastCut : pastEnd),
               whole.pointAt(span.to) + along * (span.to < 1 ? pastCut : pastEnd), colour, width);
    };
    layer(outlineOf(tube), bodyWidth(tube) + _outline * 2, _outline, _seam / 2);
    layer(tube.colour, bodyWidth(tube), 0, _seam * 1.5);
}

void Pen::drawStout(const Tube& tube, Span span)
{
    using std::numbers::pi;
    const double facing = dot(unit(tube.to - tube.from), TowardsViewer);
    if (facing < 0) {
        Tube reversed = tube;
        std::swap(reversed.from, reversed.to);
        return drawStout(reversed, {1 - span.to, 1 - span.from});
    }

    // From here on `to` is the nearer end.
    const QLineF whole(onPage(tube.from), onPage(tube.to));
    const QPointF along = (whole.p2() - whole.p1()) / whole.length();
    const double radius = (bodyWidth(tube) + _outline) / 2;
    const QPointF square(-along.y(), along.x());
    const QPointF litSide = square * (square.x() + square.y() * 2 < 0 ? radius : -radius);
    const auto rimAt = [&](QPointF centre) { return Rim{centre, litSide, -along * radius * facing}; };
    const Rim back = rimAt(whole.pointAt(span.from) - along * (span.from > 0 ? _seam / 2 : 0));
    const Rim front = rimAt(whole.pointAt(span.to) + along * (span.to < 1 ? _seam / 2 : 0));

    const auto fill = [&](const QPolygon& outline, const QColor& colour) {
        _painter.setBrush(colour);
        _painter.drawPolygon(outline);
    };
    _painter.setPen(Qt::NoPen);
    fill(strip(back, front, 0, pi), tube.colour);
    fill(strip(back, front, 0.27 * pi, 0.44 * pi), Paint::lightened(tube.colour, 0.55));
    fill(strip(back, front, 0.66 * pi, pi), Paint::darkened(tube.colour, 0.2));

    const QColor outline = outlineOf(tube);
    stroke(back.centre + litSide, front.centre + litSide, outline, _outline);
    _painter.drawLine(onGrid(back.centre - litSide), onGrid(front.centre - litSide));
    if (span.from <= 0) {
        QPolygon arc;
        back.addArc(arc, 0, pi);
        _painter.drawPolyline(arc);
    }
    if (span.to < 1)
        return;
    const bool isSleeve = tube.kind == Tube::Kind::Sleeve;
    fill(isSleeve ? front.collar(std::min(1.0, TubeDiameter / tube.diameter)) : front.ring(1),
         Paint::lightened(tube.colour, 0.4));
    _painter.setPen(Qt::NoPen);
    if (tube.kind == Tube::Kind::Hollow)
        fill(front.ring(tube.bore), outline);
}

void Pen::draw(const Face& face, Span)
{
    QVarLengthArray<QPoint, 16> corners;
    for (const Point corner : face.corners)
        corners.append(onGrid(onPage(corner)));
    _painter.setPen(penOf(face.edge, _outline * EdgeWeight));
    _painter.setBrush(face.fill.alpha() > 0 ? QBrush(face.fill) : QBrush());
    _painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
    if (face.marks.empty())
        return;

    // Separate lines are much quicker to paint than one path that crosses itself.
    QVarLengthArray<QLine, 64> marks;
    for (const Line& mark : face.marks)
        marks.append({onGrid(onPage(mark.from)), onGrid(onPage(mark.to))});
    _painter.setPen(penOf(face.markColour, _outline * MarkWeight));
    _painter.drawLines(marks.data(), static_cast<int>(marks.size()));
}

} // namespace lorvane::kit
