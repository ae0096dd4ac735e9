#pragma once

#include "components/SliderStop.h"
#include "model/Enum/Enumerations.h"

/// The answers that each slider offers.
namespace lorvane::SliderScales {

/// Sliders in steps of 0.1 m count whole tenths, so that 6.0 m is exactly 6.
int toTenths(double metres);
constexpr double toMetres(int tenths)
{
    return tenths / 10.0;
}

/// 2 to 50 m in steps of 2 m.
SliderStops Heights();

/// The seven platform widths, each a ScaffoldBoards.
SliderStops boardTypes();
/// The sentence that continues a width's title.
QString description(ScaffoldBoards boards);

/// The numbers of lifts that a bridge may carry under a scaffold of this height in metres.
SliderStops noOfLifts(double height, ScaffoldLift lift);

/// From 2 m to the greatest height for a free-standing tower of this kind.
SliderStops towerHeights(Location location, ScaffoldUsage workingLoad);

/// Both ends are in tenths of a metre. Every third stop is labelled, counting from the top or from the left.
SliderStops shaftDimensions(int minimum, int maximum, Qt::Orientation orientation);

} // namespace lorvane::SliderScales
