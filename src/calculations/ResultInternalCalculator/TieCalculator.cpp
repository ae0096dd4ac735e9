/*
 * Turns the wind into a load on one tie. The wind factor and the exposure give a pressure, which
 * is lowered in front of a solid façade, multiplied by the drag area that one tie serves, and
 * raised by a factor for the height, lifts and tie arrangement. Each public calculation starts
 * from the scaffold's own duty, including a fan if there is one, then adds a loading bay's duty or
 * multiplies by a ladder tower's factor. All of them end in setResult, which fills in the three
 * results together.
 */
#include "calculations/ResultInternalCalculator/TieCalculator.h"

#include "Utilities/NumberComparer.h"
#include "model/GlobalMethod.h"
#include "model/VelkDesignResult.h"

#include <cmath>

namespace lorvane {

using enum ScaffoldCladding;

namespace {

// A wind factor of 20 gives 0.0004222957 * 400 = 0.169 kN/m² before the exposure.
constexpr double PressurePerWindFactorSquared = 0.0004222957; // kN/m²
constexpr double TubeDiameter = 0.0483;
constexpr double TubeDrag = 1.2;
constexpr double ToeBoardDepth = 0.225;
constexpr double ToeBoardExposure = 0.65; // The mean of a sheltered board, 0.3, and a windward one, 1.
constexpr double FlatDrag = 1.3;
constexpr double NettingDrag = 0.65;
constexpr double BrickGuardDragArea = 0.177; // m² per metre
constexpr double FanRise = 0.196;

} // namespace

void TieCalculator::DoIndependentCalculate()
{
    setResult(scaffoldDuty());
}

void TieCalculator::DoLoadingBayTieCalculation()
{
    setResult(scaffoldDuty() + loadingBayDuty());
}

void TieCalculator::DoLadderAccessTieCalculation()
{
    // The factor multiplies the fan's share too, whereas a loading bay's duty is simply added to
    // it.
    setResult(scaffoldDuty() * ladderTowerFactor());
}

void TieCalculator::setResult(double tieDuty)
{
    Td = tieDuty;
    Tf = plainTieFrequency(maxLiftHeigh, maxBayLength);
    tieDutyClassification = getTieDutyClassification(tieDuty);
}

bool TieCalculator::isLow() const
{
    return NumberComparer::isLessThanOrEqual(scaffoldHeight, 6);
}

/// In kN/m². The online map has already allowed for the surroundings, so its factor takes the full exposure.
double TieCalculator::windPressure() const
{
    const double exposure =
        GlobalMethod::GetExposureFactor(scaffoldHeight, isOnlineWindmap ? WindSiteSurroundings::Sea : site);
    return PressurePerWindFactorSquared * windFactor * windFactor * exposure;
}

/// The part of the pressure that acts in front of this façade: a solid wall stops the wind blowing through.
double TieCalculator::facadePressure() const
{
    return (permeability == FacadePermeability::Permeable ? 1 : 0.25) * windPressure();
}

double TieCalculator::uncladFactor() const
{
    if (isLow())
        return 1;
    if (!hasShortLifts())
        return 1.35;

    // The pattern, the top lift and the bay length matter only here, above 6 m with short lifts.
    // Any pattern but A is treated as D, and an untied top lift changes the factor for A alone.
    const bool patternA = tiePattern == TiePattern::TieA;
    if (patternA && !isTopliftTied)
        return 1.45;
    // Pattern D has no factor of its own for 2.4 m bays. It takes that of 2.0 m, as pattern A does.
    if (maxBayLength >= 2)
        return patternA ? 1 : 1.3;
    if (maxBayLength >= 1.8)
        return patternA ? 1.2 : 1.4;
    return patternA ? 1.3 : 1.5;
}

double TieCalculator::cladFactor() const
{
    if (isLow())
        return 1;
    return cladding == DebrisNetting ? 1.35 : 1.2;
}

double TieCalculator::scaffoldDuty() const
{
    return (isClad(cladding) ? cladDuty() : uncladDuty()) + (isContainsCantileverFan ? fanDuty() : 0);
}

double TieCalculator::uncladDuty() const
{
    const double bay = maxBayLength;
    const double lift = metres(maxLiftHeigh);
    // With short lifts one tie holds two lifts, so all the lengths below double.
    const double liftsPerTie = hasShortLifts() ? 2 : 1;

    const double tubeLength = liftsPerTie * (5 * lift + 12 * bay + std::hypot(lift, bay));
    const double toeBoardLength = liftsPerTie * 4 * bay;
    const double brickGuardLength = cladding == BrickGuards ? liftsPerTie * 2 * bay : 0;
    // With 2 m lifts and 2 m bays there are 73.7 m of tube and 16 m of toe board, which give 4.27
    // + 3.04 = 7.31 m² without brick guards.
    const double dragArea = tubeLength * TubeDiameter * TubeDrag
                            + toeBoardLength * ToeBoardDepth * ToeBoardExposure * FlatDrag
                            + brickGuardLength * BrickGuardDragArea;
    return facadePressure() * dragArea * uncladFactor();
}

double TieCalculator::cladDuty() const
{
    const double drag = cladding == Sheeting ? FlatDrag : NettingDrag;
    // Cladding catches the wind over the whole area that the tie serves, so the tie frequency
    // replaces the sum of tubes and boards.
    return facadePressure() * drag * plainTieFrequency(maxLiftHeigh, maxBayLength) * cladFactor();
}

double TieCalculator::fanDuty() const
{
    const double bay = maxBayLength;
    const double rakerLength = hasShortLifts() ? 2.196 : 3.196;
    const double tubeLength = 2 * rakerLength + (isClad(cladding) ? 2 : 4) * bay;
    const double factor = isClad(cladding) ? cladFactor() : uncladFactor();

    const double windOnTubes = facadePressure() * tubeLength * TubeDiameter * TubeDrag * factor;
    // The deck takes the full wind pressure, without the reduction for a solid façade that the
    // tubes get.
    const double windOnDeck = 0.4 * windPressure() * 2 * bay * FanRise;
    const double ownWeight = 0.0437 * 2 * rakerLength + 0.25 * FanRise * 2 * bay;
    return fanFactor() * (windOnTubes + windOnDeck + ownWeight);
}

double TieCalculator::fanFactor() const
{
    if (isClad(cladding))
        return 1;
    if (!hasShortLifts())
        return 1.35;
    // The low factor applies only to a pattern other than D with its top lift untied.
    return tiePattern == TiePattern::TieD || isTopliftTied ? 1.05 : 0.35;
}

/// The bay itself is never clad, so it takes the unclad factor whatever the scaffold behind it wears.
double TieCalculator::loadingBayDuty() const
{
    const double bay = maxBayLength;
    const double diagonal = std::hypot(metres(maxLiftHeigh), bay);
    const double tubeLength = hasShortLifts() ? 6 + 7 * bay + 2 * diagonal : 4.5 + 8 * bay + diagonal;
    const double duty = facadePressure() * tubeLength * TubeDiameter * TubeDrag * uncladFactor();
    // The cladding of the scaffold behind still raises the bay's duty, on top of the unclad
    // factor.
    switch (cladding) {
    case Sheeting: return duty * 1.6;
    case DebrisNetting: return duty * 1.3;
    default: return duty;
    }
}

double TieCalculator::ladderTowerFactor() const
{
    if (!isClad(cladding))
        return hasShortLifts() ? 1.2 : 1.3;
    if (cladding == DebrisNetting)
        return 1.4;
    // Only sheeting gets this far. The limits belong to the lower step: 22 gives 1.55 and 30 gives
    // 1.66.
    if (windFactor <= 22)
        return 1.55;
    return windFactor <= 30 ? 1.66 : 1.95;
}

} // namespace lorvane
