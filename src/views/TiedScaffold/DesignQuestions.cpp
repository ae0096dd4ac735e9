#include "views/TiedScaffold/DesignQuestions.h"

#include "Procedure/Options.h"
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "calculations/VelkResult.h"

namespace lorvane::Questions {

using namespace TiedFacadeScaffoldWorkFlow;

namespace {

/// The duty goes into a copy, so that coming back starts from the design's own duty again.
void applyTieDuty(Screen& screen, const QVariant& duty)
{
    const ViewType next = NextView(screen.type(), screen.viewData());
    const std::shared_ptr<VelkResult> changed = screen.record<VelkResult>()->clone();
    UpdateTieDutyAndFrequency(duty.toDouble(), changed->criticalResult.get().get());
    screen.navigator().pushView(next, clone(GetData(next, changed)));
}

} // namespace

TileQuestion DesignFoundView(const ViewData& data)
{
    return {"Select your design", GetDesignResultOptions(data),
            writesTo<DesignPtr>(&VelkResult::criticalResult, &Screen::moveOnWithCopy)};
}

TileQuestion TieFrequencyView(const ViewData& data)
{
    return {"Select tie frequency", GetTieFrequency(data), applyTieDuty};
}

} // namespace lorvane::Questions
