#pragma once

#include "views/TileQuestion.h"

// The tile question about a putlog scaffold.

namespace lorvane::Questions {

TileQuestion PutlogUsageView(const ViewData& data);

} // namespace lorvane::Questions
