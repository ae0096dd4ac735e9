/*
 * Checks the painting order that depthOrder gives for tubes and flat faces, in which a later piece
 * covers an earlier one. A shape may come back cut into pieces, each with a span of its length, so
 * the tests ask turnOf where a shape stands at a given share instead of comparing whole lists. A
 * greater z is nearer to the viewer.
 */
#include "Images/kit/DepthOrder.h"

#include "support/Testing.h"

#include <random>

using namespace lorvane::kit;

namespace {

Silhouette tube(Point from, Point to)
{
    return {{from, to}, 0.5};
}

/// Square to the viewer.
Silhouette square(double left, double top, double side, double nearness)
{
    return {{{left, top, nearness},
             {left + side, top, nearness},
             {left + side, top + side, nearness},
             {left, top + side, nearness}}};
}

/// When the shape is painted, at a share of its length.
std::ptrdiff_t turnOf(const std::vector<Piece>& order, size_t shape, double share = 0.5)
{
    const auto holdsIt = [&](const Piece& piece) {
        // The span is open at its end, so a share right on a cut belongs to one piece and not to
        // two.
        return piece.shape == shape && piece.span.from <= share && share < piece.span.to;
    };
    EXPECT_EQ(std::ranges::count_if(order, holdsIt), 1) << "shape " << shape << " at " << share;
    return std::ranges::find_if(order, holdsIt) - order.begin();
}

} // namespace

TEST(DepthOrder, TheNearerTubeIsOnTopAtEveryCrossingOfAWeave)
{
    constexpr int Count = 14;
    std::mt19937 random(1);
    std::uniform_real_distribution nearness(-50.0, 50.0);
    std::vector<Silhouette> tubes;
    tubes.reserve(size_t{2} * Count);
    // The middle of each of the 14 strips, so that the tubes cross inside their ends: the first at
    // 0.036, the last at 0.964.
    const auto shareOf = [](int index) { return (index + 0.5) / Count; };
    for (int index = 0; index < Count; ++index)
        tubes.push_back(
            tube({0, 100 * shareOf(index), nearness(random)}, {100, 100 * shareOf(index), nearness(random)}));
    for (int index = 0; index < Count; ++index)
        tubes.push_back(
            tube({100 * shareOf(index), 0, nearness(random)}, {100 * shareOf(index), 100, nearness(random)}));

    const auto order = depthOrder(tubes);

    EXPECT_GT(order.size(), tubes.size()) << "no order of whole tubes is right";
    const auto nearnessOf = [&](int shape, double share) {
        return between(tubes[shape].points[0], tubes[shape].points[1], share).z;
    };
    for (int row = 0; row < Count; ++row) {
        for (int column = 0; column < Count; ++column) {
            const double lead = nearnessOf(row, shareOf(column)) - nearnessOf(Count + column, shareOf(row));
            // Tubes that all but touch may go either way.
            if (std::abs(lead) > 0.1) {
                EXPECT_EQ(turnOf(order, row, shareOf(column)) > turnOf(order, Count + column, shareOf(row)), lead > 0)
                    << "row " << row << ", column " << column;
            }
        }
    }
}

TEST(DepthOrder, ATubeThroughAFaceIsCutWhereItPasses)
{
    // The tube's depth runs from -10 to 30 and meets the face's 0 at a share of 0.25, so it lies
    // behind at 0.24 and in front at 0.26.
    const auto order = depthOrder({tube({10, 50, -10}, {90, 50, 30}), square(0, 0, 100, 0)});

    EXPECT_LT(turnOf(order, 0, 0.24), turnOf(order, 1));
    EXPECT_GT(turnOf(order, 0, 0.26), turnOf(order, 1));
}

TEST(DepthOrder, NearFacesCoverFarOnesAndTheLaterOfTwoInOnePlaneLiesOnTop)
{
    const auto order = depthOrder({square(20, 20, 100, 5), square(0, 0, 100, 0), square(10, 10, 30, 0)});

    EXPECT_LT(turnOf(order, 1), turnOf(order, 2));
    EXPECT_LT(turnOf(order, 2), turnOf(order, 0));
}

TEST(DepthOrder, FacesThatCoverEachOtherInARingAreAllPaintedOnce)
{
    // Each of three planks rises along its length, and ends over the start of the next.
    const auto plank = [](Point from, Point to) {
        // Ten long, so each plank reaches 10 past both its points and 10 to either side, and
        // overlaps the next one at the corner.
        const Point run = unit(to - from) * 10;
        const Point aside{-run.y, run.x};
        return Silhouette{{from - run + aside, from - run - aside, to + run - aside + Up, to + run + aside + Up}};
    };

    const auto order = depthOrder({plank({0, 0}, {100, 0}), plank({100, 0}, {50, 90}), plank({50, 90}, {0, 0})});

    // Any of the three may come first; what counts is that their middles take the turns 0, 1 and
    // 2.
    EXPECT_THAT((std::array{turnOf(order, 0), turnOf(order, 1), turnOf(order, 2)}),
                testing::UnorderedElementsAre(0, 1, 2));
}
