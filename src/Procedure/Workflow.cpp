/*
 * Picks the next screen of a walk-through from an ordered list, and finds the scaffold behind view
 * data.
 */
#include "Procedure/Workflow.h"

#include "calculations/VelkResult.h"

namespace lorvane {

ViewType stepAfter(ViewType current, std::initializer_list<Step> steps)
{
    bool isPast = false;
    for (const Step& step : steps) {
        // Tested before `isPast` is updated, so the first entry matching `current` is not itself
        // returned.
        if (isPast && step.isAsked)
            return step.view;
        isPast = isPast || step.view == current;
    }
    return ViewType::UnderConstructionView;
}

std::shared_ptr<Scaffold> recordOf(const ViewData& data)
{
    const auto result = dataAs<VelkResult>(data);
    return result ? result->designCriteria.get() : dataAs<Scaffold>(data);
}

} // namespace lorvane
