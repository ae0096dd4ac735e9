#pragma once

#include "model/Enum/EnumData.h"

namespace lorvane {

/// The load that the wind puts on one tie, and the area of scaffold that the tie serves.
/// Fill in the inputs, run one calculation and read the results. Lengths are in metres.
class TieCalculator
{
public:
    /// The scaffold itself, with its fan if it has one.
    void DoIndependentCalculate();
    /// The ties beside a loading bay.
    void DoLoadingBayTieCalculation();
    /// The ties beside a ladder-access tower.
    void DoLadderAccessTieCalculation();

    double scaffoldHeight = 6; ///< At most 50 m: nothing is tabulated above, and the wind there counts as 0.
    double maxBayLength = 2;   ///< 2.4, 2.0, 1.8 or 1.5.
    bool isTopliftTied = true;
    double windFactor = 20;
    bool isOnlineWindmap = true;
    bool isContainsCantileverFan = false;
    ScaffoldLift maxLiftHeigh = ScaffoldLift::UpTo2mLift;
    ScaffoldCladding cladding = ScaffoldCladding::Unclad;
    FacadePermeability permeability = FacadePermeability::Impermeable;
    TiePattern tiePattern = TiePattern::TieA;
    WindSiteSurroundings site = WindSiteSurroundings::Country; ///< Counts only without the online map.

    double Td = 0; ///< The tie duty in kN.
    double Tf = 0; ///< The tie frequency in m² per tie.
    TieDutyClassification tieDutyClassification = TieDutyClassification::None;

private:
    void setResult(double tieDuty);
    bool hasShortLifts() const { return maxLiftHeigh == ScaffoldLift::UpTo2mLift; }
    bool isLow() const;

    double windPressure() const;
    double facadePressure() const;
    double uncladFactor() const;
    double cladFactor() const;

    double scaffoldDuty() const;
    double uncladDuty() const;
    double cladDuty() const;
    double fanDuty() const;
    double fanFactor() const;
    double loadingBayDuty() const;
    double ladderTowerFactor() const;
};

} // namespace lorvane
