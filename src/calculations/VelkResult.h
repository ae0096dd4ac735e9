#pragma once

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

namespace lorvane {

/// The standard designs that a tied scaffold can be built to, and the search that finds them.
class VelkResult final : public Observable
{
public:
    /// The whole search; it gives the same answer every time. Null if the scaffold is not tied, or if no design can
    /// carry its fan, hop-up brackets or platform. Otherwise the list may still be empty.
    static std::shared_ptr<VelkResult> findDesigns(const std::shared_ptr<Scaffold>& scaffold);
    static bool isDesignAvailable(const std::shared_ptr<Scaffold>& scaffold);
    /// Every table design that reaches a tied scaffold, unpruned and without regard to add-ons.
    static std::shared_ptr<VelkResult> GetAllResults(const std::shared_ptr<Scaffold>& scaffold, bool doubleStandards);

    /// The design of an add-on or a tower that goes with the main design, without tie duty or leg load; or null.
    /// A bridge has no tables: its design is a copy of the main one.
    static DesignPtr FindDesignResultWithAddOn(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design,
                                               IndependentAddonType kind);
    static bool IsAttachedAddOnResultFound(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design,
                                           IndependentAddonType kind);

    /// None for the bridges.
    static std::optional<SafeHeightLookupType> GetSafeHeightLookupType(IndependentAddonType kind, TransomType transom,
                                                                       bool ledgerBraced);

    /// A deep copy, in which the chosen design is a record of its own.
    std::shared_ptr<VelkResult> clone() const;
    static DesignList Clone(const DesignList& designs);

    // What the search and the pruning sort designs by.
    static bool IsLateralRestraint(const VelkDesignResult& design) { return design.isLateralRestraintRequired; }
    static bool IsNonLateralRestraint(const VelkDesignResult& design) { return !IsLateralRestraint(design); }
    static bool IsLedgerBraced(const VelkDesignResult& design) { return design.isLedgerBracingRequired; }
    static bool IsNonLedgerBraced(const VelkDesignResult& design) { return !IsLedgerBraced(design); }
    static bool IsPatternA(const VelkDesignResult& design) { return design.tiePattern == TiePattern::TieA; }
    static bool IsPatternD(const VelkDesignResult& design) { return design.tiePattern == TiePattern::TieD; }
    static bool IsTieToOuterFace(const VelkDesignResult& design) { return design.isTieToOuterFace; }
    static bool IsTieToInnerFace(const VelkDesignResult& design) { return !IsTieToOuterFace(design); }
    static bool isHaveTieToInnerFace(const VelkDesignResult& design) { return IsTieToInnerFace(design); }
    static bool IsStructuralTransomUsed(const VelkDesignResult& design) { return !IsStructuralTransomNotUsed(design); }
    static bool IsStructuralTransomNotUsed(const VelkDesignResult& design)
    {
        return design.StructuralTransomUsedAt == StrcturalTransomType::None;
    }
    static bool IsSingleStd(const VelkDesignResult& design) { return !design.hasDoubleStandards(); }
    static bool IsDoubleStd(const VelkDesignResult& design) { return design.hasDoubleStandards(); }

    /// The first is the default choice.
    Field<DesignList> designResults{this, "designResults"};
    /// The very record that was searched.
    Field<std::shared_ptr<TiedFacadeScaffold>> designCriteria{this, "designCriteria",
                                                              std::make_shared<TiedFacadeScaffold>()};
    /// The chosen design: blank until one is chosen.
    Field<DesignPtr> criticalResult{this, "criticalResult", std::make_shared<VelkDesignResult>()};
};

} // namespace lorvane
