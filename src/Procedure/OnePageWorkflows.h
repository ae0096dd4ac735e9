#pragma once

#include "Procedure/Workflow.h"

// The five types that have no design search and no wind step: a few questions, then a book of one page.

namespace lorvane {

namespace ChimneyStackWorkflow {
extern const Workflow workflow;
}
namespace BirdcageWorkflow {
extern const Workflow workflow;
}
namespace LiftShaftWorkflow {
extern const Workflow workflow;
}
namespace FreeStandingTowersWorkflow {
extern const Workflow workflow;
}
namespace PutlogWorkflow {
extern const Workflow workflow;
}

} // namespace lorvane
