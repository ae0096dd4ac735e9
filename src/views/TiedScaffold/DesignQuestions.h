#pragma once

#include "views/TileQuestion.h"

// The two choices that may follow the design search. Their data is the result set.

namespace lorvane::Questions {

TileQuestion DesignFoundView(const ViewData& data);
TileQuestion TieFrequencyView(const ViewData& data);

} // namespace lorvane::Questions
