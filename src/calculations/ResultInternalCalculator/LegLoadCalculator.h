#pragma once

#include "model/Enum/EnumData.h"

#include <optional>

namespace lorvane {

/// The greatest unfactored load in one standard. Fill in the inputs, run a calculation and read the result.
/// Lengths are in metres and forces in kN.
class LegLoadCalculator
{
public:
    /// The number of lifts that a bridge carries; none counts them from the scaffold's height.
    using Lifts = std::optional<int>;

    explicit LegLoadCalculator(TubeMaterialType tube) : P_t(weightPerMetre(tube)) {}

    void DoIndependentLegLoadCalculation(Lifts lifts = {});
    void DoCantileverFanLegLoadCalculation(Lifts lifts = {});
    void DoHopupBracketLegLoadCalculation(Lifts lifts = {});
    void DoCantileverPlatformLegLoadCalculation();
    void DoLadderAccessTowerLegLoadCalculation(Lifts lifts = {});
    void DoLoadingBayTowerLegLoadCalculation(Lifts lifts = {});

    /// How much more a leg carries in a three-dimensional model than by simple statics.
    double Get3DModelCalibrationFactor() const;

    double scaffoldHeight = 6;
    double workingLoad = 2;  ///< In kN/m².
    int noOfInsideBoard = 2; ///< 0 to 2.
    int noOfMainBoard = 5;   ///< 3 to 5.
    double maxBayLength = 2;
    bool ledgerBracingRequired = false;
    ScaffoldLift liftHeight = ScaffoldLift::UpTo2mLift;
    ScaffoldCladding cladding = ScaffoldCladding::Unclad;
    FacadePermeability permeability = FacadePermeability::Impermeable;

    double MaxUnfactoredLegLoad = 0;

private:
    struct Legs
    {
        double outer;
        double inner;
    };

    Legs AxialForceFromDeadLoad_Calculation(IndependentAddonType kind, Lifts lifts) const;
    Legs AxialForceImposedLoad_Calculation(Lifts lifts) const;
    Legs calibratedLoads(Lifts lifts) const;
    double towerOuterLoad(IndependentAddonType tower, Lifts lifts) const;
    double ReduceUnbracedLegLoad(double load, int insideBoards) const;
    double fanFactor() const;

    double uncladCalibration() const;
    double nettingCalibration() const;
    double sheetingCalibration() const;

    bool hasShortLifts() const { return liftHeight == ScaffoldLift::UpTo2mLift; }
    double liftsInHeight() const;
    double mainWidth() const;
    double insideWidth() const;

    double P_t;         ///< The tube's weight in kN/m.
    double W_tower = 0; ///< An attached tower's width.
};

} // namespace lorvane
