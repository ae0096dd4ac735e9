/*
 * Builds scaffold parts out of tubes, panels, boxes and prisms, which each function adds to the
 * caller's scene. Larger parts call smaller ones: a standard stands on a footing, which carries a
 * base plate, and a brace is a member with two couplers. Spacing goes through `stepsOver`, which
 * picks a count, and often on to `strips`, which turns it into lines that serve as face marks or
 * as ladder rungs.
 */
#include "Images/kit/Components.h"

#include <algorithm>

namespace lorvane::kit {

namespace {

constexpr double ToeBoardHeight = 0.16;
constexpr double PlateThickness = 0.012;

void rod(Scene& scene, Point from, Point to, const QColor& colour, double diameter)
{
    scene.add({from, to, colour, diameter, Tube::Kind::Solid});
}

/// A face ruled both ways into cells of about this size.
Face& grid(Scene& scene, Line foot, double height, const QColor& fill, double cell)
{
    const Point run = foot.to - foot.from;
    Face& face = scene.panel(foot.from, run, Up * height, fill);
    face.marks = strips(foot.from, run, Up * height, stepsOver(height, cell));
    // The first strips run along the foot, one above another; these stand upright, side by side,
    // and are added to the same marks.
    std::ranges::copy(strips(foot.from, Up * height, run, stepsOver(length(run), cell)),
                      std::back_inserter(face.marks));
    return face;
}

} // namespace

int stepsOver(double distance, double longest)
{
    // A distance of 1 with a longest step of 0.3 gives 4 steps of 0.25. The small allowance keeps
    // a rounding error just above a whole number from adding a step, and the floor of 1 lets
    // callers divide by the result.
    return std::max(1, static_cast<int>(std::ceil(distance / longest - 1e-6)));
}

std::vector<Line> strips(Point corner, Point side, Point across, int count)
{
    std::vector<Line> lines;
    // Only the inner dividing lines are made, so `count` strips give `count` - 1 lines and a
    // single strip gives none.
    for (int strip = 1; strip < count; ++strip) {
        const Point start = corner + across * strip / count;
        lines.push_back({start, start + side});
    }
    return lines;
}

void member(Scene& scene, Point from, Point to, const QColor& colour)
{
    const Point overrun = unit(to - from) * Overrun;
    scene.tube(from - overrun, to + overrun, colour);
}

void coupler(Scene& scene, Point at, Point direction, const QColor& colour)
{
    const Point half = unit(direction) * (TubeDiameter * 0.75);
    scene.add({at - half, at + half, colour, TubeDiameter * 1.6, Tube::Kind::Sleeve});
}

void brace(Scene& scene, Point from, Point to, const QColor& colour)
{
    member(scene, from, to, colour);
    // The couplers sit at the given points, not at the tube's ends, which run on past them. They
    // keep their default colour whatever the brace's.
    coupler(scene, from, to - from);
    coupler(scene, to, to - from);
}

void closeCoupler(Scene& scene, Point first, Point firstDirection, Point second, Point secondDirection,
                  const QColor& colour)
{
    // `away` points from the other tube, and the bolt runs along it in three ever thinner pieces,
    // set end to end. The two points must differ, or there is no such direction.
    const auto jaw = [&](Point centre, Point direction, Point away) {
        const Point half = unit(direction) * (TubeDiameter * 0.55);
        scene.add({centre - half, centre + half, colour, TubeDiameter * 1.3, Tube::Kind::Sleeve});

        Point aside = unit(cross(direction, away));
        // Of the two sides of the tube, the bolt goes on the one turned to the viewer.
        if (dot(aside, TowardsViewer) < 0)
            aside = -aside;
        const Point bolt = centre + aside * (TubeDiameter * 0.8);
        const auto along = [&](double diameters) { return bolt + away * (TubeDiameter * diameters); };
        rod(scene, along(-0.35), along(0.3), colour, TubeDiameter * 0.5);
        rod(scene, along(0.3), along(0.58), Paint::steel, TubeDiameter * 0.44);
        rod(scene, along(0.58), along(0.95), Paint::steel, TubeDiameter * 0.22);
    };
    const Point apart = unit(second - first);
    jaw(first, firstDirection, -apart);
    jaw(second, secondDirection, apart);
}

void basePlate(Scene& scene, Point at)
{
    constexpr double Side = 0.16;
    scene.panel(at + Point{-Side / 2, -Side / 2, PlateThickness}, Along * Side, Out * Side, Paint::darkSteel);
}

void footing(Scene& scene, Point foot)
{
    const Point half{0.25, 0.14, 0};
    const Point top = foot + Up * BoardThickness;
    scene.box(foot - half, top + half, Paint::soleBoard);
    basePlate(scene, top);
}

void standard(Scene& scene, Point foot, double height, const QColor& colour)
{
    footing(scene, foot);
    // The tube starts on top of the plate, 0.057 above the ground, but `height` counts from the
    // ground.
    scene.tube(foot + Up * (BoardThickness + PlateThickness), foot + Up * height, colour);
}

void deck(Scene& scene, Point corner, Point run, Point across, const QColor& colour)
{
    Point normal = unit(cross(run, across));
    // The boards' thickness must go upwards whichever way round `run` and `across` are given, as
    // the parallelogram is their underside.
    if (normal.z < 0)
        normal = -normal;
    const Point thickness = normal * BoardThickness;
    // Rounds to the nearest whole board and stretches or squeezes the boards to fit: 1.3 across is
    // 5.8 widths, so 6 boards.
    const int boards = std::max(1, static_cast<int>(std::lround(length(across) / BoardWidth)));

    // Of two opposite edges, the one that faces the viewer.
    const auto edge = [&](Point side, Point toOpposite) -> Face& {
        const bool isOpposite = dot(toOpposite, TowardsViewer) > 0;
        return scene.panel(isOpposite ? corner + toOpposite : corner, side, thickness, Paint::darkened(colour, 0.2));
    };
    edge(run, across);
    Face& ends = edge(across, run);
    // Only the end grain shows the joints between boards; the long edge is a single board.
    ends.marks = strips(ends.corners.front(), thickness, across, boards);
    Face& top = scene.panel(corner + thickness, run, across, Paint::lightened(colour, 0.12));
    top.marks = strips(corner + thickness, run, across, boards);
    top.markColour = Paint::darkened(colour, 0.42);
}

void toeBoard(Scene& scene, Point from, Point to, const QColor& colour)
{
    const Point half = unit(cross(to - from, Up)) * (BoardThickness * 0.4);
    scene.prism({from - half, to - half, to + half, from + half}, Up * ToeBoardHeight, Paint::darkened(colour, 0.06));
}

void ladder(Scene& scene, Point foot, Point head, Point across, const QColor& colour)
{
    rod(scene, foot, head, colour, TubeDiameter);
    rod(scene, foot + across, head + across, colour, TubeDiameter);
    // Rungs reach from the inner side of one stile to that of the other, not between their centre
    // lines.
    const Point inset = unit(across) * (TubeDiameter / 2);
    for (const Line& rung : strips(foot + inset, across - inset * 2, head - foot, stepsOver(length(head - foot), 0.3)))
        rod(scene, rung.from, rung.to, colour, TubeDiameter * 0.55);
}

void beam(Scene& scene, Line topChord, double depth, Web web, const QColor& colour)
{
    const Point run = topChord.to - topChord.from;
    const Point down = Up * -depth;
    const Point inset = Up * (TubeDiameter / 2);
    const int panels = stepsOver(length(run), web == Web::Ladder ? 0.34 : depth);
    const auto node = [&](int panel) { return topChord.from + run * panel / panels; };
    for (int panel = 0; panel <= panels; ++panel) {
        if (web == Web::Ladder || panel == 0 || panel == panels)
            rod(scene, node(panel) - inset, node(panel) + down + inset, colour, TubeDiameter * 0.8);
        if (web == Web::Lattice && panel < panels) {
            // Alternate panels slope opposite ways, so the diagonals form one zigzag: top of node
            // 0 to bottom of node 1, then up to the top of node 2.
            const int rising = panel % 2;
            rod(scene, node(panel + rising) - inset, node(panel + 1 - rising) + down + inset, colour,
                TubeDiameter * 0.7);
        }
    }
    // The chords are members, so they run on past the end posts.
    member(scene, topChord.from, topChord.to, colour);
    member(scene, topChord.from + down, topChord.to + down, colour);
}

void mesh(Scene& scene, Line foot, double height, const QColor& colour)
{
    const int guards = stepsOver(length(foot.to - foot.from), 1.0);
    for (int guard = 0; guard < guards; ++guard) {
        // Each guard leaves a fortieth of its share free at both ends, which parts it from its
        // neighbours. A foot of 2.4 takes 3 guards of 0.8, each drawn 0.76 wide with gaps of 0.04.
        const auto at = [&](double share) { return between(foot.from, foot.to, (guard + share) / guards); };
        Face& face = grid(scene, {at(0.025), at(0.975)}, height, Paint::none, 0.105);
        face.markColour = colour;
        face.edge = Paint::darkened(colour, 0.4);
    }
}

void netting(Scene& scene, Line foot, double height)
{
    Face& face = grid(scene, foot, height, Paint::translucent(Paint::netting, 0.25F), 0.3);
    face.markColour = Paint::lightened(Paint::netting, 0.25);
    face.edge = Paint::darkened(Paint::netting, 0.2);
}

void sheeting(Scene& scene, Line foot, double height, bool cutAway)
{
    const QColor& colour = Paint::sheeting;
    const Point run = foot.to - foot.from;
    // The share of the width that is sheeted at a share of the height.
    const auto reach = [&](double rise) { return cutAway ? 0.27 + 0.47 * rise + 0.025 * std::sin(rise * 15) : 1; };
    const auto edgeAt = [&](double rise) { return foot.from + run * reach(rise) + Up * (height * rise); };

    // The outline goes down the straight side at `foot.from`, then up the other edge from the
    // bottom, so the steps below must run from 0 to 1.
    Polygon corners{foot.from + Up * height, foot.from};
    // A torn edge is a curve, from 0.27 of the width at the foot to about 0.76 at the top, and
    // needs many short sides; a whole sheet's edge needs one.
    const int steps = cutAway ? 36 : 1;
    for (int step = 0; step <= steps; ++step)
        corners.push_back(edgeAt(static_cast<double>(step) / steps));
    const Point normal = cross(run, Up);
    Face& face = scene.face(std::move(corners), lit(colour, dot(normal, TowardsViewer) > 0 ? normal : -normal));

    const int bands = stepsOver(height, 0.7);
    for (int band = 1; band < bands; ++band) {
        // Each band line ends at `edgeAt` for its own height, so it stops at the tear. A height of
        // 2 gives 3 bands and 2 lines.
        const double rise = static_cast<double>(band) / bands;
        face.marks.push_back({foot.from + Up * (height * rise), edgeAt(rise)});
    }
    face.markColour = Paint::darkened(colour, 0.32);
}

} // namespace lorvane::kit
