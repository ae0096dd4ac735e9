/*
 * Keeps a length and a width within limits that depend on each other, in whole tenths so that they
 * can be compared exactly with the table.
 */
#include "views/LiftShaftTower/ShaftPlan.h"

#include "model/LiftShaftTower.h"
#include "views/sliders/SliderScales.h"

#include <algorithm>
#include <array>

namespace lorvane {

namespace {

using SliderScales::toTenths;

struct Maxima
{
    int width;
    int length;
};

constexpr std::array<Maxima, 6> PairedMaxima{{{22, 30}, {23, 29}, {25, 28}, {27, 27}, {29, 26}, {30, 25}}};

} // namespace

ShaftPlan::ShaftPlan(const LiftShaftTower& tower)
    : _length(toTenths(tower.length)), _width(toTenths(tower.width)),
      _minimum(toTenths(LiftShaftTower::minimumBaseDimension)),
      _maxSliderLength(toTenths(LiftShaftTower::maximumLength)), _maxSliderWidth(toTenths(LiftShaftTower::maximumWidth))
{
    updateLimits();
}

/// Only the value reached counts: those that a jump passes over change no limit.
void ShaftPlan::move(int& dimension, int target, int limit)
{
    // std::clamp needs a limit that is not below _minimum, so no maximum in the table may be
    // smaller than that.
    dimension = std::clamp(target, _minimum, limit);
    updateLimits();
}

void ShaftPlan::updateLimits()
{
    // A value found in no row leaves the limit last set. With length 28 the width limit is 25, and
    // a width of 24 matches nothing. If the length then goes to 30, the width limit becomes 22 and
    // the width is pulled down from 24 to 22.
    for (const Maxima& pair : PairedMaxima) {
        if (_width == pair.width)
            _maxSliderLength = pair.length;
        if (_length == pair.length)
            _maxSliderWidth = pair.width;
    }
    _length = std::min(_length, _maxSliderLength);
    _width = std::min(_width, _maxSliderWidth);
}

} // namespace lorvane
