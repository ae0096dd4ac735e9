/*
 * Declares the slider questions about a tied scaffold, each built from the screen's view data.
 */
#pragma once

#include "views/sliders/SliderQuestionView.h"

namespace lorvane::Questions {

SliderQuestion ScaffoldHeightView(const ViewData& data);
SliderQuestion AddonNoOfLiftSupportedForTwoBayBridge(const ViewData& data);
SliderQuestion AddonNoOfListSupportedForThreeBayBridge(const ViewData& data);

} // namespace lorvane::Questions
