#pragma once

#include "views/TileQuestion.h"

// The single-choice tile questions about a tied independent scaffold or a tied tower.

namespace lorvane::Questions {

TileQuestion ScaffoldLiftHeightView(const ViewData& data);
TileQuestion UsageView(const ViewData& data);
TileQuestion TransomView(const ViewData& data);
TileQuestion CladdingView(const ViewData& data);
TileQuestion FacadePermeabilityView(const ViewData& data);
TileQuestion AddOnPavementLiftStabilisationView(const ViewData& data);

} // namespace lorvane::Questions
