/*
 * Compares tie duties and leg loads with worked figures in kN. A Case describes one scaffold and
 * design by what differs from a common base, and calculate turns it into real records, runs the
 * main calculation and then the one for the case's kind, and returns the design with the figures.
 * Several tests divide or subtract two such results, which cancels the common part and leaves a
 * single factor to check. The last leg-load tests set up LegLoadCalculator directly where a lift
 * count or a calibration factor is wanted on its own.
 */
#include "calculations/ResultInternalCalculator/LegLoadCalculator.h"
#include "calculations/VelkChecker.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

using namespace lorvane;
using enum ScaffoldCladding;
using enum ScaffoldLift;
using enum TiePattern;
using Kind = IndependentAddonType;
using Duty = TieDutyClassification;

namespace {

constexpr auto Permeable = FacadePermeability::Permeable;

/// A 16 m general-purpose scaffold in a wind of 26, unless said otherwise.
struct Case
{
    // A tie duty or a leg load, depending on the test. Tests that compare two calculations leave
    // it out, and it is then 0. Designated initializers have to follow the order of these fields,
    // so moving a field breaks the cases that name it.
    double expected;
    // Left empty, the class is not checked.
    std::optional<Duty> tieClass;
    Kind kind = Kind::None;
    double windFactor = 26;
    double height = 16;
    ScaffoldLift lift = UpTo2mLift;
    ScaffoldBoards boards = ScaffoldBoards::Five;
    ScaffoldCladding cladding = Unclad;
    FacadePermeability facade = FacadePermeability::Impermeable;
    TubeMaterialType tube = TubeMaterialType::Steel4mm235;
    bool fan = false;
    bool brackets = false;
    double bay = 2.4;
    TiePattern pattern = TieA;
    bool topLiftTied = true;
    bool braced = true;
    std::optional<WindSiteSurroundings> offlineSite;
};

/// The main design's figures, and then those of the case's kind. A bridge carries three lifts.
DesignPtr calculate(const Case& c)
{
    const auto scaffold = scaffoldInWind();
    scaffold->height = c.height;
    scaffold->liftHeight = c.lift;
    scaffold->boards = c.boards;
    scaffold->cladding = c.cladding;
    scaffold->permeability = c.facade;
    scaffold->tubeMaterialType = c.tube;
    // Both bridges are always present, so a case can ask for either kind and the two lines that
    // set their lifts find an add-on to write to.
    std::vector addOns{AddOnTwoBayBridge::Key, AddOnThreeBayBridge::Key};
    if (c.fan)
        addOns.push_back(AddOnCantileverFan::Key);
    if (c.brackets)
        addOns.push_back(AddOnHopupBracket::Key);
    chooseAddOns(*scaffold, addOns);
    scaffold->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported = 3;
    scaffold->addOn<AddOnThreeBayBridge>()->maxNoOfLiftSupported = 3;
    // This replaces the whole wind record, so it has to come before the wind factor is written;
    // otherwise the factor would go to the record being dropped.
    if (c.offlineSite) {
        scaffold->windFactor = std::make_shared<OffLineWindMap>();
        scaffold->windFactor->siteWindShielding = *c.offlineSite;
    }
    scaffold->windFactor->windFactor = c.windFactor;

    auto design = std::make_shared<VelkDesignResult>();
    design->bayLength = c.bay;
    design->tiePattern = c.pattern;
    design->isTopLiftTied = c.topLiftTied;
    design->isLedgerBracingRequired = c.braced;
    // All the calls write to the same design, so a test reads the figures of c.kind at the end.
    // The main design has to be calculated first.
    VelkChecker::CalculateAll(*scaffold, {design});
    VelkChecker::CalculateTieDutyandFrequency(*scaffold, *design, c.kind);
    VelkChecker::CalculateLegLoad(*scaffold, *design, c.kind);
    return design;
}

} // namespace

// The base case of 1.883 kN serves as the unit for many rows, so a factor can be read straight
// from its expected value: an untied top lift costs 1.45 times as much, a permeable facade 4
// times. The height of 6.0000005 m must count as 6 m, since it lies within the comparison
// tolerance; at that height pattern D brings no increase, unlike at 16 m.
TEST(TieDuty, MatchesTheWorkedFigures)
{
    for (const Case& c : std::initializer_list<Case>{
             {.expected = 1.883, .tieClass = Duty::VeryLightDuty},
             {.expected = 1.852, .offlineSite = WindSiteSurroundings::Country},
             // Offline, a town or a wood shelters the site: at 16 m the town column gives 2.85.
             {.expected = 1.883 * 2.85 / 3.1, .offlineSite = WindSiteSurroundings::City},
             {.expected = 1.883 * 2.85 / 3.1, .offlineSite = WindSiteSurroundings::Woodland},
             {.expected = 2.869, .tieClass = Duty::LightDuty, .fan = true},
             {.expected = 2.255, .kind = Kind::LoadingBay},
             {.expected = 2.259, .kind = Kind::LadderAccess},
             {.expected = 1.883 * 1.45, .topLiftTied = false},
             {.expected = 1.883 * 4, .facade = Permeable},
             {.expected = 1.883 * 2.51 / 3.1, .height = 6.0000005, .pattern = TieD},
             {.expected = 3.106, .tieClass = Duty::LightDuty, .cladding = DebrisNetting, .bay = 2},
             {.expected = 5.522, .tieClass = Duty::StandardDutyClassA, .cladding = Sheeting, .bay = 2},
             {.expected = 9.167,
             .tieClass = Duty::HeavyDuty,
             .kind = Kind::LadderAccess,
             .cladding = Sheeting,
             .bay = 2},
             // The pressure goes with the square of the wind factor; a sheeted ladder tower's factor changes above 22
             // and above 30.
             {.expected = 5.522 * (22.0 / 26) * (22.0 / 26) * 1.55,
             .kind = Kind::LadderAccess,
             .windFactor = 22,
             .cladding = Sheeting,
             .bay = 2},
             {.expected = 5.522 * (30.0 / 26) * (30.0 / 26) * 1.66,
             .kind = Kind::LadderAccess,
             .windFactor = 30,
             .cladding = Sheeting,
             .bay = 2},
         }) {
        const DesignPtr design = calculate(c);
        // The worked figures have three decimals, and the products built from them carry that
        // rounding along.
        EXPECT_NEAR(design->tieDuty, c.expected, 0.002);
        if (c.tieClass) {
            EXPECT_EQ(design->tieDutyClassification.get(), *c.tieClass) << c.expected << " kN";
        }
    }
}

TEST(TieDuty, UncladFactorFollowsPatternBayAndTopLift)
{
    // Against pattern A with its top lift tied, at the same bay and lift, only the unclad factor differs.
    const auto relative = [](const Case& c) {
        // The base shares the lift and bay because these also change the area that a tie serves.
        // Without that the quotient would mix two effects.
        return calculate(c)->tieDuty / calculate({.lift = c.lift, .bay = c.bay})->tieDuty;
    };
    // At 1.8 m pattern D gives 1.4 / 1.2 = 1.167 times the duty of pattern A. An untied top lift
    // gives 1.45 at each bay, whatever the pattern A figure is, so there the quotient is 1.45 /
    // 1.2 = 1.208. With 3 m lifts neither makes a difference.
    for (auto [bay, patternA, patternD] : {std::tuple{2.0, 1.0, 1.3}, {1.8, 1.2, 1.4}, {1.5, 1.3, 1.5}}) {
        EXPECT_NEAR(relative({.bay = bay, .pattern = TieD}), patternD / patternA, 1e-9) << bay << " m";
        EXPECT_NEAR(relative({.bay = bay, .topLiftTied = false}), 1.45 / patternA, 1e-9) << bay << " m";
        EXPECT_NEAR(relative({.lift = UpTo3mLift, .bay = bay, .pattern = TieD, .topLiftTied = false}), 1, 1e-9)
            << bay << " m with 3 m lifts";
    }
}

TEST(TieDuty, PatternDAtTheLongestBayStillCarriesTheWind)
{
    // 1.883 x 1.3 = 2.448 kN: the bay of 2.4 m takes the same pattern D factor as one of 2 m.
    EXPECT_NEAR(calculate({.pattern = TieD})->tieDuty, 1.883 * 1.3, 0.001);
}

TEST(TieDuty, AboveHeavyDutyTheScaffoldGetsTwiceTheTiesButATowerDoesNot)
{
    // 5.522 kN times 4 for the permeable facade is 22.09 kN, above heavy duty. Twice the ties
    // bring it to 11.04 kN, which heavy duty covers.
    Case c{.cladding = Sheeting, .facade = Permeable, .bay = 2};
    const DesignPtr halved = calculate(c);
    EXPECT_NEAR(halved->tieDuty, 5.522 * 4 / 2, 0.002);
    EXPECT_EQ(halved->calculatedTieDuty.get(), halved->tieDuty.get());
    // The frequency falls as ties are added: a 2 m bay gives 16, and twice the ties make it 8.
    EXPECT_EQ(halved->tieFrequency.get(), 8);
    EXPECT_EQ(halved->tieDutyClassification.get(), TieDutyClassification::HeavyDuty);

    c.kind = Kind::LadderAccess;
    const DesignPtr tower = calculate(c);
    // For a tower the figure is not halved. The need for more ties shows in the class instead.
    EXPECT_EQ(tower->tieFrequency.get(), 16);
    EXPECT_EQ(tower->tieDutyClassification.get(), TieDutyClassification::ExtraTies);

    // The frequency is the bay times 8 with 2 m lifts, 2.4 x 8 = 19.2, and times 6 with 3 m lifts,
    // 1.8 x 6 = 10.8.
    EXPECT_DOUBLE_EQ(calculate({})->tieFrequency, 19.2);
    EXPECT_DOUBLE_EQ(calculate({.lift = UpTo3mLift, .bay = 1.8})->tieFrequency, 10.8);
}

// A bridge's leg carries half the main load and the load of the bridged lifts, which counts one
// and a half times beside a three-bay opening: 8.067 + 1.5 x 9.215 = 21.889 kN. A fan adds its
// full 20.362 - 16.133 = 4.229 kN on top, without halving.
TEST(LegLoad, MatchesTheWorkedFigures)
{
    for (const Case& c : std::initializer_list<Case>{
             {.expected = 16.133},
             {.expected = 15.004, .braced = false},
             {.expected = 15.128, .tube = TubeMaterialType::Steel3_2mm355},
             {.expected = 20.362, .kind = Kind::CantileverFan},
             {.expected = 16.779, .kind = Kind::HopupBracket},
             {.expected = 16.617, .kind = Kind::CantileverPlatform},
             {.expected = 23.927, .kind = Kind::LadderAccess},
             {.expected = 25.974, .kind = Kind::LoadingBay},
             {.expected = 16.133 / 2 + 9.215, .kind = Kind::TwoBayBridge},
             {.expected = 16.133 / 2 + 1.5 * 9.215, .kind = Kind::ThreeBayBridge},
             {.expected = 16.133 / 2 + 9.215 + (20.362 - 16.133), .kind = Kind::TwoBayBridge, .fan = true},
             // Hop-up brackets add 4 % to an unclad scaffold's leg load, over the bridged lifts too.
             {.expected = 16.133 / 2 + 9.215 * 1.04, .kind = Kind::TwoBayBridge, .brackets = true},
         })
        EXPECT_NEAR(calculate(c)->LegLoad, c.expected, 0.002);
}

TEST(LegLoad, BracketsAndACantileveredPlatformAddAShareThatFollowsTheCladding)
{
    for (auto [kind, cladding, factor] : {std::tuple{Kind::HopupBracket, Unclad, 1.04},
                                          {Kind::HopupBracket, BrickGuards, 1.04},
                                          {Kind::HopupBracket, DebrisNetting, 1.06},
                                          {Kind::HopupBracket, Sheeting, 1.16},
                                          {Kind::CantileverPlatform, Unclad, 1.03},
                                          {Kind::CantileverPlatform, BrickGuards, 1.03},
                                          {Kind::CantileverPlatform, DebrisNetting, 1.05},
                                          {Kind::CantileverPlatform, Sheeting, 1.15}}) {
        // The base has the same cladding, so the scaffold's own load cancels out and only the
        // share added by the kind is left. Brick guards count as unclad here, while netting and
        // sheeting have shares of their own.
        const double alone = calculate({.cladding = cladding})->LegLoad;
        EXPECT_NEAR(calculate({.kind = kind, .cladding = cladding})->LegLoad / alone, factor, 1e-9) << Name(cladding);
    }
}

TEST(LegLoad, OneBridgedLiftIsLoadedOnceNotOneAndAHalfTimes)
{
    LegLoadCalculator calculator(TubeMaterialType::Steel4mm235);
    calculator.scaffoldHeight = 16;
    calculator.noOfInsideBoard = 0;
    calculator.maxBayLength = 2.4;
    calculator.ledgerBracingRequired = true;
    // The argument is the number of lifts to count. At one lift the load from the working platform
    // must not be raised as it would be over several.
    calculator.DoIndependentLegLoadCalculation(1);
    EXPECT_NEAR(calculator.MaxUnfactoredLegLoad, 4.760, 0.001);
}

TEST(LegLoad, LiftsOfUpTo3mAreCountedEvery2Point5m)
{
    LegLoadCalculator calculator(TubeMaterialType::Steel4mm235);
    calculator.scaffoldHeight = 15;
    calculator.liftHeight = UpTo3mLift;
    // 15 m at 2.5 m a lift makes 6 lifts; at 3 m there would be only 5 and the two results would
    // differ.
    calculator.DoIndependentLegLoadCalculation(6);
    // The second call writes to the same field, so the first result is kept here.
    const double sixLifts = calculator.MaxUnfactoredLegLoad;
    calculator.DoIndependentLegLoadCalculation();
    EXPECT_DOUBLE_EQ(calculator.MaxUnfactoredLegLoad, sixLifts);
}

TEST(LegLoad, NettingOnAPermeableFacadeStillCarriesItsFan)
{
    // Subtracting the scaffold without a fan leaves the fan's own load, which a ratio of the two
    // totals would not show.
    const auto fanShare = [](ScaffoldCladding cladding) {
        return calculate({.kind = Kind::CantileverFan, .cladding = cladding, .facade = Permeable})->LegLoad
               - calculate({.cladding = cladding, .facade = Permeable})->LegLoad;
    };
    // The unclad fan load of 4.229 kN grows by 1.21 / 1.1 = 1.1 to 4.652 kN.
    EXPECT_NEAR(fanShare(DebrisNetting), (20.362 - 16.133) * 1.21 / 1.1, 0.002);
}

TEST(LegLoad, CalibrationFollowsEachCladdingsCurve)
{
    // For netting the factor falls with height, from 1.33 at 14 m to 1.225 at 18 m, so each height
    // tests another point of the curve. The last two rows take 50 m, where the factor is close to
    // 1.
    for (auto [cladding, lift, insideBoards, height, expected] : {std::tuple{DebrisNetting, UpTo2mLift, 0, 14, 1.33},
                                                                  {DebrisNetting, UpTo2mLift, 0, 16, 1.263},
                                                                  {DebrisNetting, UpTo2mLift, 0, 18, 1.225},
                                                                  {Sheeting, UpTo2mLift, 0, 16, 1.264},
                                                                  {Sheeting, UpTo2mLift, 0, 18, 1.224},
                                                                  {Sheeting, UpTo3mLift, 1, 12, 1.55},
                                                                  {Sheeting, UpTo3mLift, 1, 15, 1.496},
                                                                  {Unclad, UpTo2mLift, 2, 50, 1.03},
                                                                  {BrickGuards, UpTo3mLift, 2, 50, 1.02}}) {
        // A new calculator for each row keeps the settings of one case from reaching the next.
        LegLoadCalculator calculator(TubeMaterialType::Steel4mm235);
        calculator.cladding = cladding;
        calculator.permeability = Permeable;
        calculator.liftHeight = lift;
        calculator.noOfInsideBoard = insideBoards;
        calculator.scaffoldHeight = height;
        EXPECT_NEAR(calculator.Get3DModelCalibrationFactor(), expected, 1e-9) << Name(cladding) << ' ' << height;
    }
}
