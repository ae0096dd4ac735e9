/*
 * Runs the design search against small safe-height tables that each test fills for itself. A test
 * adjusts the fixture's scaffold, files rows through add(), then reads the outcome through found()
 * for the whole list or first() for the details of the first design. Both helpers search afresh on
 * the scaffold as it then stands, so a test can add a row or change a setting between two checks
 * and compare the answers. The tower tests take another route: FindDesignResultWithAddOn fits one
 * add-on to a main design that the test supplies.
 */
#include "Utilities/VelkMath.h"
#include "calculations/VelkResult.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

using namespace lorvane;
using enum SafeHeightLookupType;
using enum TiePattern;
using enum TieType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Fan = ScaffoldAddOnType::CantileverFan;
constexpr auto Brackets = ScaffoldAddOnType::HopUpBracketPlatform;

// Only departures get a word: a text that ends at the bay stands for a design with ledger bracing
// on single standards. So "TieA ThroughTie 2.4" also asserts that neither suffix applies.
QString describe(const VelkDesignResult& design)
{
    return Name(design.tiePattern) + ' ' + Name(design.tieType) + ' ' + VelkMath::round(design.bayLength)
           + (design.isLedgerBracingRequired ? "" : " unbraced") + (design.hasDoubleStandards() ? " double" : "");
}

/// A 16 m scaffold in a wind of 26: single standards need 16 m in the table, and double ones 16 / 1.75, so 10 m.
class Search : public testing::Test
{
protected:
    // Passes on the scaffold as it is at the call. Rows from earlier calls stay in force, which
    // lets a test add a better row and search again. A row gives pattern, bay and height; where it
    // names no tie, the expected designs come out with a through tie.
    void add(SafeHeightLookupType kind, std::initializer_list<HandMadeTables::Row> rows)
    {
        tables.add(kind, *scaffold, rows);
    }

    // Checks neither for a null result nor for an empty list, so use it only where a design must
    // exist. Each call is a new search.
    DesignPtr first() { return VelkResult::findDesigns(scaffold)->designResults->at(0); }

    // Keeps two outcomes apart: a null result becomes "no result", while a result without designs
    // gives an empty list. The texts follow the order of designResults, which ElementsAre then
    // checks too.
    QStringList found()
    {
        const auto result = VelkResult::findDesigns(scaffold);
        if (!result)
            return {"no result"};
        QStringList texts;
        for (const DesignPtr& design : result->designResults.get())
            texts << describe(*design);
        return texts;
    }

    HandMadeTables tables;
    std::shared_ptr<IndependentScaffold> scaffold = scaffoldInWind();
};

} // namespace

TEST_F(Search, AtEqualBaysTheDesignThatIsLeastWorkStandsAlone)
{
    // Every row reaches 16 m, and four of the five share the 2.4 m bay. The spare height of the 20
    // m rows counts for nothing, so the choice falls to pattern A tied to the rear only.
    add(Independent_TubeAndFitting, {{TieA, 2.4, 16},
                                     {TieD, 2.4, 20},
                                     {TieA, 2.4, 16, TiesToRearOnly},
                                     {TieA, 2.0, 20, TiesToRearOnly},
                                     {TieD, 2.4, 20, TiesToRearOnly}});
    EXPECT_THAT(found(), ElementsAre("TieA TiesToRearOnly 2.4"));
    EXPECT_NEAR(first()->tieDuty, 1.883, 0.001);
    EXPECT_NEAR(first()->LegLoad, 16.133, 0.001);
    // GetAllResults lists a candidate for each of the five rows; findDesigns thins the same tables
    // down to one.
    EXPECT_EQ(VelkResult::GetAllResults(scaffold, false)->designResults->size(), 5U);
}

TEST_F(Search, MoreWorkIsOfferedOnlyForALongerBay)
{
    // Through ties reach 2.4 m where rear ties reach 2.0 m, so both kinds are offered. Pattern D
    // with through ties adds nothing to the 2.4 m of pattern A, and the rear-tied 1.8 m falls
    // behind 2.0 m, so those two rows drop out.
    add(Independent_TubeAndFitting,
        {{TieA, 2.4, 16}, {TieD, 2.4, 16}, {TieA, 1.8, 16, TiesToRearOnly}, {TieD, 2.0, 16, TiesToRearOnly}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.4", "TieD TiesToRearOnly 2.0"));
}

TEST_F(Search, InsideBoardsNeedVTies)
{
    scaffold->boards = ScaffoldBoards::FourPlusOne;
    // The through-tie row has the longest bay but is no candidate once there is an inside board.
    // The other two tie at 2.0 m, so the one with structural transoms is not offered.
    add(Independent_TubeAndFitting,
        {{TieA, 2.4, 16}, {TieA, 2.0, 16, VTie}, {TieD, 2.0, 16, VTieAndStructuralTransom}});
    EXPECT_THAT(found(), ElementsAre("TieA VTie 2.0"));
}

TEST_F(Search, StructuralTransomsUnderNettingMustEarnALongerBay)
{
    scaffold->cladding = ScaffoldCladding::DebrisNetting;
    add(Independent_TubeAndFitting, {{TieA, 2.0, 16}, {TieA, 2.0, 16, ThroughTieAndStructuralTransom}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0"));
    // Raises the bay with structural transoms from 2.0 m to 2.4 m. The plain through tie stays in
    // the list, and stays first.
    add(Independent_TubeAndFitting, {{TieA, 2.4, 16, ThroughTieAndStructuralTransom}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0", "TieA ThroughTie StruTran 2.4"));
}

TEST_F(Search, LedgerBracingOfTransomUnitsMustEarnALongerBay)
{
    scaffold->transomType = TransomType::Prefabricated;
    // Unbraced and braced units have separate tables, and the search reads both. At 2.0 m in each,
    // only the unbraced design is offered; a braced bay of 2.4 m then joins it without replacing
    // it.
    add(Independent_UnbracedClavix, {{TieA, 2.0, 16}});
    add(Independent_BracedClavix, {{TieA, 2.0, 16}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0 unbraced"));
    add(Independent_BracedClavix, {{TieA, 2.4, 16}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0 unbraced", "TieA ThroughTie 2.4"));
}

TEST_F(Search, DoubleStandardsAreOfferedUntilSingleOnesManagePatternA)
{
    // No row reaches 16 m on single standards. Doubled, 9 m gives 9 x 1.75 = 15.75 m, which is too
    // low, so pattern A loses its 2.4 m bay; 10 m gives 17.5 m, the first number expected of
    // first() below.
    add(Independent_TubeAndFitting, {{TieA, 2.4, 9}, {TieA, 2.0, 10}, {TieD, 2.4, 10}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0 double", "TieD ThroughTie 2.4 double"));
    EXPECT_EQ(first()->doubleStandardDesRes.get(), (DoubleStandardDesResult{17.5, 8, true}));

    // A single-standard design replaces the double one of its own pattern even at a shorter bay,
    // here 1.8 m for 2.4 m. Pattern A keeps its double standards until it has a 16 m row as well.
    add(Independent_TubeAndFitting, {{TieD, 1.8, 16}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0 double", "TieD ThroughTie 1.8"));

    add(Independent_TubeAndFitting, {{TieA, 1.5, 16}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 1.5", "TieD ThroughTie 1.8"));
}

TEST_F(Search, SheetingIsSearchedAsTubeAndFitting)
{
    scaffold->cladding = ScaffoldCladding::Sheeting;
    // The rear-only row has the longer bay, yet under sheeting the through tie at 2.0 m is the
    // only design expected.
    add(Independent_TubeAndFitting, {{TieA, 2.0, 16}, {TieA, 2.4, 16, TiesToRearOnly}});
    scaffold->transomType = TransomType::Prefabricated;
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0"));
    // Reading the tables of another transom type must not show on the caller's scaffold.
    EXPECT_EQ(scaffold->transomType.get(), TransomType::Prefabricated);
}

TEST_F(Search, ASheetedScaffoldOfTransomUnitsTakesTheHeightsOfItsOwnAddOnTables)
{
    scaffold->cladding = ScaffoldCladding::Sheeting;
    chooseAddOns(*scaffold, {Fan, Brackets});
    add(Independent_TubeAndFitting, {{TieA, 2.4, 30}});
    add(CantileverFan_TubeAndFitting, {{TieA, 2.4, 20}});
    add(HopupBracket_TubeAndFitting, {{TieA, 2.4, 24}});
    scaffold->transomType = TransomType::Prefabricated;
    // The design itself comes from the tube-and-fitting tables. With two add-ons its height is
    // then taken from the tables for the scaffold's own transoms, so this 17 m wins over the 20 m
    // of the fan's other table.
    add(CantileverFan_BracedClavix, {{TieA, 2.4, 17}});

    const DesignPtr design = first();
    EXPECT_EQ(design->safeHeight.get(), 17);
    EXPECT_EQ(design->safeHeightLookUpTable.get(), CantileverFan_BracedClavix);
}

TEST_F(Search, WithOneAddOnTheHeightOfTheTableThatGaveTheDesignStands)
{
    // A sheeted scaffold is searched in the tube-and-fitting tables, the fan's too, whatever its transoms.
    scaffold->cladding = ScaffoldCladding::Sheeting;
    chooseAddOns(*scaffold, {Fan});
    add(Independent_TubeAndFitting, {{TieA, 2.4, 30}});
    add(CantileverFan_TubeAndFitting, {{TieA, 2.4, 20}});
    scaffold->transomType = TransomType::Prefabricated;
    // A height of 10 m would show at once if this table were read. With a single add-on it is not,
    // and the 20 m that gave the design remains.
    add(CantileverFan_BracedClavix, {{TieA, 2.4, 10}});

    ASSERT_THAT(found(), ElementsAre("TieA ThroughTie 2.4"));
    EXPECT_EQ(first()->safeHeight.get(), 20);
}

TEST_F(Search, LightLoadClassesCountOnlyForLowShelteredScaffolds)
{
    using Change = void (*)(TiedFacadeScaffold&);
    // The first case sits on the wind limit of 30 and keeps the light class; each of the others
    // breaks one condition. The last number in the rows below is the load class, so a bay of 2.4 m
    // shows that class 2 was used and 1.5 m that class 3 was.
    for (auto [change, keepsItsClass] : std::initializer_list<std::pair<Change, bool>>{
             {[](TiedFacadeScaffold& s) { s.windFactor->windFactor = 30; }, true},
             {[](TiedFacadeScaffold& s) { s.windFactor->windFactor = 31; }, false},
             {[](TiedFacadeScaffold& s) { s.height = 12; }, false},
             {[](TiedFacadeScaffold& s) { s.permeability = FacadePermeability::Permeable; }, false},
             {[](TiedFacadeScaffold& s) { s.boards = ScaffoldBoards::FivePlusTwo; }, false},
             {[](TiedFacadeScaffold& s) { s.cladding = ScaffoldCladding::Sheeting; }, false}}) {
        scaffold = scaffoldInWind();
        scaffold->height = 10;
        scaffold->usage = ScaffoldUsage::LightDuty;
        change(*scaffold);
        // Five plus two boards is the case with inside boards, where rows with through ties would
        // not be found.
        const TieType tie = insideBoards(scaffold->boards) > 0 ? VTie : ThroughTie;
        add(Independent_TubeAndFitting, {{TieA, 2.4, 20, tie, 2}, {TieA, 1.5, 20, tie, 3}});
        EXPECT_EQ(first()->bayLength.get(), keepsItsClass ? 2.4 : 1.5);
    }
}

TEST_F(Search, NothingIsFoundBeyondTheTablesOrWithoutAWindRecord)
{
    // The 50 m height rules out height as the cause of failure, leaving only the wind: 40 is still
    // covered, 40.05 is not.
    add(Independent_TubeAndFitting, {{TieA, 2.4, 50}});
    scaffold->windFactor->windFactor = 40;
    EXPECT_TRUE(VelkResult::isDesignAvailable(scaffold));
    scaffold->windFactor->windFactor = 40.05;
    EXPECT_THAT(found(), IsEmpty());
    scaffold->windFactor = nullptr;
    EXPECT_THAT(found(), IsEmpty());
    // A scaffold that is not an independent one gives a null result, unlike the empty list of the
    // two checks above.
    EXPECT_EQ(VelkResult::findDesigns(std::make_shared<Scaffold>()), nullptr);
}

TEST_F(Search, AHeightShortByLessThanTheToleranceIsReached)
{
    add(Independent_TubeAndFitting, {{TieA, 2.4, 16}});
    // The excess of 0.9 millionths of a metre is forgiven; the 2 millionths below are not, and the
    // 16 m row then serves only when doubled.
    scaffold->height = 16.0000009;
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.4"));
    scaffold->height = 16.000002;
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.4 double"));
}

TEST_F(Search, AnAddOnsTableReplacesTheDesignOrDropsIt)
{
    chooseAddOns(*scaffold, {Fan});
    // The main table alone would give a design, but the fan's table has no rows yet, so the whole
    // result is null.
    add(Independent_TubeAndFitting, {{TieA, 1.8, 16}});
    EXPECT_THAT(found(), ElementsAre("no result"));

    // The 2.4 m row is passed over, being longer than the main design's 1.8 m. Double standards
    // are tried next, from 2.0 m: 10 x 1.75 = 17.5 m is enough. The 1.5 m row added later needs no
    // doubling and so takes over.
    add(CantileverFan_TubeAndFitting, {{TieA, 2.4, 16}, {TieA, 2.0, 10}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.0 double"));

    add(CantileverFan_TubeAndFitting, {{TieA, 1.5, 16}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 1.5"));
}

TEST_F(Search, PatternDOnDoubleStandardsIsNotOfferedBesidePatternAOnSingleOnes)
{
    chooseAddOns(*scaffold, {Fan});
    add(Independent_TubeAndFitting, {{TieA, 2.4, 30}, {TieD, 2.4, 30}});
    // Pattern D could stand at 2.0 m, since 10 x 1.75 = 17.5 m, but only on double standards,
    // while pattern A manages 2.4 m on single ones.
    add(CantileverFan_TubeAndFitting, {{TieA, 2.4, 16}, {TieD, 2.0, 10}});
    EXPECT_THAT(found(), ElementsAre("TieA ThroughTie 2.4"));
}

TEST_F(Search, SeveralAddOnsGiveTheLowestHeightAndTheLargestLegLoad)
{
    chooseAddOns(*scaffold, {Fan, Brackets});
    add(Independent_TubeAndFitting, {{TieA, 2.4, 30}});
    add(CantileverFan_TubeAndFitting, {{TieA, 2.4, 18}});
    add(HopupBracket_TubeAndFitting, {{TieA, 2.4, 24}});

    const DesignPtr design = first();
    EXPECT_EQ(design->safeHeight.get(), 18);
    EXPECT_EQ(design->safeHeightLookUpTable.get(), CantileverFan_TubeAndFitting);
    EXPECT_NEAR(design->LegLoad, 20.362, 0.001);
    EXPECT_NEAR(design->tieDuty, 2.869, 0.001);
}

TEST_F(Search, ADesignThatAnEarlierAddOnCannotReachIsNotOffered)
{
    // The fan passes at 1.5 m. The brackets then need double standards, and start again from 2.0 m.
    chooseAddOns(*scaffold, {Fan, Brackets});
    for (const auto transom : {TransomType::TubeAndfitting, TransomType::Prefabricated}) {
        const bool tubes = transom == TransomType::TubeAndfitting;
        scaffold->transomType = transom;
        add(tubes ? Independent_TubeAndFitting : Independent_BracedClavix, {{TieA, 2.4, 30}});
        add(tubes ? HopupBracket_TubeAndFitting : HopupBracket_BracedClavix, {{TieA, 2.0, 12}});
        // On transom units the fan's 2.0 m row holds when doubled, 10 x 1.75 = 17.5 m, so the
        // design stands for both add-ons. The tube row of 9 m does not, and no design is left.
        add(tubes ? CantileverFan_TubeAndFitting : CantileverFan_BracedClavix,
            {{TieA, 1.5, 16}, {TieA, 2.0, tubes ? 9 : 10}});
    }

    // The loop ended on transom units, so these checks are for them. The safe height is the
    // lowest, the fan's 10 m, whereas the doubled height comes from the brackets: 12 x 1.75 = 21
    // m.
    EXPECT_EQ(first()->safeHeight.get(), 10);
    EXPECT_EQ(first()->doubleStandardDesRes.get(), (DoubleStandardDesResult{21, 8, true}));

    scaffold->transomType = TransomType::TubeAndfitting;
    EXPECT_THAT(found(), ElementsAre("no result")) << "9 m doubled is 15.75 m";
}

TEST_F(Search, ATowerTriesBothPatternsOnSingleStandardsBeforeDoubleOnes)
{
    // Searches on a clone whose transoms and lifts differ from those the rows were filed for, so a
    // hit shows that the tower does not depend on them.
    const auto tower = [&](IndependentAddonType kind) {
        VelkDesignResult main;
        main.bayLength = 1.8;
        main.tiePattern = TieD;
        main.tieType = TiesToRearOnly;
        const auto built = scaffold->clone();
        built->transomType = TransomType::Prefabricated;
        built->liftHeight = ScaffoldLift::UpTo3mLift;
        const DesignPtr design = VelkResult::FindDesignResultWithAddOn(*built, main, kind);
        return design ? describe(*design) : "none";
    };

    // Height is ample, but a tower may not have a longer bay than the 1.8 m of the main design.
    add(LoadingBay, {{TieD, 2.0, 30}});
    EXPECT_EQ(tower(IndependentAddonType::LoadingBay), "none");
    add(LoadingBay, {{TieD, 1.8, 10}});
    EXPECT_EQ(tower(IndependentAddonType::LoadingBay), "TieD ThroughTie 1.8 double");
    add(LoadingBay, {{TieA, 1.8, 16}});
    EXPECT_EQ(tower(IndependentAddonType::LoadingBay), "TieA ThroughTie 1.8");
    // The main design's own pattern D comes first on single standards, even though pattern A would
    // allow the longer 1.8 m bay.
    add(LoadingBay, {{TieD, 1.5, 16}});
    EXPECT_EQ(tower(IndependentAddonType::LoadingBay), "TieD ThroughTie 1.5");

    add(LadderTower, {{TieD, 1.5, 16}});
    EXPECT_EQ(tower(IndependentAddonType::LadderAccess), "none") << "unlike a loading bay, it keeps the 3 m lifts";
    // A bridge is not a tower: the main design comes back with its own rear ties and without
    // bracing.
    EXPECT_EQ(tower(IndependentAddonType::TwoBayBridge), "TieD TiesToRearOnly 1.8 unbraced");
}

TEST_F(Search, ATowerIsTiedForItsInsideBoardsOrItsNetting)
{
    using enum ScaffoldCladding;
    using enum ScaffoldBoards;
    for (auto [cladding, boards, expected] : {std::tuple{Unclad, Five, ThroughTie},
                                              {DebrisNetting, Five, ThroughTieAndStructuralTransom},
                                              {Unclad, FivePlusOne, VTieAndStructuralTransom},
                                              {DebrisNetting, FourPlusOne, VTieAndStructuralTransom},
                                              {Sheeting, FivePlusTwo, VTieAndStructuralTransom}}) {
        SCOPED_TRACE(testing::Message() << Name(cladding) << " with " << insideBoards(boards) << " inside boards");
        scaffold->cladding = cladding;
        scaffold->boards = boards;
        // All four ties get the same bay and height, so the expected tie can only come from the
        // cladding and the boards. Inside boards decide first, as the netted case with one inside
        // board shows.
        for (const TieType tie : {ThroughTie, ThroughTieAndStructuralTransom, VTie, VTieAndStructuralTransom})
            add(LadderTower, {{TieA, 2.4, 16, tie}});

        VelkDesignResult main;
        main.bayLength = 2.4;
        main.tieType = TiesToRearOnly;
        const DesignPtr tower =
            VelkResult::FindDesignResultWithAddOn(*scaffold, main, IndependentAddonType::LadderAccess);
        ASSERT_TRUE(tower);
        EXPECT_EQ(tower->tieType.get(), expected);
    }
}

TEST_F(Search, ACopyOfTheResultSharesNoDesign)
{
    add(Independent_TubeAndFitting, {{TieA, 2.4, 16}});
    const auto result = VelkResult::findDesigns(scaffold);
    // Makes two members of the result point at one design. In the copy they must be separate
    // objects, so the change to its critical design reaches neither the copy's own list nor the
    // source.
    result->criticalResult = result->designResults->front();

    const auto copy = result->clone();
    copy->criticalResult->bayLength = 1;
    copy->designCriteria->height = 2;

    EXPECT_EQ(copy->designResults->front()->bayLength.get(), 2.4);
    EXPECT_EQ(result->criticalResult->bayLength.get(), 2.4);
    EXPECT_EQ(scaffold->height.get(), 16);
}
