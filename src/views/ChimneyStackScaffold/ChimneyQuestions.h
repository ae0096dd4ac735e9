#pragma once

#include "views/TileQuestion.h"

// The tile question about a chimney-stack scaffold.

namespace lorvane::Questions {

TileQuestion ChimneyLocationView(const ViewData& data);

} // namespace lorvane::Questions
