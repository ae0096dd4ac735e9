/*
 * Narrows the tables' designs in two stages, both built on one step: split a list by two traits,
 * prune each part and join the parts again. The first stage keeps the longest bays within each
 * combination of traits, and only then has tie duty and leg load worked out. The second is meant
 * for designs that have been through the add-on tables; it lets unlike designs compete, first by
 * group and then pair by pair. The look-up for an add-on or a tower lists its candidates in order
 * of preference and takes the first that reaches. No state is kept between calls.
 */
#include "calculations/VelkDesignFinder.h"

#include "SafeHeightTable/TableFiles.h"
#include "Utilities/NumberComparer.h"
#include "calculations/DesignLists.h"
#include "calculations/VelkChecker.h"
#include "calculations/VelkResult.h"

namespace lorvane::VelkDesignFinder {

namespace {

using Design = VelkDesignResult;
using Predicate = bool (*)(const Design&);
using Filter = DesignList (*)(const DesignList&);

/// Filters the two parts of a list separately, and joins them.
DesignList filterEach(const DesignList& designs, Predicate first, Predicate second, Filter filter)
{
    // A design that meets neither predicate drops out. The first part leads in the result, so the
    // order of the arguments sets the order of the list.
    return joined(filter(only(designs, first)), filter(only(designs, second)));
}

/// 0 for an empty list.
double longestBay(const DesignList& designs)
{
    double longest = 0;
    for (const DesignPtr& design : designs)
        longest = std::max(longest, design->bayLength.get());
    return longest;
}

// The first pass.

DesignList GetResultsWithMaxBayLength(const DesignList& designs)
{
    // The exact comparison works because the longest value is taken from these same bays. Designs
    // that share it stay together: 2.4, 1.8 and 2.4 leave both designs of 2.4.
    return only(designs, [longest = longestBay(designs)](const Design& design) { return design.bayLength == longest; });
}

// The two kinds are measured apart, so a design without a structural transom stays even when one
// with a transom has a longer bay.
DesignList GetResultsWithMaxBayLengthOnST(const DesignList& designs)
{
    return filterEach(designs, VelkResult::IsStructuralTransomUsed, VelkResult::IsStructuralTransomNotUsed,
                      GetResultsWithMaxBayLength);
}

DesignList FilterTieToInnerAndOuterFace(const DesignList& designs)
{
    return joined(GetResultsWithMaxBayLength(only(designs, VelkResult::IsTieToInnerFace)),
                  GetResultsWithMaxBayLengthOnST(only(designs, VelkResult::IsTieToOuterFace)));
}

DesignList FilterLedgerAndNonledger(const DesignList& designs)
{
    return filterEach(designs, VelkResult::IsLedgerBraced, VelkResult::IsNonLedgerBraced, FilterTieToInnerAndOuterFace);
}

DesignList FilterTiePatterns(const DesignList& designs)
{
    return filterEach(designs, VelkResult::IsPatternA, VelkResult::IsPatternD, FilterLedgerAndNonledger);
}

// The pair passes of the final pruning. Each rule judges an earlier design, a, against a later one, b.

enum class Remove { Neither, Earlier, Later };
using PairRule = Remove (*)(const Design& a, const Design& b);

/// Single standards are never compared with double ones.
DesignList pairPass(DesignList designs, PairRule rule)
{
    for (auto i = 0; i + 1 < std::ssize(designs); ++i) {
        for (auto j = i + 1; j < std::ssize(designs); ++j) {
            const Design& a = *designs[i];
            const Design& b = *designs[j];
            const Remove remove = a.hasDoubleStandards() == b.hasDoubleStandards() ? rule(a, b) : Remove::Neither;
            if (remove != Remove::Neither) {
                // The erase may destroy the record behind `a` or `b`, so neither may be used after
                // this line.
                designs.erase(designs.begin() + (remove == Remove::Earlier ? i : j));
                // Starts the inner loop again at i + 1. If the earlier design went, index i now
                // holds its successor, which has yet to meet those after it: [X, Y, Z] without X
                // goes on with Y against Z.
                j = i;
            }
        }
    }
    return designs;
}

/// A design that is more work stays only if its bay is longer. Of two that are alike the longer stays, or the later.
Remove unlessLonger(const Design& a, const Design& b, Predicate isMoreWork)
{
    // Alike designs never both stay, and equal bays cost the earlier one. With pattern D as more
    // work, D at 2.4 against A at 2.4 loses D, but D at 2.4 against A at 1.8 keeps both.
    const bool alike = isMoreWork(a) == isMoreWork(b);
    if ((alike || isMoreWork(a)) && a.bayLength <= b.bayLength)
        return Remove::Earlier;
    if ((alike || isMoreWork(b)) && b.bayLength <= a.bayLength)
        return Remove::Later;
    return Remove::Neither;
}

Remove SpecialFilteringForTiePattern(const Design& a, const Design& b)
{
    if (a.isLateralRestraintRequired != b.isLateralRestraintRequired
        || a.isLedgerBracingRequired != b.isLedgerBracingRequired)
        return Remove::Neither;
    if (a.tieType == b.tieType)
        return unlessLonger(a, b, VelkResult::IsPatternD);
    // Across tie types only equal bays are judged, and pattern D tied to the outer face gives way.
    // If both designs are of that sort, the earlier goes.
    if (a.bayLength != b.bayLength)
        return Remove::Neither;
    if (VelkResult::IsPatternD(a) && a.isTieToOuterFace)
        return Remove::Earlier;
    return VelkResult::IsPatternD(b) && b.isTieToOuterFace ? Remove::Later : Remove::Neither;
}

// Only the inner-face design can go here, whichever of the two comes first, and only when its bay
// is shorter: 1.8 inside against 2.4 outside loses the inner one. Equal bays keep both.
Remove FilterTiesToInnerAndOuterAfterAddonCalc(const Design& a, const Design& b)
{
    if (a.tiePattern != b.tiePattern || a.isTieToOuterFace == b.isTieToOuterFace)
        return Remove::Neither;
    if (VelkResult::IsTieToInnerFace(a))
        return NumberComparer::isLessThan(a.bayLength, b.bayLength) ? Remove::Earlier : Remove::Neither;
    return NumberComparer::isLessThan(b.bayLength, a.bayLength) ? Remove::Later : Remove::Neither;
}

Remove SpecialFilteringForLedgerBracing(const Design& a, const Design& b)
{
    // Unbraced designs lead the joined list, so in a mixed pair `a` is the unbraced one, and `b`
    // goes unless its bay is longer.
    const bool comparable = a.tieType == b.tieType && a.isLateralRestraintRequired == b.isLateralRestraintRequired
                            && a.tiePattern == b.tiePattern;
    return comparable ? unlessLonger(a, b, VelkResult::IsLedgerBraced) : Remove::Neither;
}

// The final pruning of one bracing group.

/// Pattern A falls back on double standards when it has no single ones; pattern D only when the whole group has none.
DesignList FilterSingleAndDoubleStanardsAfterAddonCalc(const DesignList& group)
{
    const DesignList single = only(group, VelkResult::IsSingleStd);
    if (single.empty())
        return group;
    const bool hasSingleA = !only(single, VelkResult::IsPatternA).empty();
    // Without a single A, the group's A designs are all doubled, so the join holds none twice.
    // Doubled A, doubled D and single D leave doubled A and single D.
    return hasSingleA ? single : joined(only(group, VelkResult::IsPatternA), single);
}

/// All of `preferred`, then those of `others` whose bay is longer than any of them.
DesignList GetCriticalResult(const DesignList& preferred, const DesignList& others)
{
    // With nothing preferred there is 0 to beat, so the others stay.
    const double toBeat = longestBay(preferred);
    return joined(preferred, only(others, [&](const Design& design) { return design.bayLength > toBeat; }));
}

DesignList FilterTieToInnerAndOuterFaceAfterAddonCalc(const DesignList& designs)
{
    // Preference runs from the inner face to the outer without a structural transom, then the
    // outer with one. Bays of 1.8, 1.8 and 2.4 in that order leave the inner 1.8 and the outer
    // 2.4.
    const DesignList outer = only(designs, VelkResult::IsTieToOuterFace);
    return GetCriticalResult(only(designs, VelkResult::IsTieToInnerFace),
                             GetCriticalResult(only(outer, VelkResult::IsStructuralTransomNotUsed),
                                               only(outer, VelkResult::IsStructuralTransomUsed)));
}

DesignList FilterTiePatternsAfterAddonCalc(const DesignList& group)
{
    const DesignList designs = filterEach(FilterSingleAndDoubleStanardsAfterAddonCalc(group), VelkResult::IsPatternA,
                                          VelkResult::IsPatternD, FilterTieToInnerAndOuterFaceAfterAddonCalc);
    return pairPass(pairPass(designs, SpecialFilteringForTiePattern), FilterTiesToInnerAndOuterAfterAddonCalc);
}

} // namespace

DesignList findDesigns(const TiedFacadeScaffold& scaffold, bool doubleStandards)
{
    DesignList designs =
        filterEach(VelkChecker::PerformCheck(scaffold, doubleStandards), VelkResult::IsLateralRestraint,
                   VelkResult::IsNonLateralRestraint, FilterTiePatterns);
    // Comes after the filter, so that only the survivors are worked out.
    VelkChecker::CalculateAll(scaffold, designs);
    return designs;
}

DesignPtr findDesignWithAttachAndAddOnScaffold(const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                                               const AddOnQuery& query, bool doubleStandards)
{
    std::vector patterns{query.tiePattern};
    if (isTower(table))
        patterns.push_back(query.tiePattern == TiePattern::TieA ? TiePattern::TieD : TiePattern::TieA);

    std::vector<AddOnCandidate> candidates;
    // Each bay of the main design's pattern is tried before the other pattern, so a tower keeps
    // that pattern even if the other would allow a longer bay. Within a pattern the longest bay
    // wins only while `BayLengths` runs from long to short.
    for (const TiePattern pattern : patterns) {
        for (const double bay : TableFiles::BayLengths) {
            if (bay <= query.bayLimit)
                candidates.push_back({pattern, bay, query.tieType});
        }
    }
    return VelkChecker::PerformAddOnCheck(scaffold, table, candidates, doubleStandards);
}

DesignList FilterLedBraceAfterAddonCalc(const DesignList& designs)
{
    // Each bracing group is pruned by itself first, because the fallback to double standards is
    // decided per group. Only the last pass sets braced designs against unbraced ones.
    return pairPass(
        filterEach(designs, VelkResult::IsNonLedgerBraced, VelkResult::IsLedgerBraced, FilterTiePatternsAfterAddonCalc),
        SpecialFilteringForLedgerBracing);
}

} // namespace lorvane::VelkDesignFinder
