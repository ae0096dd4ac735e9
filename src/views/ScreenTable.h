#pragma once

#include "views/Screen.h"

namespace lorvane {

/// Builds the screen that `context.type` names.
std::unique_ptr<View> createView(const ScreenContext& context);

} // namespace lorvane
