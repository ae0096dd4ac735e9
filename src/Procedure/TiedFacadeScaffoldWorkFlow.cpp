/*
 * Sends each request to the workflow that matches the scaffold type in the data, and answers
 * itself when there is no scaffold. A move forward runs in two steps: NextView picks the screen,
 * then GetData makes what that screen is given. The network flag is shared state:
 * CheckNetworkStatus starts a query whose callback sets it later, and SetData reads it to choose
 * the kind of wind record.
 */
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"

#include "Procedure/OnePageWorkflows.h"
#include "Procedure/TiedBooks.h"
#include "Procedure/TiedWorkflows.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/Settings.h"

namespace lorvane::TiedFacadeScaffoldWorkFlow {

namespace {

/// Null if the data holds no scaffold.
const Workflow* workflowOf(const ViewData& data)
{
    const auto record = recordOf(data);
    if (!record)
        return nullptr;
    switch (record->scaffoldType) {
    case ScaffoldType::Independent: return &IndependentWorkflow::workflow;
    case ScaffoldType::ChimneyStack: return &ChimneyStackWorkflow::workflow;
    case ScaffoldType::Putlog: return &PutlogWorkflow::workflow;
    case ScaffoldType::Birdcage: return &BirdcageWorkflow::workflow;
    case ScaffoldType::FreeStandingTower: return &FreeStandingTowersWorkflow::workflow;
    case ScaffoldType::TiedTower: return &TieTowerWorkflow::workflow;
    case ScaffoldType::LiftShaft: return &LiftShaftWorkflow::workflow;
    }
    return nullptr;
}

} // namespace

ViewType NextView(ViewType current, const ViewData& data)
{
    if (const Workflow* workflow = workflowOf(data))
        return workflow->NextView(current, data);
    return dataAs<Book>(data) ? ViewType::VelkComplianceSheetView : ViewType::UnderConstructionView;
}

ViewData GetData(ViewType next, const ViewData& data)
{
    if (const Workflow* workflow = workflowOf(data))
        return workflow->GetData(next, data);
    return dataAs<Book>(data) ? data : ViewData();
}

void pushView(Navigator& navigator, ViewType current, const ViewData& data)
{
    // The order matters, as GetData needs the chosen screen. NextView can run a design search or
    // start a network query, so it is called once and its answer kept.
    const ViewType next = NextView(current, data);
    navigator.pushView(next, GetData(next, data));
}

void pushViewWithCopy(Navigator& navigator, ViewType current, const ViewData& data)
{
    const ViewType next = NextView(current, data);
    // Cloned after GetData: between question screens the tied workflows hand back the same
    // scaffold, and this copy is what separates the two screens.
    navigator.pushView(next, clone(GetData(next, data)));
}

void SetData(ViewType current, const ViewData& data, WindSiteSurroundings surroundings)
{
    const auto scaffold = dataAs<TiedFacadeScaffold>(data);
    if (current != ViewType::WindMapSurroundingsView || !scaffold)
        return;
    if (NetworkAvailable)
        scaffold->windFactor = std::make_shared<OnLineWindMap>();
    else
        scaffold->windFactor = std::make_shared<OffLineWindMap>();
    // Must follow the assignment above, or the surroundings would land in the old record, which
    // the scaffold lets go together with any wind answers it held.
    scaffold->windFactor->siteWindShielding = surroundings;
}

std::shared_ptr<Book> GenerateBook(const Scaffold& record, const VelkDesignResult& design)
{
    if (const auto* scaffold = dynamic_cast<const IndependentScaffold*>(&record))
        return IndependentWorkflow::GenerateBook(*scaffold, design);
    if (const auto* tower = dynamic_cast<const TiedTower*>(&record))
        return TieTowerWorkflow::GenerateBook(*tower, design);
    return nullptr;
}

void CheckNetworkStatus()
{
    ReachabilityMonitor::start(QUrl(Settings::windMapHost()), [](const QString& code) {
        // Any other code leaves the flag as it was. It starts false, so until a first good answer
        // arrives the offline route is taken.
        if (code == ReachabilityMonitor::Available)
            NetworkAvailable = true;
        else if (code == ReachabilityMonitor::Unavailable)
            NetworkAvailable = false;
    });
}

} // namespace lorvane::TiedFacadeScaffoldWorkFlow
