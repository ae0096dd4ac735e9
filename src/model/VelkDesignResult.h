#pragma once

#include "model/Enum/EnumData.h"
#include "model/Observable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lorvane {

class TiedFacadeScaffold;
class VelkDesignResult;

/// How a design that is too low with single standards reaches the scaffold's height. Heights are in metres.
struct DoubleStandardDesResult
{
    /// For a design whose `safeHeight` is set, on a scaffold that has a wind record.
    static DoubleStandardDesResult CalculateDoubleStandardDesignResult(const TiedFacadeScaffold& scaffold,
                                                                       const VelkDesignResult& design);

    DoubleStandardDesResult clone() const { return *this; }
    bool IsDesignResultsEqual(const std::optional<DoubleStandardDesResult>& other) const { return other == *this; }
    bool operator==(const DoubleStandardDesResult&) const = default;

    double safeHeight = 0; ///< With double standards; at most 50 m.
    double height = 0;     ///< The standards are doubled from the base up to here.
    bool isFootLiftRequired = false;
};

/// One standard design. Lengths are in metres and forces in kN.
class VelkDesignResult final : public Observable
{
public:
    std::shared_ptr<VelkDesignResult> clone() const;

    bool hasDoubleStandards() const { return doubleStandardDesRes->has_value(); }
    bool hasFootLift() const { return hasDoubleStandards() && doubleStandardDesRes->value().isFootLiftRequired; }
    /// The area in m² that one tie can serve if ties of this duty are used.
    double tieFrequencyAt(double duty) const { return duty / tieDuty * tieFrequency; }

    /// With single standards.
    Field<double> safeHeight{this, "safeHeight"};
    Field<double> bayLength{this, "bayLength"};
    Field<bool> isTopLiftTied{this, "isTopLiftTied"};
    Field<bool> isTieToOuterFace{this, "isTieToOuterFace", true};
    Field<bool> isLateralRestraintRequired{this, "isLateralRestraintRequired"};
    Field<bool> isLedgerBracingRequired{this, "isLedgerBracingRequired"};
    Field<std::optional<DoubleStandardDesResult>> doubleStandardDesRes{this, "doubleStandardDesRes"};
    /// As the search left it, whatever the user chooses later.
    Field<double> calculatedTieDuty{this, "calculatedTieDuty"};
    /// The duty in use: the calculated one, or a lower one that the user chose along with more ties.
    Field<double> tieDuty{this, "tieDuty"};
    /// The area of scaffold in m² that one tie serves.
    Field<double> tieFrequency{this, "tieFrequency"};
    Field<QString> TieShear{this, "TieShear"};
    /// Unfactored, on the foundations.
    Field<double> LegLoad{this, "LegLoad"};
    Field<bool> rightAngledCouplerTransomsRequired{this, "rightAngledCouplerTransomsRequired"};
    /// The table page that gave `safeHeight`.
    Field<QString> pageName{this, "pageName"};
    Field<TiePattern> tiePattern{this, "tiePattern", TiePattern::TieA};
    Field<TieType> tieType{this, "tieType", TieType::ThroughTie};
    Field<TieDutyClassification> tieDutyClassification{this, "tieDutyClassification", TieDutyClassification::None};
    Field<StrcturalTransomType> StructuralTransomUsedAt{this, "StructuralTransomUsedAt", StrcturalTransomType::None};
    Field<ScaffoldBoardedLifts> boardedLifts{this, "boardedLifts", ScaffoldBoardedLifts::FullyBoarded};
    Field<SafeHeightLookupType> safeHeightLookUpTable{this, "safeHeightLookUpTable",
                                                      SafeHeightLookupType::Independent_TubeAndFitting};
};

using DesignPtr = std::shared_ptr<VelkDesignResult>;
using DesignList = std::vector<DesignPtr>;

/// The area in m² that one tie serves when no extra ties are fitted: two bays wide, by 4 m with 2 m lifts, else by 3 m.
double plainTieFrequency(ScaffoldLift lift, double bayLength);

} // namespace lorvane
