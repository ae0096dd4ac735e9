/*
 * Runs the screen order and the design search for the independent scaffold and the tied tower. The
 * general questions come first, then the add-ons, the wind screens and the result. Leaving the
 * last wind screen runs the search only to choose the next screen; GetData then searches again to
 * make the data for it. Once a result set is the data, its `criticalResult` is the chosen design
 * that the tie check and the book depend on. The two types share the helpers here and differ in
 * their add-on questions and in when the network is asked.
 */
#include "Procedure/TiedWorkflows.h"

#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "Utilities/MathUtility.h"
#include "calculations/VelkResult.h"

namespace lorvane {

using enum ViewType;

namespace {

// The result.

/// The design search, with the first design chosen.
std::shared_ptr<VelkResult> search(const std::shared_ptr<Scaffold>& scaffold)
{
    auto result = VelkResult::findDesigns(scaffold);
    // An empty list has no front to take, so the choice becomes null, which later leads to
    // DesignRequiredView.
    if (result)
        result->criticalResult = result->designResults->empty() ? nullptr : result->designResults->front();
    return result;
}

/// Whether every attached tower has a design that goes with the chosen one.
bool IsAllAttachScaffoldDesignResultsPassed(const VelkResult& result)
{
    const auto scaffold = std::dynamic_pointer_cast<IndependentScaffold>(result.designCriteria.get());
    const auto passes = [&](AttachedTowerScaffoldType tower, IndependentAddonType kind) {
        // A scaffold that is not independent, or lacks this tower, passes. `criticalResult` is
        // dereferenced here, so the caller must have checked that it is set.
        return !scaffold || !scaffold->has(tower)
               || VelkResult::IsAttachedAddOnResultFound(*scaffold, *result.criticalResult.get(), kind);
    };
    return passes(LoadingBayTower::Key, IndependentAddonType::LoadingBay)
           && passes(LadderAccessTower::Key, IndependentAddonType::LadderAccess);
}

bool hasCompliantChoice(const std::shared_ptr<VelkResult>& result)
{
    return result && result->criticalResult.get() && IsAllAttachScaffoldDesignResultsPassed(*result);
}

// Leaves the tie duty out, so the answer given on the tie frequency screen cannot lead back to
// that screen.
ViewType GetComplianceSheetView(const std::shared_ptr<VelkResult>& result)
{
    return hasCompliantChoice(result) ? VelkComplianceSheetView : DesignRequiredView;
}

ViewType GetComplianceSheetOrTieFreqView(const std::shared_ptr<VelkResult>& result)
{
    if (!hasCompliantChoice(result))
        return DesignRequiredView;

    // The search has already doubled the ties once. If that still leaves more than any tie can take, nothing is
    // offered.
    const double duty = MathUtility::RoundToDigit(result->criticalResult->tieDuty, RoundToDigitType::One);
    // Both limits are themselves allowed: a rounded duty equal to HeavyTieDuty is still offered,
    // and one equal to StandardTieDuty goes straight to the sheet.
    if (duty > HeavyTieDuty)
        return DesignRequiredView;
    return duty > StandardTieDuty ? TieFrequencyView : VelkComplianceSheetView;
}

ViewType GetNextResultView(const std::shared_ptr<VelkResult>& result)
{
    if (result && result->designResults->size() > 1)
        return hasCompliantChoice(result) ? DesignFoundView : DesignRequiredView;
    // One design needs no list. An empty list or a null result ends in DesignRequiredView through
    // the checks in hasCompliantChoice.
    return GetComplianceSheetOrTieFreqView(result);
}

// The order of the screens.

using Questions = ViewType (*)(ViewType current, const TiedFacadeScaffold& scaffold);

ViewType independentAddOnQuestions(ViewType current, const TiedFacadeScaffold& scaffold)
{
    // ScaffoldAddOnsView closes the general list and opens this one, so this list answers for what
    // follows it. With only a two-bay bridge chosen, the lifts for that bridge come next, then the
    // attached towers, then the wind.
    return stepAfter(current, {ScaffoldAddOnsView,
                               {AddOnPavementLiftStabilisationView, scaffold.has(AddOnPavementLift::Key)},
                               {AddonNoOfLiftSupportedForTwoBayBridge, scaffold.has(AddOnTwoBayBridge::Key)},
                               {AddonNoOfListSupportedForThreeBayBridge, scaffold.has(AddOnThreeBayBridge::Key)},
                               AttachedScaffoldView,
                               WindMapSurroundingsView});
}

ViewType towerAddOnQuestions(ViewType current, const TiedFacadeScaffold& scaffold)
{
    return stepAfter(current, {ScaffoldAddOnsView,
                               {AddOnPavementLiftStabilisationView, scaffold.has(AddOnPavementLift::Key)},
                               WindMapSurroundingsView});
}

ViewType scaffoldQuestions(ViewType current, const TiedFacadeScaffold& scaffold)
{
    return stepAfter(current, {ScaffoldTypeView,
                               ScaffoldHeightView,
                               ScaffoldLiftHeightView,
                               BoardsView,
                               UsageView,
                               TransomView,
                               TubeMaterialView,
                               CladdingView,
                               {FacadePermeabilityView, !isClad(scaffold.cladding)},
                               ScaffoldAddOnsView});
}

/// The network is asked about on leaving `networkCheckView`, so that its answer is in before the wind step.
template<Questions addOnQuestions, ViewType networkCheckView>
ViewType NextView(ViewType current, const ViewData& data)
{
    // The answer comes in after this call returns. A tower with no pavement lift goes straight
    // from the add-ons to the wind step, so its check is tied to the earlier TubeMaterialView.
    if (current == networkCheckView)
        TiedFacadeScaffoldWorkFlow::CheckNetworkStatus();

    switch (current) {
    case WindMapSurroundingsView:
        return TiedFacadeScaffoldWorkFlow::NetworkAvailable ? WindMapView : WindMapOfflineView;
    case WindMapOfflineView: return WindMapTopographyView;
    case WindMapTopographyView: return WindMapSeasonView;
    case WindMapView:
    case WindMapSeasonView: return GetNextResultView(search(dataAs<Scaffold>(data)));
    case DesignFoundView: return GetComplianceSheetOrTieFreqView(dataAs<VelkResult>(data));
    case TieFrequencyView: return GetComplianceSheetView(dataAs<VelkResult>(data));
    default: break;
    }

    const auto scaffold = std::dynamic_pointer_cast<TiedFacadeScaffold>(recordOf(data));
    if (!scaffold)
        return UnderConstructionView;
    const ViewType next = scaffoldQuestions(current, *scaffold);
    return next != UnderConstructionView ? next : addOnQuestions(current, *scaffold);
}

// What the next screen is given.

ViewData resultSetOf(const std::shared_ptr<Scaffold>& scaffold)
{
    const auto result = VelkResult::findDesigns(scaffold);
    if (!result)
        return scaffold;
    // Only a single design is chosen in advance. With two or more, the choice is left to
    // DesignFoundView, unlike in `search`, which takes the first.
    if (result->designResults->size() == 1)
        result->criticalResult = result->designResults->front();
    return result;
}

ViewData bookOf(const std::shared_ptr<VelkResult>& result)
{
    if (!result || !result->criticalResult.get())
        return {};
    return TiedFacadeScaffoldWorkFlow::GenerateBook(*result->designCriteria.get(), *result->criticalResult.get());
}

ViewData GetData(ViewType next, const ViewData& data)
{
    const auto scaffold = dataAs<Scaffold>(data);
    // From the wind step a scaffold gets here with exactly one design, so taking the first loses
    // nothing. Otherwise the result set already carries the choice.
    if (next == VelkComplianceSheetView)
        return bookOf(scaffold ? search(scaffold) : dataAs<VelkResult>(data));
    if (scaffold && (next == DesignFoundView || next == TieFrequencyView))
        return resultSetOf(scaffold);
    return data;
}

} // namespace

const Workflow IndependentWorkflow::workflow{
    .NextView = NextView<independentAddOnQuestions, ScaffoldAddOnsView>,
    .GetData = GetData,
};

const Workflow TieTowerWorkflow::workflow{
    .NextView = NextView<towerAddOnQuestions, TubeMaterialView>,
    .GetData = GetData,
};

} // namespace lorvane
