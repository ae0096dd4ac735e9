#pragma once

#include "views/TileQuestion.h"

// The tile questions about a free-standing tower.

namespace lorvane::Questions {

TileQuestion FreeStandingTowerLocationView(const ViewData& data);
TileQuestion FreeStandingTowerWorkingLoadView(const ViewData& data);

} // namespace lorvane::Questions
