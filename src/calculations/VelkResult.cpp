/*
 * Runs the design search for a tied scaffold and returns the answer together with the scaffold it
 * was made for. Candidates come from the first pass, are filled up with double standards where
 * needed, and then go through each chosen add-on's table, which replaces them with designs of its
 * own. After the final pruning, heights and leg loads are settled in place, and designs that no
 * longer reach the scaffold are dropped. The order matters, since each step works on the bays,
 * standards or heights that the one before it left. The add-on look-up also serves single requests
 * for add-ons, towers and bridges.
 */
#include "calculations/VelkResult.h"

#include "SafeHeightTable/TableFiles.h"
#include "calculations/DesignLists.h"
#include "calculations/VelkChecker.h"
#include "calculations/VelkDesignFinder.h"

#include <QScopeGuard>

namespace lorvane {

namespace {

using Kinds = std::vector<IndependentAddonType>;

/// In metres. A design that needs double standards to carry an add-on starts again from this bay.
constexpr double LongestDoubledBay = 2.0;

// The scaffold is shared, not copied, so later changes to it show through the result.
std::shared_ptr<VelkResult> resultSet(std::shared_ptr<TiedFacadeScaffold> scaffold, DesignList designs)
{
    auto result = std::make_shared<VelkResult>();
    result->designResults = std::move(designs);
    result->designCriteria = std::move(scaffold);
    return result;
}

/// The chosen add-ons that have tables of their own, in the order in which designs are checked against them.
Kinds recheckKinds(const TiedFacadeScaffold& scaffold)
{
    Kinds kinds;
    // The order is fixed here and not by the scaffold. It counts, because the design that comes
    // out of the search is the one from the last kind's table.
    for (auto [addOn, kind] : {std::pair{ScaffoldAddOnType::CantileverFan, IndependentAddonType::CantileverFan},
                               {ScaffoldAddOnType::HopUpBracketPlatform, IndependentAddonType::HopupBracket},
                               {ScaffoldAddOnType::CantileverPlatform, IndependentAddonType::CantileverPlatform}}) {
        if (scaffold.has(addOn))
            kinds.push_back(kind);
    }
    return kinds;
}

/// Completes one bracing group: double standards are offered where single ones cannot manage pattern A.
DesignList findDoubleStdResultsForTiePattern(const TiedFacadeScaffold& scaffold, const DesignList& group)
{
    if (!only(group, VelkResult::IsPatternA).empty())
        return group;
    const DesignList doubled = VelkDesignFinder::findDesigns(scaffold, true);
    // A group with nothing but single D gains the doubled A designs and no doubled D. An empty
    // group takes them all.
    return group.empty() ? doubled : joined(group, only(doubled, VelkResult::IsPatternA));
}

DesignList findDoubleStdResults(const TiedFacadeScaffold& scaffold, const DesignList& designs)
{
    const auto completed = [&](auto bracing) {
        // The doubled search returns both bracings, so its result has to be cut back to this
        // group. Without the outer filter a doubled design could enter through both groups and be
        // listed twice.
        return only(findDoubleStdResultsForTiePattern(scaffold, only(designs, bracing)), bracing);
    };
    return joined(completed(VelkResult::IsLedgerBraced), completed(VelkResult::IsNonLedgerBraced));
}

DesignList FindDesignResultsWithAddon(const TiedFacadeScaffold& scaffold, const DesignList& designs,
                                      IndependentAddonType kind)
{
    DesignList passed;
    for (const DesignPtr& design : designs) {
        // The table's design replaces the one that went in, so the next add-on starts from its
        // bay, pattern and standards. A null drops the design from the search.
        if (DesignPtr withAddOn = VelkResult::FindDesignResultWithAddOn(scaffold, *design, kind))
            passed.push_back(std::move(withAddOn));
    }
    return passed;
}

/// Every design that reaches the scaffold and passes each add-on's table in turn.
DesignList findCandidates(TiedFacadeScaffold& scaffold, const Kinds& kinds)
{
    // Sheeting is tabulated for tube-and-fitting transoms only.
    const auto restore = qScopeGuard([&, chosen = scaffold.transomType.get()] { scaffold.transomType = chosen; });
    // This writes to the caller's own record, so the guard has to restore the chosen type on every
    // way out, exceptions included. The add-on look-up reads the type as well, so the change must
    // last until the loop below is done.
    if (scaffold.cladding == ScaffoldCladding::Sheeting)
        scaffold.transomType = TransomType::TubeAndfitting;

    DesignList designs = findDoubleStdResults(scaffold, VelkDesignFinder::findDesigns(scaffold, false));
    for (const IndependentAddonType kind : kinds)
        designs = FindDesignResultsWithAddon(scaffold, designs, kind);
    return designs;
}

/// The design came from the last add-on's table alone. It takes the worst height and leg load of them all.
void recalculate(const TiedFacadeScaffold& scaffold, VelkDesignResult& design, const Kinds& kinds)
{
    // Without add-ons the loop does nothing, and the figures from the first pass stand.
    for (const IndependentAddonType kind : kinds) {
        const double legLoadSoFar = design.LegLoad;
        // A single add-on's design already has the height from that table. With several, the
        // tables before the last still have to lower it.
        if (kinds.size() > 1)
            VelkChecker::UpdateSafeHeightInDesignResult(design, scaffold, kind);
        VelkChecker::CalculateTieDutyandFrequency(scaffold, design, kind);
        VelkChecker::CalculateLegLoad(scaffold, design, kind);
        // Keeps the largest load so far: add-ons that give 20, 26 and 23 in turn leave 26.
        design.LegLoad = std::max(legLoadSoFar, design.LegLoad.get());
    }
}

TieType towerTieType(const TiedFacadeScaffold& scaffold)
{
    // Inside boards are tested first, so they also decide the tie type of a netted scaffold.
    if (insideBoards(scaffold.boards) > 0)
        return TieType::VTieAndStructuralTransom;
    return scaffold.cladding == ScaffoldCladding::DebrisNetting ? TieType::ThroughTieAndStructuralTransom
                                                                : TieType::ThroughTie;
}

DesignPtr findDesignWithAddon(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design,
                              SafeHeightLookupType table)
{
    AddOnQuery query{.bayLimit = design.bayLength, .tiePattern = design.tiePattern, .tieType = design.tieType};
    // `query` is held by reference, so the changes to its tie type and bay limit below reach the
    // later calls.
    const auto find = [&](bool doubleStandards) {
        return VelkDesignFinder::findDesignWithAttachAndAddOnScaffold(scaffold, table, query, doubleStandards);
    };

    // The tower test comes first, so a tower tries single standards even when the main design has
    // double ones. An add-on to a doubled design is looked up with double standards only.
    if (isTower(table))
        query.tieType = towerTieType(scaffold);
    else if (design.hasDoubleStandards())
        return find(true);

    if (DesignPtr single = find(false))
        return single;
    // The limit is replaced, not just lowered: main designs of 2.4 and of 1.8 both go on with bays
    // up to 2.0. A tower keeps the main design's bay as its limit.
    if (!isTower(table))
        query.bayLimit = LongestDoubledBay;
    return find(true);
}

} // namespace

std::shared_ptr<VelkResult> VelkResult::findDesigns(const std::shared_ptr<Scaffold>& scaffold)
{
    // The cast also gives null for a null scaffold.
    const auto tied = std::dynamic_pointer_cast<TiedFacadeScaffold>(scaffold);
    if (!tied)
        return nullptr;

    const Kinds kinds = recheckKinds(*tied);
    DesignList designs = VelkDesignFinder::FilterLedBraceAfterAddonCalc(findCandidates(*tied, kinds));
    // Pruning judges by bay and traits, not by height or load, so only the short list needs these
    // figures.
    for (const DesignPtr& design : designs)
        recalculate(*tied, *design, kinds);

    // An earlier add-on's table may have lowered a design until it no longer reaches the scaffold.
    designs = only(designs, [&](const VelkDesignResult& design) { return VelkChecker::reaches(design, *tied); });
    // Null means that add-ons were chosen and no design was left. Without add-ons the caller gets
    // a result with an empty list, so both cases have to be handled.
    return designs.empty() && !kinds.empty() ? nullptr : resultSet(tied, designs);
}

bool VelkResult::isDesignAvailable(const std::shared_ptr<Scaffold>& scaffold)
{
    const auto result = findDesigns(scaffold);
    return result && !result->designResults->empty();
}

std::shared_ptr<VelkResult> VelkResult::GetAllResults(const std::shared_ptr<Scaffold>& scaffold, bool doubleStandards)
{
    const auto tied = std::dynamic_pointer_cast<TiedFacadeScaffold>(scaffold);
    if (!tied)
        return nullptr;
    // Looks up one kind of standards per call, with no fallback from single to double.
    const DesignList designs = VelkChecker::PerformCheck(*tied, doubleStandards);
    VelkChecker::CalculateAll(*tied, designs);
    return resultSet(tied, designs);
}

DesignPtr VelkResult::FindDesignResultWithAddOn(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design,
                                                IndependentAddonType kind)
{
    // The transom type is read at the time of the call, so the change made for sheeting counts
    // during the search.
    const auto table = GetSafeHeightLookupType(kind, scaffold.transomType, design.isLedgerBracingRequired);
    // The copy keeps later changes to a bridge's design away from the main one.
    return table ? findDesignWithAddon(scaffold, design, *table) : design.clone();
}

bool VelkResult::IsAttachedAddOnResultFound(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design,
                                            IndependentAddonType kind)
{
    // Does the full look-up and discards the design. A caller that needs the design as well can
    // call `FindDesignResultWithAddOn` once and test for null.
    return FindDesignResultWithAddOn(scaffold, design, kind) != nullptr;
}

std::optional<SafeHeightLookupType> VelkResult::GetSafeHeightLookupType(IndependentAddonType kind, TransomType transom,
                                                                        bool ledgerBraced)
{
    using enum SafeHeightLookupType;
    // The bracing flag counts only for other transoms: with tube and fitting, a braced hop-up
    // bracket still gives `HopupBracket_TubeAndFitting`.
    const auto byFrame = [&](auto tubeAndFitting, auto braced, auto unbraced) {
        if (transom == TransomType::TubeAndfitting)
            return tubeAndFitting;
        return ledgerBraced ? braced : unbraced;
    };

    switch (kind) {
    case IndependentAddonType::None:
        return byFrame(Independent_TubeAndFitting, Independent_BracedClavix, Independent_UnbracedClavix);
    case IndependentAddonType::HopupBracket:
        return byFrame(HopupBracket_TubeAndFitting, HopupBracket_BracedClavix, HopupBracket_UnbracedClavix);
    case IndependentAddonType::CantileverFan:
        return byFrame(CantileverFan_TubeAndFitting, CantileverFan_BracedClavix, CantileverFan_UnbracedClavix);
    case IndependentAddonType::CantileverPlatform:
        return byFrame(CantileverPlatform_TubeAndFitting, CantileverPlatform_BracedClavix,
                       CantileverPlatform_UnbracedClavix);
    // The loading bay and the ladder access have one table each, whatever the transom and bracing.
    case IndependentAddonType::LoadingBay: return LoadingBay;
    case IndependentAddonType::LadderAccess: return LadderTower;
    case IndependentAddonType::TwoBayBridge:
    case IndependentAddonType::ThreeBayBridge: break;
    }
    // The switch has no default label, so a new kind without a case would end here and be treated
    // like a bridge.
    return std::nullopt;
}

std::shared_ptr<VelkResult> VelkResult::clone() const
{
    auto copy = resultSet(designCriteria->clone(), Clone(designResults));
    // A null choice stays null in the copy, whereas `designCriteria` is followed without a test
    // and must be set.
    copy->criticalResult = criticalResult.get() ? criticalResult->clone() : nullptr;
    return copy;
}

DesignList VelkResult::Clone(const DesignList& designs)
{
    // Sized beforehand, because the transform writes over existing elements. It calls `clone`
    // through each pointer, so the list must hold no null.
    DesignList copies(designs.size());
    std::ranges::transform(designs, copies.begin(), &VelkDesignResult::clone);
    return copies;
}

} // namespace lorvane
