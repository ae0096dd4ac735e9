#pragma once

#include "views/TileQuestion.h"

// The tile questions about a birdcage.

namespace lorvane::Questions {

TileQuestion WorkingLoadView(const ViewData& data);
TileQuestion PerimeterBoardingView(const ViewData& data);
TileQuestion StabilisationMethodView(const ViewData& data);

} // namespace lorvane::Questions
