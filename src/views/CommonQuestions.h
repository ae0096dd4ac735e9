#pragma once

#include "views/TileQuestion.h"

// The tile questions that every flow asks.

namespace lorvane::Questions {

TileQuestion ScaffoldTypeView(const ViewData& data);
TileQuestion TubeMaterialView(const ViewData& data);

} // namespace lorvane::Questions
