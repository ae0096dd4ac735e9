/*
 * Finds the greatest load in one standard by simple statics and then corrects it with fitted
 * factors. The dead and imposed loads are worked out separately for the outer and the inner leg,
 * scaled by one calibration factor, and the heavier leg is reduced if the scaffold has no ledger
 * bracing. The hop-up and platform calculations rerun the independent one and multiply its result.
 * The two tower calculations skip the calibration and the reduction, and apply a factor of their
 * own. Each calculation leaves its answer in MaxUnfactoredLegLoad, overwriting the one before.
 */
#include "calculations/ResultInternalCalculator/LegLoadCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lorvane {

using enum ScaffoldCladding;

namespace {

constexpr double D_t = 0.0483; // Tube diameter.
constexpr double W_b = 0.225;  // Board width.
constexpr double T_b = 0.038;  // Board thickness: the toe board stands on the platform.
constexpr double P_1 = 0.25;   // Boards, kN/m².
constexpr double F_f = 0.09;   // Fittings per lift, kN.
// Taken off at both ends, so in a lift of 2 m the brace rises only 2 - 0.6 = 1.4 m.
constexpr double E_lb = 0.3;   // From a ledger brace's end to its node.

constexpr double InsideBoardLoad = 0.75; // kN/m²

/// A factor for none, one and two inside boards.
double byInsideBoards(int insideBoards, const std::array<double, 3>& factors)
{
    // A count outside 0 to 2 throws std::out_of_range; a negative one does too, as the cast makes
    // it huge.
    return factors.at(static_cast<size_t>(insideBoards));
}

struct ByCladding
{
    double unclad;
    double netting;
    double sheeting;

    double of(ScaffoldCladding cladding) const
    {
        // Whatever isClad rejects takes the unclad figure. Of the rest, everything but sheeting
        // counts as netting.
        if (!isClad(cladding))
            return unclad;
        return cladding == Sheeting ? sheeting : netting;
    }
};

constexpr ByCladding HopupBracketFactor{.unclad = 1.04, .netting = 1.06, .sheeting = 1.16};
constexpr ByCladding CantileverPlatformFactor{.unclad = 1.03, .netting = 1.05, .sheeting = 1.15};

// The calibration curves, before the inside boards are allowed for. Their pieces do not quite meet; that is intended.

double nettingBase(double height, bool shortLifts)
{
    // Flat up to 9 m, then 0.0135 less for each metre until the floor of 1: at 20 m it is 1.42 -
    // 0.0135 * 11 = 1.2715.
    if (!shortLifts)
        return height <= 9 ? 1.42 : std::max(1.42 - 0.0135 * (height - 9), 1.0);
    if (height <= 12)
        return 1.42;
    if (height < 16)
        return 1.42 - 0.045 * (height - 12);
    // Exactly 16 m has a value of its own, above the 1.24 that the pieces on both sides tend to.
    // The comparison is exact, so a height just over 16 m takes the last piece.
    return height == 16 ? 1.263 : std::max(1.24 - 0.0075 * (height - 16), 1.0);
}

double sheetingBase(double height, bool shortLifts)
{
    if (height <= (shortLifts ? 12 : 9))
        return 1.42;
    if (shortLifts)
        return height <= 16 ? 1.424 - 0.04 * (height - 12) : std::max(1.26 - 0.006 * (height - 12), 1.0);
    // At 18 m this gives 1.33, and just above it 1.36 - 0.007 * 3 = 1.339, so the curve steps up
    // slightly there.
    return height <= 18 ? 1.42 - 0.01 * (height - 9) : std::max(1.36 - 0.007 * (height - 15), 1.0);
}

} // namespace

void LegLoadCalculator::DoIndependentLegLoadCalculation(Lifts lifts)
{
    const Legs loads = calibratedLoads(lifts);
    // Either leg can govern: inside boards move weight from the outer leg to the inner one.
    MaxUnfactoredLegLoad = ReduceUnbracedLegLoad(std::max(loads.outer, loads.inner), noOfInsideBoard);
}

void LegLoadCalculator::DoCantileverFanLegLoadCalculation(Lifts lifts)
{
    constexpr double FanWidth = 1.4;
    const double bay = maxBayLength;
    // For a 2 m bay the boards weigh 0.25 * 2 * 1.4 = 0.7 kN and the debris 2.1 kN, with 8.9 m of
    // tube besides.
    const double boards = P_1 * bay * FanWidth;
    const double tubes = P_t * (2.5 * FanWidth + 2 * bay + FanWidth);
    const double fittings = 6 * 0.01;
    const double debris = 0.75 * bay * FanWidth;
    const double fanLoad = boards + tubes + fittings + debris;

    const Legs loads = calibratedLoads(lifts);
    // The fan hangs on the outer leg alone. Its load is added after the calibration and has its
    // own factor, so it must not go through calibratedLoads as well.
    MaxUnfactoredLegLoad =
        ReduceUnbracedLegLoad(std::max(loads.outer + fanLoad * fanFactor(), loads.inner), noOfInsideBoard);
}

void LegLoadCalculator::DoHopupBracketLegLoadCalculation(Lifts lifts)
{
    // This must come first, since it sets the value that is then multiplied. It also keeps
    // repeated calls from compounding the factor.
    DoIndependentLegLoadCalculation(lifts);
    MaxUnfactoredLegLoad *= HopupBracketFactor.of(cladding);
}

void LegLoadCalculator::DoCantileverPlatformLegLoadCalculation()
{
    DoIndependentLegLoadCalculation();
    MaxUnfactoredLegLoad *= CantileverPlatformFactor.of(cladding);
}

void LegLoadCalculator::DoLadderAccessTowerLegLoadCalculation(Lifts lifts)
{
    constexpr double PeopleLoad = 1; // kN/m²
    // Must be set before towerOuterLoad runs, because the ladder tower's tube length includes it.
    W_tower = 1.215;
    const double landings = liftsInHeight();
    // Every landing has boards, but people count on five at most. A 20 m scaffold with 2 m lifts
    // has 10 landings, which makes 0.25 * 10 + 1 * 5 = 7.5 kN/m² on half the tower's area.
    const double tower = maxBayLength * 0.5 * W_tower * (P_1 * landings + PeopleLoad * std::min(landings, 5.0));
    MaxUnfactoredLegLoad = 1.15 * (towerOuterLoad(IndependentAddonType::LadderAccess, lifts) + tower);
}

void LegLoadCalculator::DoLoadingBayTowerLegLoadCalculation(Lifts lifts)
{
    constexpr double PalletLoad = 10; // kN/m²
    W_tower = 1.115;
    const double tower = maxBayLength * 0.5 * W_tower * (P_1 + PalletLoad);
    // 1.1 up to 8 m, falling to 1 at 18 m; a 12 m scaffold takes 1.06.
    const double factor = std::clamp(1.1 - 0.01 * (scaffoldHeight - 8), 1.0, 1.1);
    MaxUnfactoredLegLoad = factor * (towerOuterLoad(IndependentAddonType::LoadingBay, lifts) + tower);
}

// Adds up the weight that one lift puts on each leg and multiplies it by the number of lifts.
LegLoadCalculator::Legs LegLoadCalculator::AxialForceFromDeadLoad_Calculation(IndependentAddonType kind,
                                                                              Lifts lifts) const
{
    const double b = maxBayLength;
    const double h = metres(liftHeight);
    const double w = mainWidth();
    const double wi = insideWidth();
    const double ledgerBrace = std::hypot(w, h - 2 * E_lb);
    const double braces = 0.5 * ledgerBrace + std::hypot(b, h) / 6;

    const auto outerTubes = [&] {
        switch (kind) {
        case IndependentAddonType::LadderAccess: return h + 2 * b + w + W_tower;
        case IndependentAddonType::LoadingBay: return h + 2 * b + w + braces;
        default: return h + 3 * b + 1.5 * w + braces;
        }
    };
    const double toeBoard = kind == IndependentAddonType::LadderAccess ? 0 : P_1 * b * W_b;
    const double innerTubes = h + b + 1.5 * w + 2 * wi + 0.5 * ledgerBrace;

    // The inside boards overhang the inner standard, so they lever weight off the outer one.
    const double outerBoards = b * 0.5 * P_1 * (w - wi * wi / w);
    // The two legs' shares add up to the full width, w + wi. With five main and two inside boards,
    // 1.115 m and 0.522 m, the outer leg takes 0.435 m and the inner one 1.202 m.
    const double innerBoards = b * P_1 * (0.5 * w + wi + 0.5 * wi * wi / w);

    // Tests whether a count was given, not its value, so a given 0 means no lifts rather than the
    // scaffold's own number.
    const double n = lifts ? *lifts : liftsInHeight();
    return {.outer = n * (outerBoards + toeBoard + P_t * outerTubes() + F_f),
            .inner = n * (innerBoards + P_t * innerTubes + F_f)};
}

LegLoadCalculator::Legs LegLoadCalculator::AxialForceImposedLoad_Calculation(Lifts lifts) const
{
    // An empty count is not equal to 1, so a scaffold counted from its height has one and a half
    // loaded lifts.
    const double loadedLifts = lifts == 1 ? 1 : 1.5;
    const double w = mainWidth();
    const double wi = insideWidth();
    const double mainShare = 0.5 * workingLoad * w;
    // Taken off the outer leg and added to the inner one, so the total stays the same. The inside
    // boards carry their own fixed load, whatever the working load is.
    const double leverage = 0.5 * InsideBoardLoad * wi * wi / w;
    return {.outer = loadedLifts * maxBayLength * (mainShare - leverage),
            .inner = loadedLifts * maxBayLength * (mainShare + wi * InsideBoardLoad + leverage)};
}

LegLoadCalculator::Legs LegLoadCalculator::calibratedLoads(Lifts lifts) const
{
    const Legs dead = AxialForceFromDeadLoad_Calculation(IndependentAddonType::None, lifts);
    const Legs imposed = AxialForceImposedLoad_Calculation(lifts);
    const double calibration = Get3DModelCalibrationFactor();
    return {.outer = (dead.outer + imposed.outer) * calibration, .inner = (dead.inner + imposed.inner) * calibration};
}

/// What the scaffold itself puts on the standard that it shares with a tower.
double LegLoadCalculator::towerOuterLoad(IndependentAddonType tower, Lifts lifts) const
{
    return AxialForceFromDeadLoad_Calculation(tower, {}).outer + AxialForceImposedLoad_Calculation(lifts).outer;
}

double LegLoadCalculator::ReduceUnbracedLegLoad(double load, int insideBoards) const
{
    return ledgerBracingRequired ? load : load * byInsideBoards(insideBoards, {0.93, 0.9, 0.8});
}

double LegLoadCalculator::fanFactor() const
{
    // Sheeting is tested before permeability, so its factors are the same on both kinds of façade.
    if (cladding == Sheeting)
        return byInsideBoards(noOfInsideBoard, {1.2, 1.25, 1.3});
    // Netting has no factors of its own on a permeable façade, and takes these.
    if (permeability == FacadePermeability::Permeable)
        return byInsideBoards(noOfInsideBoard, {1.21, 1.287, 1.375});
    return byInsideBoards(noOfInsideBoard, {1.1, 1.17, 1.25});
}

double LegLoadCalculator::Get3DModelCalibrationFactor() const
{
    if (!isClad(cladding))
        return uncladCalibration();
    return cladding == DebrisNetting ? nettingCalibration() : sheetingCalibration();
}

double LegLoadCalculator::uncladCalibration() const
{
    const bool permeable = permeability == FacadePermeability::Permeable;
    if (hasShortLifts()) {
        // Has a floor but no ceiling: a 6 m scaffold gets 1.41 + 0.037 = 1.447. At 30 m the base
        // is 1.003, and two inside boards would bring it to 0.943 but for the floor of 1 in the
        // list below.
        const double base = std::max(1.41 - 0.0185 * (scaffoldHeight - 8), 1.0);
        return permeable ? byInsideBoards(noOfInsideBoard, {1.04 * base, 1.1 * base, std::max(0.988 * base, 1.03)})
                         : byInsideBoards(noOfInsideBoard, {base, 1.05 * base, std::max(0.94 * base, 1.0)});
    }
    const double base = std::max(1.42 - 0.0177 * (scaffoldHeight - 9), 1.0);
    return permeable ? byInsideBoards(noOfInsideBoard, {1.03 * base, 1.065 * base, std::max(0.97 * base, 1.02)})
                     : byInsideBoards(noOfInsideBoard, {base, 1.09 * base, std::max(0.95 * base, 1.0)});
}

double LegLoadCalculator::nettingCalibration() const
{
    const double base = nettingBase(scaffoldHeight, hasShortLifts());
    const double withOne = (!hasShortLifts() && scaffoldHeight <= 15 ? 1.09 : 1.06) * base;
    return byInsideBoards(noOfInsideBoard, {base, withOne, std::max(0.95 * base, 1.0)});
}

double LegLoadCalculator::sheetingCalibration() const
{
    const double base = sheetingBase(scaffoldHeight, hasShortLifts());
    // With long lifts this is a fixed figure that does not follow the base curve. At 12 m it is
    // 1.55, and just above that height 1.1 * 1.39 = 1.529 takes over.
    const double lowWithOne = hasShortLifts() ? 1.08 * base : 1.55;
    const double highWithOne = (hasShortLifts() ? 1.12 : 1.1) * base;
    return byInsideBoards(noOfInsideBoard,
                          {base, scaffoldHeight <= 12 ? lowWithOne : highWithOne, std::max(0.96 * base, 1.0)});
}

/// Lifts of "up to 3 m" may be lower, and so more: they are counted at 2.5 m.
double LegLoadCalculator::liftsInHeight() const
{
    // A part of a lift counts as a whole one: 7 m makes 4 short lifts or 3 long ones.
    return std::ceil(scaffoldHeight / (hasShortLifts() ? 2 : 2.5));
}

double LegLoadCalculator::mainWidth() const
{
    return noOfMainBoard * W_b + T_b - D_t;
}

double LegLoadCalculator::insideWidth() const
{
    // Zero without inside boards, so that every leverage term drops out; the tube allowance must
    // not remain on its own.
    return noOfInsideBoard > 0 ? noOfInsideBoard * W_b + 1.5 * D_t : 0;
}

} // namespace lorvane
