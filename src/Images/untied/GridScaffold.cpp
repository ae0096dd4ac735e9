/*
 * Turns areas of bays into standards, tubes, boards, rails and braces. Tubes, rails and toe boards
 * share one route: a rule looks at the bays on either side of each piece of a grid line, and
 * runsOf joins the pieces that agree into long runs. Because an area is judged as a whole,
 * rectangles that touch behave as one shape. Each method adds to the scene and keeps no state, so
 * callers must pass the same area and level to the steps that belong together.
 */
#include "Images/untied/GridScaffold.h"

#include "Images/kit/Components.h"

#include <algorithm>

namespace lorvane::kit {

namespace {

constexpr double D = TubeDiameter;
constexpr double RailSpacing = 0.48;
constexpr double BoardSpan = 0.9;

// A bay is known by its left and back lines, so the far lines are excluded: {0, 0, 3, 3} holds
// bays 0 to 2 each way. Numbers off the grid, such as -1, are simply not held, which spares the
// callers a check at the borders.
bool holds(const Area& area, int i, int j)
{
    return std::ranges::any_of(
        area, [&](Bays bays) { return i >= bays.left && i < bays.right && j >= bays.back && j < bays.front; });
}

/// Of the four bays round a node.
int baysAt(const Area& area, int i, int j)
{
    // The sum is 4 only where a node is surrounded, and 0 where it touches no bay of the area.
    return holds(area, i - 1, j - 1) + holds(area, i, j - 1) + holds(area, i - 1, j) + holds(area, i, j);
}

/// An unbroken stretch of a grid line, on the ground.
struct Run
{
    Line line;
    Point aside; ///< A unit step square to the line.
};

/// Tells from the bays before and beyond a stretch of line on which side to work: 1 beyond, -1 before, 0 not at all.
using SideRule = int (*)(bool before, bool beyond);

std::vector<Run> runsOf(const GridScaffold& grid, const Area& area, Point direction, SideRule rule)
{
    const bool isAlong = direction.x != 0;
    const auto [left, back, right, front] = grid.all();
    const auto node = [&](int line, int step) { return isAlong ? grid.node(step, line) : grid.node(line, step); };
    const auto has = [&](int line, int step) { return isAlong ? holds(area, step, line) : holds(area, line, step); };

    std::vector<Run> runs;
    // There is one more line than there are bays, hence `<=` here and `<` for the steps.
    for (int line = 0; line <= (isAlong ? front : right); ++line) {
        // Starting each line afresh keeps a run from being extended round a corner from the end of
        // the previous line.
        int lastSide = 0;
        for (int step = 0; step < (isAlong ? right : front); ++step) {
            const int side = rule(has(line - 1, step), has(line, step));
            // An equal, non-zero side means the last run ended at this step, so only its end
            // moves. A change of side starts a new run.
            if (side != 0 && side == lastSide)
                runs.back().line.to = node(line, step + 1);
            else if (side != 0)
                runs.push_back({{node(line, step), node(line, step + 1)}, (isAlong ? Out : Along) * side});
            lastSide = side;
        }
    }
    return runs;
}

/// Tubes along the runs both ways; those across lie on those along.
void layTubes(Scene& scene, const GridScaffold& grid, const Area& area, SideRule rule, double height)
{
    for (const Point direction : {Along, Out}) {
        for (const auto& [line, aside] : runsOf(grid, area, direction, rule)) {
            // Only Out has a y, so the tubes across are raised by one diameter. The aside moves
            // the tube off the centre line of the standards.
            const Point shift = aside * D + Up * (height + direction.y * D);
            member(scene, line.from + shift, line.to + shift);
        }
    }
}

// Always the same side, so a line shared by two bays gets one tube and a run does not break where
// the bays change sides.
int besideAnyBay(bool before, bool beyond)
{
    return before || beyond ? 1 : 0;
}

// Bays on both sides cancel to 0, and so do none; only the edge of the area gives 1 or -1,
// pointing inwards.
int insideTheEdge(bool before, bool beyond)
{
    return static_cast<int>(beyond) - static_cast<int>(before);
}

} // namespace

Polygon GridScaffold::heads(const Area& platform, double level) const
{
    Polygon heads;
    for (int i = 0; i <= all().right; ++i) {
        for (int j = 0; j <= all().front; ++j) {
            // A 4 by 3 platform has 20 nodes: the 6 inside end just under the boards and the other
            // 14 rise to carry rails. An inner corner with 3 bays counts as an edge too.
            if (const int bays = baysAt(platform, i, j); bays > 0)
                heads.push_back(node(i, j, level + (bays == 4 ? D : RailPosts)));
        }
    }
    return heads;
}

void GridScaffold::standards(Scene& scene, double topLevel) const
{
    for (const Point head : heads({all()}, topLevel))
        standard(scene, {head.x, head.y, 0}, head.z);
}

void GridScaffold::frame(Scene& scene, const Area& area, double level) const
{
    layTubes(scene, *this, area, besideAnyBay, level);
    // Only the plan position of each head is used; the coupler sits at the ledgers.
    for (const Point head : heads(area, level))
        coupler(scene, {head.x, head.y, level});
}

void GridScaffold::boards(Scene& scene, Bays bays, double level, const QColor& colour) const
{
    const Point corner = node(bays.left, bays.back, level);
    const Point size = node(bays.right, bays.front, level) - corner;
    // The longer side gives the direction of the boards, and a square bay counts as long in x.
    // What is left of the size is the direction of the transoms.
    const Point run = size.x >= size.y ? Along * size.x : Out * size.y;
    const Point across = size - run;
    for (const Line& transom : strips(corner + Up * D, across, run, stepsOver(length(run), BoardSpan)))
        member(scene, transom.from, transom.to);

    // The deck starts half a diameter in and loses a whole one each way, so it stays centred
    // between the standards.
    const Point clear = (Along + Out) * (D / 2);
    deck(scene, corner + clear + Up * (Platform - BoardThickness), run - unit(run) * D, across - unit(across) * D,
         colour);
}

void GridScaffold::singleGuardRail(Scene& scene, const Area& area, double level) const
{
    layTubes(scene, *this, area, insideTheEdge, level + Platform + 2 * RailSpacing);
}

void GridScaffold::edgeProtection(Scene& scene, const Area& area, double level) const
{
    // The top rail is 0.96 m above the boards and the middle one, added next, 0.48 m.
    singleGuardRail(scene, area, level);
    layTubes(scene, *this, area, insideTheEdge, level + Platform + RailSpacing);
    for (const Point direction : {Along, Out}) {
        // The boards across stop short of those along.
        const Point shortening = direction * (D + direction.y * BoardThickness / 2);
        for (const auto& [line, aside] : runsOf(*this, area, direction, insideTheEdge)) {
            const Point shift = aside * D + Up * (level + Platform);
            toeBoard(scene, line.from + shift + shortening, line.to + shift - shortening);
        }
    }
}

void GridScaffold::braceBetween(Scene& scene, Point low, Point high, const QColor& colour)
{
    // Compares exactly, which works because nodes on one grid line take their x from the same
    // entry. A brace that keeps its x runs across, so it is moved along, and the other way round.
    const Point aside = (low.x == high.x ? Along : Out) * D;
    brace(scene, low + aside + Up * 0.28, high + aside - Up * 0.18, colour);
}

void GridScaffold::braceAllRound(Scene& scene, Bays bays, int lifts) const
{
    // Listed in order round the tower, so each corner and the next one bound a side; the remainder
    // below joins the last to the first.
    const Polygon corners{node(bays.left, bays.front), node(bays.right, bays.front), node(bays.right, bays.back),
                          node(bays.left, bays.back)};
    for (size_t side = 0; side < corners.size(); ++side) {
        Point low = corners[side];
        Point high = corners[(side + 1) % corners.size()];
        for (int lift = 0; lift < lifts; ++lift) {
            braceBetween(scene, low + Up * (lift * LiftHeight), high + Up * ((lift + 1) * LiftHeight));
            // The next lift starts at the corner where this brace ended, which makes the zigzag.
            std::swap(low, high);
        }
    }
}

} // namespace lorvane::kit
