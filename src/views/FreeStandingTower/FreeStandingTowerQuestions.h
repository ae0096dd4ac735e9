#pragma once

#include "views/TileQuestion.h"
#include "views/sliders/SliderQuestionView.h"

// The questions about a free-standing tower.

namespace lorvane::Questions {

TileQuestion FreeStandingTowerLocationView(const ViewData& data);
TileQuestion FreeStandingTowerWorkingLoadView(const ViewData& data);
SliderQuestion FreeStandingTowerHeightView(const ViewData& data);

} // namespace lorvane::Questions
