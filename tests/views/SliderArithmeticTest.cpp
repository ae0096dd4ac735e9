/*
 * Checks the arithmetic behind the slider screens without building a widget: which stops, tick
 * labels and data tips a scale yields, how the lift shaft's length and width limit each other, and
 * how large the pictures beside the sliders become. The scale tests flatten a list of stops into
 * one comma-separated string, so a single comparison covers labels, gaps and direction. The
 * ShaftPlan tests work in whole tenths of a metre and end with a search through the states that
 * moves can reach. The sizing tests write their expected sizes as sums, to show how many pixels
 * each gap between stops gains or loses.
 */
#include "model/LiftShaftTower.h"
#include "support/Testing.h"
#include "views/LiftShaftTower/ShaftPlan.h"
#include "views/sliders/SliderScales.h"
#include "views/sliders/SliderSizing.h"

#include <set>

using namespace lorvane;
using namespace SliderScales;

namespace {

// The entries come in reading order: a vertical scale starts with its largest value at the top, a
// horizontal one with its smallest at the left. A stop without a label appears as "-" or "|".
QString ticksOf(const SliderStops& stops, Qt::Orientation orientation = Qt::Vertical)
{
    return tickEntries(stops, orientation).join(',');
}

// The result is empty for a stop that already has a label on the scale, such as 20 m among the
// heights.
QString tipAt(const SliderStops& stops, double value)
{
    return dataTipText(stops.at(static_cast<size_t>(positionOf(stops, value))));
}

/// In tenths of a metre.
int longestShaft(int width)
{
    // Length and width are not interchangeable here: a width of 23 allows a length of 29 but not
    // 30, while a width of 30 does allow a length of 23.
    return width <= 22 ? 30 : width == 23 ? 29 : width <= 25 ? 28 : width <= 27 ? 27 : width <= 29 ? 26 : 25;
}

} // namespace

TEST(SliderScales, HeightsAreLabelledEveryTenMetresAndTippedBetween)
{
    EXPECT_EQ(ticksOf(Heights()), "50 m,-,-,-,-,40 m,-,-,-,-,30 m,-,-,-,-,20 m,-,-,-,-,10 m,-,-,-,-");
    EXPECT_EQ(tipAt(Heights(), 12), "12 m");
    EXPECT_EQ(tipAt(Heights(), 20), "");
}

TEST(SliderScales, BridgeCountsEndAtTheScaffoldsLifts)
{
    using enum ScaffoldLift;
    // The scaffold's height is divided by the lift height and rounded up: 20 m in 3 m lifts gives
    // 7. Tall scaffolds don't offer every count, so the scale ends at the last stop within that
    // number: 50 m in 3 m lifts would be 17 but ends at 16, and in 2 m lifts 25 ends at 24.
    for (auto [height, lift, ticks, largest] : {
             std::tuple{16, UpTo2mLift, "8,-,-,5,-,-,2,-", 8},
             {20, UpTo3mLift, "-,-,5,-,-,2,-", 7},
             {12, UpTo2mLift, "-,5,-,-,2,-", 6},
             {10, UpTo2mLift, "5,4,3,2,1", 5},
             {2, UpTo3mLift, "1", 1},
             {50, UpTo2mLift, "24,-,-,18,-,-,12,-,-,8,-,-,5,-,-,2,-", 24},
             {50, UpTo3mLift, "-,-,12,-,-,8,-,-,5,-,-,2,-", 16},
         }) {
        const SliderStops stops = noOfLifts(height, lift);
        EXPECT_EQ(ticksOf(stops), ticks) << height;
        EXPECT_EQ(stops.back().value.toInt(), largest) << height;
    }
}

TEST(SliderScales, TowerHeightsAreExactTenthsUpToTheTowersLimit)
{
    using enum ScaffoldUsage;
    // Stops run from 2.0 m in steps of 0.1 m, so the count follows from the highest: 10.8 m is 88
    // steps above 2.0 m, which makes 89 stops.
    for (auto [location, load, count, highest] : {
             std::tuple{Location::Internal, VeryLightDuty, 89, 10.8},
             {Location::Internal, LightDuty, 65, 8.4},
             {Location::Internal, HeavyDuty, 53, 7.2},
             {Location::External, VeryLightDuty, 61, 8.0},
             {Location::External, LightDuty, 44, 6.3},
             {Location::External, HeavyDuty, 35, 5.4},
         }) {
        const SliderStops stops = towerHeights(location, load);
        EXPECT_EQ(std::ssize(stops), count);
        // This compares doubles exactly, so a stop must hold the very value of the literal. Adding
        // up steps of 0.1 would gather rounding errors and could miss it.
        EXPECT_EQ(stops.back().value.toDouble(), highest);
    }

    const SliderStops stops = towerHeights(Location::Internal, VeryLightDuty);
    EXPECT_EQ(stops.at(40).value.toDouble(), 6.0);
    EXPECT_EQ(ticksOf(stops).remove("-,"), "10.0 m,9.0 m,8.0 m,7.0 m,6.0 m,5.0 m,4.0 m,3.0 m,2.0 m");
    EXPECT_EQ(tipAt(stops, 2.3), "2.3 m");
    EXPECT_EQ(tipAt(stops, 3), "");
}

TEST(SliderScales, ShaftLabelsCountFromTheTopOrFromTheLeft)
{
    // Every third stop is labelled, starting at the upper limit when vertical. The lowest stop,
    // 1.2, therefore has no label here, and the labels shift when the limit changes.
    EXPECT_EQ(ticksOf(shaftDimensions(12, 22, Qt::Vertical)), "2.2,-,-,1.9,-,-,1.6,-,-,1.3,-");
    EXPECT_EQ(ticksOf(shaftDimensions(12, 25, Qt::Horizontal), Qt::Horizontal),
              "1.2,|,|,1.5,|,|,1.8,|,|,2.1,|,|,2.4,|");
}

TEST(ShaftPlan, EachDimensionLimitsTheOtherOnlyWhereItStops)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<char, int>> moves; ///< 'l' for the length, 'w' for the width, in tenths.
        int maxSliderLength;
        int maxSliderWidth;
    };
    // A limit changes when the other dimension stops at a value in the table, not when it passes
    // over one. 2.4 m is not in the table, so it keeps the limit of wherever the width stood
    // before: 29 after 2.3 m, 28 after 2.5 m.
    for (const Case& each : {
             Case{"a new tower", {}, 27, 27},
             Case{"a width in the table", {{'w', 22}}, 30, 27},
             Case{"then a length in the table", {{'w', 22}, {'l', 30}}, 30, 22},
             Case{"a jump over the table's lengths", {{'w', 22}, {'l', 30}, {'l', 12}}, 30, 22},
             Case{"a jump over the table's widths", {{'w', 15}}, 27, 27},
             Case{"2.4 m coming from 2.3 m", {{'w', 23}, {'w', 24}}, 29, 27},
             Case{"2.4 m coming from 2.5 m", {{'w', 25}, {'w', 24}}, 28, 27},
         }) {
        ShaftPlan plan{LiftShaftTower()};
        for (const auto& [dimension, target] : each.moves)
            dimension == 'l' ? plan.moveLength(target) : plan.moveWidth(target);
        EXPECT_EQ(std::pair(plan.maxSliderLength(), plan.maxSliderWidth()),
                  std::pair(each.maxSliderLength, each.maxSliderWidth))
            << each.name;
    }

    ShaftPlan plan{LiftShaftTower()};
    plan.moveWidth(23);
    plan.moveLength(30);
    EXPECT_EQ(std::pair(plan.length(), plan.width()), std::pair(29, 23)) << "a length stops at its limit";
}

TEST(ShaftPlan, AnyOrderOfMovesReachesExactlyThePermittedPairs)
{
    // The limits depend on the path taken, so the same pair with other limits is a different state
    // and has to be explored again. The search ends because the states are finite and a known one
    // is skipped.
    std::set<std::tuple<int, int, int, int>> seen;
    std::set<std::pair<int, int>> reached;
    for (std::vector open{ShaftPlan(LiftShaftTower())}; !open.empty();) {
        // Copied, because the pop and the later additions to the vector would invalidate a
        // reference.
        const ShaftPlan plan = open.back();
        open.pop_back();
        if (!seen.insert({plan.length(), plan.width(), plan.maxSliderLength(), plan.maxSliderWidth()}).second)
            continue;
        reached.insert({plan.length(), plan.width()});

        // The targets go one step beyond both ends of the range 12 to 30, so that stopping at the
        // ends is covered too.
        for (int target = 11; target <= 31; ++target) {
            open.emplace_back(plan).moveLength(target);
            open.emplace_back(plan).moveWidth(target);
        }
        // Accepting the pair and coming back starts the limits afresh.
        LiftShaftTower accepted;
        accepted.length = toMetres(plan.length());
        accepted.width = toMetres(plan.width());
        open.emplace_back(accepted);
    }

    std::set<std::pair<int, int>> permitted;
    for (int width = 12; width <= 30; ++width) {
        for (int length = 12; length <= longestShaft(width); ++length)
            permitted.insert({length, width});
    }
    // Equality works both ways: no forbidden pair can be reached, and no permitted pair is out of
    // reach.
    EXPECT_EQ(reached, permitted);
}

TEST(SliderSizing, PicturesEndOnWholeGaps)
{
    using namespace SliderSizing;
    // 25 stops have 24 gaps. The height is the slider's 400 pixels plus a whole number of pixels
    // for each gap, here 7, and the number may be negative where space is short.
    EXPECT_EQ(scaffoldHeightPicture({485, 750}, {25, 25 * 16}), QSize(340, 7 * 24 + 400));
    EXPECT_EQ(scaffoldHeightPicture({100, 100}, {25, 25 * 16}), QSize(140, -6 * 24 + 400));
    EXPECT_EQ(towerHeightPicture({400, 420}, {89, 89 * 16}), QSize(360, -11 * 88 + 1424));
    EXPECT_EQ(bridgePicture({800, 601}, {8, 8 * 16}), QSize(640, 46 * 7 + 128)) << "0.8 leaves no room for the button";
    // One stop has no gaps to share out the space, so this size must come about without dividing
    // by their number.
    EXPECT_EQ(bridgePicture({800, 500}, {1, 16}), QSize(640, 340));
    EXPECT_EQ(liftShaftPicture({810, 750}, {16, 6 * 24 + 10 * 4}, {16, 16 * 16}), QSize(28 * 15 + 184, 14 * 15 + 256));
    EXPECT_EQ(boardsSliderWidth(400, {7, 7 * 10}), 310);
    EXPECT_FALSE(boardsTextsSideBySide(790, 100));
    EXPECT_TRUE(boardsTextsSideBySide(800, 100));
}
