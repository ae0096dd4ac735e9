/*
 * Draws a scaffold round a chimney stack on the roof of a house, with a tower beside the house
 * that gives access to it. A table holds a grid, tower, walkway and tie for each location, and
 * `build` turns one entry into a scene. The platform round the stack has the same grid numbers in
 * each entry, so only the coordinates move. The roof shape from House decides whether a standard
 * starts on the roof or on the ground.
 */
#include "Images/PictureName.h"
#include "Images/QuestionPictures.h"
#include "Images/SheetPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/Site.h"
#include "Images/untied/GridScaffold.h"
#include "Images/untied/House.h"
#include "Images/untied/Untied.h"

#include <array>

namespace lorvane {

using namespace kit;

namespace {

constexpr int Lifts = 3;
constexpr double Lift = GridScaffold::LiftHeight;
constexpr double Top = Lifts * Lift;

/// The stack rises through the middle of the first three bays each way, and the platform runs round it.
constexpr Bays RoundTheStack{0, 0, 3, 3};
constexpr std::array<Bays, 4> StackBoards{{{0, 0, 3, 1}, {0, 2, 3, 3}, {0, 1, 1, 2}, {2, 1, 3, 2}}};

// The grid's first three bays each way must surround the stack, because RoundTheStack and the
// stack's position use fixed line numbers. The tower's bays must lie clear of the roof.
struct Layout
{
    const char* sheetName;
    GridScaffold grid;
    /// The bays that stand on the ground.
    Bays tower;
    /// From the tower to the platform round the stack, where they do not meet.
    Area walkway;
    /// The way from the tower to the house, and the lift at which it is tied there.
    Point towardsHouse;
    int tiedLift;
};

Layout layoutOf(ChimneyLocationType location)
{
    // In the order of ChimneyLocationType.
    static const std::array<Layout, 3> layouts{{
        {"RidgeImageClass",
         {{1.4, 2.3, 3.3, 4.2}, {-1.35, -0.45, 0.45, 1.35, 3.05, 4.55}},
         {1, 4, 2, 5},
         {{1, 3, 2, 5}},
         -Out,
         2},
        {"EavesImageClass", {{1.4, 2.3, 3.3, 4.2}, {0.85, 1.75, 3.0, 3.9}}, {0, 2, 3, 3}, {}, -Out, 2},
        {"GableImageClass", {{3.7, 4.6, 5.9, 6.8}, {-1.35, -0.45, 0.45, 1.35}}, {2, 0, 3, 3}, {}, -Along, 1},
    }};
    // A location outside the table makes `at` throw.
    return layouts.at(static_cast<size_t>(location));
}

void buildTower(Scene& scene, const Layout& layout)
{
    const auto& [left, back, right, front] = layout.tower;
    // Stops below the top lift, which `build` frames together with the platform; the braces still
    // go up all the lifts.
    for (int lift = 1; lift < Lifts; ++lift) {
        layout.grid.frame(scene, {layout.tower}, lift * Lift);
        layout.grid.singleGuardRail(scene, {layout.tower}, lift * Lift);
    }
    layout.grid.braceAllRound(scene, layout.tower, Lifts);

    // One tube diameter below the ledgers' level, so the ties pass under the ledgers.
    const double level = layout.tiedLift * Lift - TubeDiameter;
    const bool isAtGable = layout.towardsHouse.x != 0;
    for (const Point node :
         {layout.grid.node(left, back + isAtGable, level),
          isAtGable ? layout.grid.node(left, front - 1, level) : layout.grid.node(right, back, level)})
        member(scene, node, node + layout.towardsHouse * 0.5, Paint::darkSteel);
}

/// Each row of standards on the roof stands on a bearing board, with a tube just above it.
void bearOnRoof(Scene& scene, const GridScaffold& grid)
{
    constexpr double Spread = 0.35;
    const int last = House::covers(grid.node(RoundTheStack.right, 0)) ? RoundTheStack.right : 1;
    for (int j = 0; j <= RoundTheStack.front; ++j) {
        // The height is taken after the sideways step, so the two long edges of a board get
        // different heights and the board lies on the slope.
        const auto onRoof = [&](double x, double aside) {
            const double y = grid.ys[j] + aside;
            return Point{x, y, House::roofAt(y) + 0.005};
        };
        // In the eaves layout this skips the rows at 3.0 and 3.9, which stand on the ground.
        if (!House::covers(grid.node(0, j)))
            continue;
        const double from = grid.xs.front();
        const double to = grid.xs[last];
        const Point corner = onRoof(from - Spread, -BoardWidth / 2);
        deck(scene, corner, Along * (to - from + 2 * Spread), onRoof(from - Spread, BoardWidth / 2) - corner,
             Paint::soleBoard);
        member(scene, onRoof(from, TubeDiameter) + Up * 0.18, onRoof(to, TubeDiameter) + Up * 0.18);
    }
}

// Walkway and stack bays are joined into one area, so the frame is continuous and no guard rail
// closes the passage between them. The stack's own bay counts as platform here, which keeps rails
// from being drawn round it, and only the boards leave it out.
void build(Scene& scene, ChimneyLocationType location, const QColor& stackColour)
{
    const Layout layout = layoutOf(location);
    const GridScaffold& grid = layout.grid;
    Area platform = layout.walkway;
    platform.push_back(RoundTheStack);

    for (const Point head : grid.heads(platform, Top)) {
        // Over the roof a standard starts one board thickness above the slope, on its bearing
        // board.
        if (House::covers(head))
            scene.tube({head.x, head.y, House::roofAt(head.y) + BoardThickness}, head);
        else
            standard(scene, {head.x, head.y, 0}, head.z);
    }
    bearOnRoof(scene, grid);
    buildTower(scene, layout);
    grid.frame(scene, platform, Top);
    grid.edgeProtection(scene, platform, Top);
    for (const Bays bays : StackBoards)
        grid.boards(scene, bays, Top);
    for (const Bays bays : layout.walkway)
        grid.boards(scene, bays, Top);

    // In the ridge layout the open bay is 1.0 by 0.9 m, and the stack of 0.85 by 0.68 m fits with
    // a gap on every side. Its top is at 7.75, as the node is at level 0.
    const Point stack = grid.node(1, 1) + Point{0.1, 0.12};
    House::build(scene);
    House::chimney(scene, stack, stack + Point{0.85, 0.68, Top + 1.75}, stackColour);
    ground(scene, {-0.4, -House::HalfDepth - 0.3},
           {std::max(House::Length, grid.xs.back()) + 0.6, std::max(House::HalfDepth, grid.ys.back()) + 0.6});
}

} // namespace

void kit::typicalChimneyScaffold(Scene& scene)
{
    build(scene, ChimneyLocationType::RidgeChimney, Paint::brick);
}

Picture QuestionPictures::chimney(ChimneyLocationType location)
{
    return drawing("QuestionPictures/chimney" + keyOf(location), TileFrame,
                   [location](Scene& scene) { build(scene, location, Paint::accent); });
}

Picture SheetPictures::chimney(ChimneyLocationType location)
{
    return drawing(
        QString("SheetPictures/") + layoutOf(location).sheetName, SheetFrame,
        [location](Scene& scene) { build(scene, location, Paint::brick); }, Stamp::With);
}

} // namespace lorvane
