#include "Images/kit/DepthOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace lorvane::kit {

namespace {

/// In picture units: what is closer than this only touches.
constexpr double Touching = 0.02;
constexpr double Infinity = std::numeric_limits<double>::infinity();

using Corners = QVarLengthArray<Point, 12>;

/// Positive if `b` turns one way from `a` on the page, negative if the other.
double turn(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

double dotOnPage(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

Corners convexHull(Corners points)
{
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Corners hull;
    for (int half = 0; half < 2; ++half) {
        const qsizetype start = hull.size();
        for (const Point point : points) {
            while (hull.size() >= start + 2 && turn(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 1e-9)
                hull.removeLast();
            hull.append(point);
        }
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

/// One side of a convex outline.
struct Side
{
    Point inward;
    double offset = 0;

    double depthInside(Point point) const { return dotOnPage(inward, point) - offset; }
};

/// A silhouette with what the overlap tests need worked out.
struct Shape
{
    explicit Shape(const Silhouette& silhouette);

    Point at(double share) const { return start + run * share; }
    double shareNearest(Point point) const
    {
        return std::clamp(dotOnPage(point - start, run) / (length * length), 0.0, 1.0);
    }
    /// How far the point stands in front of a face's plane.
    double lead(Point point) const { return dot(point - start, normal) / normal.z; }
    double depthInside(Point point) const;

    bool isTube;
    double radius;
    Point start;
    Point run;         ///< Of a tube: from end to end.
    Point across;      ///< Of a tube: a unit step square to it on the page.
    double length = 0; ///< Of a tube, on the page.
    Point normal;      ///< Of a face.
    /// Empty if the shape is seen edge on, and so hides nothing.
    Corners hull;
    QVarLengthArray<Side, 4> sides;
};

Shape::Shape(const Silhouette& silhouette)
    : isTube(silhouette.points.size() == 2), radius(silhouette.radius), start(silhouette.points.front())
{
    const auto& points = silhouette.points;
    if (isTube) {
        run = points[1] - start;
        length = std::sqrt(dotOnPage(run, run));
        if (length < Touching)
            return;
        across = Point{-run.y, run.x} / length;
        const Point half = across * radius;
        hull = {start - half, points[1] - half, points[1] + half, start + half};
    } else {
        for (qsizetype i = 2; i < points.size(); ++i)
            normal = normal + cross(points[i - 1] - start, points[i] - start);
        if (std::abs(normal.z) < Touching)
            return;
        hull = convexHull(Corners(points.begin(), points.end()));
    }
    for (qsizetype i = 0; i < hull.size(); ++i) {
        const Point edge = hull[(i + 1) % hull.size()] - hull[i];
        const Point inward = unit({-edge.y, edge.x});
        sides.append({inward, dotOnPage(inward, hull[i])});
    }
}

double Shape::depthInside(Point point) const
{
    double least = Infinity;
    for (const Side& side : sides)
        least = std::min(least, side.depthInside(point));
    return least;
}

/// The stretch of a tube that overlaps another shape on the page.
std::optional<Span> overlap(const Shape& tube, const Shape& other)
{
    double least = Infinity;
    double most = -Infinity;
    for (const Point corner : other.hull) {
        const double aside = dotOnPage(corner - tube.start, tube.across);
        least = std::min(least, aside);
        most = std::max(most, aside);
    }
    if (least >= tube.radius || most <= -tube.radius)
        return {};

    Span span;
    for (const Side& side : other.sides) {
        const double inside =
            side.depthInside(tube.start) + tube.radius * std::abs(dotOnPage(side.inward, tube.across));
        const double gain = dotOnPage(side.inward, tube.run);
        if (inside <= 0 && inside + gain <= 0)
            return {};
        if (inside < 0)
            span.from = std::max(span.from, -inside / gain);
        else if (inside + gain < 0)
            span.to = std::min(span.to, -inside / gain);
    }
    return span.from < span.to ? std::optional(span) : std::nullopt;
}

/// A point of the page that two faces both cover.
std::optional<Point> sharedPoint(const Shape& a, const Shape& b)
{
    Corners shared = a.hull;
    for (const Side& side : b.sides) {
        Corners kept;
        Point last = shared.back();
        for (const Point corner : shared) {
            const double before = side.depthInside(last) - Touching;
            const double now = side.depthInside(corner) - Touching;
            if ((before > 0) != (now > 0))
                kept.append(between(last, corner, before / (before - now)));
            if (now > 0)
                kept.append(corner);
            last = corner;
        }
        if (kept.isEmpty())
            return {};
        shared = kept;
    }
    return std::accumulate(shared.begin(), shared.end(), Point{}) / static_cast<double>(shared.size());
}

/// Part of one shape lies over part of another.
struct Cover
{
    size_t under = 0;
    Span overSpan;
    Span underSpan;
    double gap = 0; ///< In depth.
    bool isWaived = false;
};

/// Finds what covers what, then walks from each shape down through all that it covers, painting on the way back.
/// A walk that meets itself has found a weave, which it undoes by cutting a tube.
class Sorter
{
public:
    explicit Sorter(const std::vector<Silhouette>& silhouettes);

    std::vector<Piece> sorted();

private:
    enum class State { Waiting, OnPath, Painted };

    /// The first nodes are the shapes themselves; a cut adds one.
    struct Node
    {
        Piece piece;
        std::optional<size_t> nextOfShape;
        State state = State::Waiting;
        size_t coversDone = 0;
    };

    void findCovers();
    void compare(size_t earlier, size_t later);
    void compareTubes(size_t earlier, size_t later);
    void compareTubeWithFace(size_t tube, size_t face);
    void record(size_t a, Span ofA, size_t b, Span ofB, double leadOfA);

    std::optional<size_t> nextUnder(size_t node);
    Cover& coverInHand(size_t node) { return _covers[_nodes[node].piece.shape][_nodes[node].coversDone]; }
    void undoWeave(size_t firstNode);
    void cut(size_t node, double share);

    std::vector<Shape> _shapes;
    std::vector<std::vector<Cover>> _covers; ///< By the shape on top.
    std::vector<Node> _nodes;
    std::vector<size_t> _path;
};

Sorter::Sorter(const std::vector<Silhouette>& silhouettes)
    : _shapes(silhouettes.begin(), silhouettes.end()), _covers(silhouettes.size())
{
    for (size_t shape = 0; shape < _shapes.size(); ++shape)
        _nodes.push_back({.piece = {shape}});
    findCovers();
}

void Sorter::findCovers()
{
    struct Bounds
    {
        double left, right, top, bottom;
        size_t shape;
    };
    std::vector<Bounds> all;
    for (size_t shape = 0; shape < _shapes.size(); ++shape) {
        const Corners& hull = _shapes[shape].hull;
        if (hull.isEmpty())
            continue;
        const auto [left, right] = std::ranges::minmax(hull, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(hull, {}, &Point::y);
        all.push_back({left.x, right.x, top.y, bottom.y, shape});
    }
    std::ranges::stable_sort(all, {}, &Bounds::top);
    for (auto a = all.begin(); a != all.end(); ++a) {
        for (auto b = a + 1; b != all.end() && b->top < a->bottom; ++b) {
            if (std::max(a->left, b->left) < std::min(a->right, b->right))
                compare(std::min(a->shape, b->shape), std::max(a->shape, b->shape));
        }
    }
}

void Sorter::compare(size_t earlier, size_t later)
{
    const Shape& a = _shapes[earlier];
    const Shape& b = _shapes[later];
    if (a.isTube && b.isTube)
        compareTubes(earlier, later);
    else if (a.isTube)
        compareTubeWithFace(earlier, later);
    else if (b.isTube)
        compareTubeWithFace(later, earlier);
    else if (const auto point = sharedPoint(a, b))
        record(earlier, {}, later, {}, b.lead(*point) - a.lead(*point) - Touching);
}

void Sorter::compareTubes(size_t earlier, size_t later)
{
    const Shape& a = _shapes[earlier];
    const Shape& b = _shapes[later];
    const auto ofA = overlap(a, b);
    const auto ofB = ofA ? overlap(b, a) : std::nullopt;
    if (!ofB)
        return;

    const double skew = turn(a.run, b.run);
    const double crossing = std::abs(skew) > Touching ? turn(b.start - a.start, b.run) / skew : ofA->from;
    const Point onB = b.at(b.shareNearest(a.at(std::clamp(crossing, ofA->from, ofA->to))));
    const Point onA = a.at(a.shareNearest(onB));
    record(earlier, *ofA, later, *ofB, onA.z - onB.z - Touching);
}

void Sorter::compareTubeWithFace(size_t tube, size_t face)
{
    const Shape& rod = _shapes[tube];
    const Shape& plane = _shapes[face];
    const auto span = overlap(rod, plane);
    if (!span)
        return;

    const double first = plane.lead(rod.at(span->from));
    const double last = plane.lead(rod.at(span->to));
    if ((first > 0) == (last > 0))
        return record(tube, *span, face, {}, (first + last) / 2);

    const double crossing = std::lerp(span->from, span->to, first / (first - last));
    if (plane.depthInside(rod.at(crossing)) > 0) {
        record(tube, {span->from, crossing}, face, {}, first);
        record(tube, {crossing, span->to}, face, {}, last);
        return;
    }
    // The tube passes the plane beside the face, so the half that is more over the face speaks for all of it.
    const auto inside = [&](double end) { return plane.depthInside(rod.at((end + crossing) / 2)); };
    record(tube, *span, face, {}, inside(span->from) > inside(span->to) ? first : last);
}

void Sorter::record(size_t a, Span ofA, size_t b, Span ofB, double leadOfA)
{
    if (leadOfA > 0)
        _covers[a].push_back({b, ofA, ofB, leadOfA});
    else
        _covers[b].push_back({a, ofB, ofA, -leadOfA});
}

std::vector<Piece> Sorter::sorted()
{
    std::vector<Piece> order;
    for (size_t root = 0; root < _nodes.size(); ++root) {
        while (_nodes[root].state != State::Painted) {
            const auto under = _path.empty() ? root : nextUnder(_path.back());
            if (!under) {
                _nodes[_path.back()].state = State::Painted;
                order.push_back(_nodes[_path.back()].piece);
                _path.pop_back();
            } else if (_nodes[*under].state == State::OnPath) {
                undoWeave(*under);
            } else {
                _nodes[*under].state = State::OnPath;
                _path.push_back(*under);
            }
        }
    }
    return order;
}

/// An unpainted piece that this one covers. The cover that says so stays in hand.
std::optional<size_t> Sorter::nextUnder(size_t node)
{
    const auto meet = [](Span a, Span b) { return a.from < b.to && b.from < a.to; };
    Node& over = _nodes[node];
    for (; over.coversDone < _covers[over.piece.shape].size(); ++over.coversDone) {
        const Cover& cover = coverInHand(node);
        if (cover.isWaived || !meet(cover.overSpan, over.piece.span))
            continue;
        for (std::optional under = cover.under; under; under = _nodes[*under].nextOfShape) {
            if (_nodes[*under].state != State::Painted && meet(cover.underSpan, _nodes[*under].piece.span))
                return under;
        }
    }
    return {};
}

/// Cuts the tube that has most room between where it covers and where it is covered. If none has any, the shapes
/// touch, as at a joint, and the cover with the least depth to it is waived.
void Sorter::undoWeave(size_t firstNode)
{
    const auto first = std::ranges::find(_path, firstNode);
    Cover* above = &coverInHand(_path.back());
    Cover* slightest = above;
    std::optional<size_t> toCut;
    double cutAt = 0;
    double mostRoom = -1;
    for (auto node = first; node != _path.end(); ++node) {
        Cover* below = &coverInHand(*node);
        const double from = std::min(above->underSpan.to, below->overSpan.to);
        const double to = std::max(above->underSpan.from, below->overSpan.from);
        const double room = (to - from) * _shapes[_nodes[*node].piece.shape].length;
        if (from <= to && room > mostRoom) {
            mostRoom = room;
            toCut = *node;
            cutAt = (from + to) / 2;
        }
        if (below->gap < slightest->gap)
            slightest = below;
        above = below;
    }

    if (toCut)
        cut(*toCut, cutAt);
    else
        slightest->isWaived = true;
    for (auto node = first; node != _path.end(); ++node)
        _nodes[*node].state = State::Waiting;
    _path.erase(first, _path.end());
}

void Sorter::cut(size_t node, double share)
{
    Node rest = _nodes[node];
    rest.piece.span.from = share;
    rest.state = State::Waiting;
    _nodes[node].piece.span.to = share;
    _nodes[node].nextOfShape = _nodes.size();
    _nodes.push_back(rest);
}

} // namespace

std::vector<Piece> depthOrder(const std::vector<Silhouette>& shapes)
{
    return Sorter(shapes).sorted();
}

} // namespace lorvane::kit
