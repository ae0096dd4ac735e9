#pragma once

#include "views/TileQuestion.h"

// The tile questions of the wind step.

namespace lorvane::Questions {

TileQuestion WindMapSurroundingsView(const ViewData& data);
TileQuestion WindMapTopographyView(const ViewData& data);
TileQuestion WindMapSeasonView(const ViewData& data);

} // namespace lorvane::Questions
