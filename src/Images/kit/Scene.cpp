/*
 * Turns shapes given in metres into flat coloured faces, and words and signs into notes. Boxes and
 * prisms keep just the sides that the viewer can see, shaded by the way they face, and every face
 * enters the shared list of solids through one function. Callers get references into that list and
 * may recolour or mark a face later. Order matters: fading changes just what is already there, and
 * a later face covers an earlier one in its plane.
 */
#include "Images/kit/Scene.h"

#include "Images/Colours.h"

#include <algorithm>
#include <numeric>

namespace lorvane::kit {

namespace {

QColor edgeOf(const QColor& fill)
{
    return Paint::darkened(fill, 0.5);
}

} // namespace

QColor lit(const QColor& colour, Point normal)
{
    // Straight up gives 0.22 and lightens; along the façade gives -0.17 and darkens by 0.17. The
    // normal may have any length but zero, as it is divided by its length.
    const double light = dot(unit(normal), {-0.17, -0.03, 0.22});
    return light > 0 ? Paint::lightened(colour, light) : Paint::darkened(colour, -light);
}

Face& Scene::face(Polygon corners, const QColor& fill)
{
    return std::get<Face>(_solids.emplace_back(Face{
        .corners = std::move(corners), .fill = fill, .edge = edgeOf(fill), .markColour = Paint::darkened(fill, 0.3)}));
}

Face& Scene::panel(Point corner, Point side, Point otherSide, const QColor& fill)
{
    return face({corner, corner + side, corner + side + otherSide, corner + otherSide}, fill);
}

Box Scene::box(Point corner, Point opposite, const QColor& colour)
{
    const Point nearest{std::max(corner.x, opposite.x), std::max(corner.y, opposite.y), std::max(corner.z, opposite.z)};
    // From the nearest corner to the farthest: corners {0, 0, 0} and {2, 1, 3} give {-2, -1, -3},
    // so the three faces run backwards from {2, 1, 3}.
    const Point back = corner + opposite - nearest * 2;
    const auto side = [&](Point a, Point b, Point normal) -> Face& {
        Face& face = panel(nearest, a * dot(a, back), b * dot(b, back), lit(colour, normal));
        face.edge = edgeOf(colour);
        return face;
    };
    return {side(Along, Out, Up), side(Along, Up, Out), side(Out, Up, Along)};
}

void Scene::prism(const Polygon& base, Point run, const QColor& colour)
{
    const Point centre =
        std::accumulate(base.begin(), base.end(), Point{}) / static_cast<double>(base.size()) + run / 2;
    const auto addIfSeen = [&](Polygon corners) {
        Point normal = cross(corners[1] - corners[0], corners[2] - corners[0]);
        // The cross product's sign depends on the order of the corners. Turning it away from the
        // middle lets the base go round either way.
        if (dot(normal, corners[0] - centre) < 0)
            normal = -normal;
        if (dot(normal, TowardsViewer) > 0)
            face(std::move(corners), lit(colour, normal)).edge = edgeOf(colour);
    };

    Polygon top;
    // Starting from the last corner closes the ring. The base must not be empty.
    Point last = base.back();
    for (const Point corner : base) {
        addIfSeen({last, corner, corner + run, last + run});
        top.push_back(corner + run);
        last = corner;
    }
    addIfSeen(base);
    addIfSeen(top);
}

Face& Scene::cutout(Point foot, const QPolygonF& outline, const QColor& fill)
{
    Polygon corners;
    for (const QPointF point : outline)
        corners.push_back(foot + ViewRight * point.x() + Up * point.y());
    return face(std::move(corners), fill);
}

void Scene::fade()
{
    const auto pale = [](QColor& colour) { colour = Paint::lightened(colour, 0.45); };
    for (Solid& solid : _solids) {
        if (auto* face = std::get_if<Face>(&solid)) {
            for (QColor* colour : {&face->fill, &face->edge, &face->markColour})
                pale(*colour);
        } else {
            pale(std::get<Tube>(solid).colour);
            std::get<Tube>(solid).isFaded = true;
        }
    }
}

void Scene::label(Point at, const QString& text, QPointF offset, const QColor& colour)
{
    // With both ends on the point, the middle of the line is the point itself.
    _notes.push_back({Note::Kind::Label, {at, at}, text, colour, offset, _textSize});
}

void Scene::dimension(Line line, const QString& text, QPointF offset, const QColor& colour)
{
    _notes.push_back({Note::Kind::Dimension, line, text, colour, offset, _textSize});
}

void Scene::arrow(Line line, const QColor& colour)
{
    _notes.push_back({.kind = Note::Kind::Arrow, .line = line, .colour = colour});
}

void Scene::tieCross(Point at)
{
    _notes.push_back({.kind = Note::Kind::TieCross, .line = {at, at}, .colour = Colours::red});
}

} // namespace lorvane::kit
