#pragma once

#include "Images/kit/Scene.h"

// The scaffolds that need no design search, each with its setting, as their tiles show them.

namespace lorvane::kit {

void typicalBirdcage(Scene& scene);
void typicalChimneyScaffold(Scene& scene);
void typicalFreeStandingTower(Scene& scene);
void typicalLiftShaftTower(Scene& scene);
void typicalPutlogScaffold(Scene& scene);

} // namespace lorvane::kit
