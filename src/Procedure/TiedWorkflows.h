#pragma once

#include "Procedure/Workflow.h"

// The two types that go through the wind step and the design search.

namespace lorvane {

namespace IndependentWorkflow {
extern const Workflow workflow;
}
namespace TieTowerWorkflow {
extern const Workflow workflow;
}

} // namespace lorvane
