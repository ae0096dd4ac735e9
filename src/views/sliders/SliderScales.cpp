/*
 * Builds the lists of stops for the sliders, each stop with its value and its texts. Fixed tables
 * supply the board widths and lift counts, while the other scales are counted out in whole metres
 * or tenths. A stop without a tick label is still offered; its label is just left empty.
 */
#include "views/sliders/SliderScales.h"

#include "Utilities/VelkMath.h"
#include "model/Enum/EnumData.h"
#include "model/GlobalMethod.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace lorvane::SliderScales {

namespace {

using enum ScaffoldBoards;

struct Width
{
    ScaffoldBoards boards;
    const char* title;
    double platform; ///< In metres.
};

// description() looks a width up here with no fallback, so each ScaffoldBoards value that it may
// get needs a row.
constexpr std::array<Width, 7> Widths{{
    {Three, "Three boards wide", 0.7},
    {Four, "Four boards wide", 0.9},
    {FourPlusOne, "Four boards plus one inside board", 1.2},
    {FourPlusTwo, "Four boards plus two inside boards", 1.4},
    {Five, "Five boards wide", 1.2},
    {FivePlusOne, "Five boards plus one inside board", 1.4},
    {FivePlusTwo, "Five boards plus two inside boards", 1.7},
}};

// Ascending, because noOfLifts() takes the counts up to its limit as the front part of this list.
constexpr std::array LiftCounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24};
// Sorted for the binary search in noOfLifts().
constexpr std::array LabelledLiftCounts{2, 5, 8, 12, 18, 24};
/// A list of this many counts, or fewer, has room to label them all.
constexpr int FullyLabelledCounts = 5;

constexpr double LowestTower = 2;

double highestTower(Location location, ScaffoldUsage workingLoad)
{
    const bool internal = location == Location::Internal;
    switch (workingLoad) {
    case ScaffoldUsage::VeryLightDuty: return internal ? 10.8 : 8;
    case ScaffoldUsage::LightDuty: return internal ? 8.4 : 6.3;
    case ScaffoldUsage::HeavyDuty: return internal ? 7.2 : 5.4;
    default: return LowestTower;
    }
}

} // namespace

int toTenths(double metres)
{
    // Rounds, since the product of a decimal fraction may land just below the whole number that is
    // meant.
    return static_cast<int>(std::lround(metres * 10));
}

SliderStops Heights()
{
    SliderStops stops;
    for (int height = 2; height <= GlobalMethod::MaximumHeight; height += 2) {
        const QString text = QString("%1 m").arg(height);
        stops.push_back({static_cast<double>(height), text, height % 10 == 0 ? text : "", text});
    }
    return stops;
}

SliderStops boardTypes()
{
    SliderStops stops;
    for (const Width& width : Widths)
        stops.push_back({QVariant::fromValue(width.boards), width.title, "", ""});
    return stops;
}

QString description(ScaffoldBoards boards)
{
    const double platform = std::ranges::find(Widths, boards, &Width::boards)->platform;
    return QString("to provide a platform width of %1 m.").arg(VelkMath::oneDecimal(platform));
}

SliderStops noOfLifts(double height, ScaffoldLift lift)
{
    // A part lift counts as a whole one. With lifts of 2 m, a height of 30 m gives a limit of 15,
    // so the counts 1 to 10, 12 and 14 are offered, and 2, 5, 8 and 12 are labelled.
    const double limit = std::ceil(height / metres(lift));
    const auto offered = std::ranges::count_if(LiftCounts, [limit](int count) { return count <= limit; });

    SliderStops stops;
    for (const int count : std::span(LiftCounts).first(static_cast<size_t>(offered))) {
        const QString number = QString::number(count);
        const bool labelled = offered <= FullyLabelledCounts || std::ranges::binary_search(LabelledLiftCounts, count);
        stops.push_back({count, number + (count == 1 ? " lift" : " lifts"), labelled ? number : "", number});
    }
    return stops;
}

SliderStops towerHeights(Location location, ScaffoldUsage workingLoad)
{
    SliderStops stops;
    // Counting tenths avoids the error that repeated adding of 0.1 would build up. Internal light
    // duty runs from 20 to 84 tenths, which makes 65 stops.
    for (int tenths = toTenths(LowestTower); tenths <= toTenths(highestTower(location, workingLoad)); ++tenths) {
        const QString text = VelkMath::oneDecimal(toMetres(tenths)) + " m";
        stops.push_back({toMetres(tenths), text, tenths % 10 == 0 ? text : "", text});
    }
    return stops;
}

SliderStops shaftDimensions(int minimum, int maximum, Qt::Orientation orientation)
{
    const int firstLabelled = orientation == Qt::Vertical ? maximum : minimum;
    SliderStops stops;
    for (int tenths = minimum; tenths <= maximum; ++tenths) {
        const QString number = VelkMath::oneDecimal(toMetres(tenths));
        // From 10 to 20 tenths, a vertical slider labels 20, 17, 14 and 11, a horizontal one 10,
        // 13, 16 and 19.
        stops.push_back({toMetres(tenths), number + " m", (tenths - firstLabelled) % 3 == 0 ? number : "", number});
    }
    return stops;
}

} // namespace lorvane::SliderScales
