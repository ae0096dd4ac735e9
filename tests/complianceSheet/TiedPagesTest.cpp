/*
 * Checks the wording and pictures of compliance sheet pages for tied scaffolds and the structures
 * that go with them. A shared fixture holds a scaffold and a typical design made for it; a test
 * alters a few fields, has a document generator build a page from them, and compares the result
 * with expected text. Many checks look at just the lines that differ from the typical page, so an
 * expected list shows what one change of input brings about. Pages are built afresh on each call,
 * so fields must be set before the page is asked for.
 */
#include "Images/SheetPictures.h"
#include "Images/StandardIndependentImageHandler.h"
#include "Images/TiedTowerImageHandler.h"
#include "Pages.h"
#include "complianceSheet/DataGenerators/BridgeDocDataGenerator.h"
#include "complianceSheet/DataGenerators/CantileverProtectionFanDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LadderAccessTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LoadingBayDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PavementLiftDocDataGenerator.h"
#include "complianceSheet/DataGenerators/TiedTowerDocDataGenerator.h"
#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

namespace lorvane {
namespace {

using enum ScaffoldAddOnType;
using enum ScaffoldCladding;
using enum ScaffoldLift;
using testing::ElementsAre;

// Shared by the main page, the bridges and the attached towers. The 20 kN limit itself is
// exclusive, and the main page and the bridges differ on whether the load is rounded before it is
// compared.
constexpr auto HeavyLoadWarning = "! Special consideration may be required as the foundation design load exceeds 20 kN";

// Each test gets a new fixture from the test framework, so changes to the scaffold and design last
// for one test. Within a test they build up from one page to the next unless they are reset.
class TiedPages : public testing::Test
{
protected:
    // Replaces the whole set of add-ons instead of adding to it, so a second call forgets the
    // first and an empty list clears the set.
    void choose(std::initializer_list<ScaffoldAddOnType> types)
    {
        MainScaffoldAddOns addOns;
        for (const ScaffoldAddOnType type : types)
            addOns.emplace(type, MainScaffoldAddOn::create(type));
        scaffold.mainScaffoldAddOns = addOns;
    }

    // Sets the duty and its class together, because the pages print both and a duty changed alone
    // would keep the old class name. The separate calculatedTieDuty is left as it was, which the
    // fan tests rely on.
    void setTieDuty(double duty)
    {
        design->tieDuty = duty;
        design->tieDutyClassification = getTieDutyClassification(duty);
    }

    // Puts a whole new result in place, so neither the height nor the foot lift flag survives from
    // an earlier call.
    void doubleStandardsTo(double height, bool footLift)
    {
        design->doubleStandardDesRes = DoubleStandardDesResult{.height = height, .isFootLiftRequired = footLift};
    }

    SinglePage mainPage() const { return TiedIndependentDocDataGenerator(*design, scaffold).GenerateDocument(); }
    SinglePage fanPage() const { return CantileverProtectionFanDocDataGenerator(scaffold, *design).GenerateDocument(); }
    SinglePage ladderPage() const
    {
        return LadderAccessTowerDocDataGenerator(scaffold, {}, *design).GenerateDocument();
    }
    SinglePage bayPage() const { return LoadingBayDocDataGenerator(scaffold, {}, *design).GenerateDocument(); }

    // The tower generator takes a TiedTower, so the current scaffold answers are copied into a new
    // one on each call. Tests can therefore change the one scaffold and see the effect on both
    // main pages.
    SinglePage towerPage() const
    {
        TiedTower tower;
        scaffold.copyTo(tower);
        return TiedTowerDocDataGenerator(*design, tower).GenerateDocument();
    }

    // Generator and AddOn must belong together, since the add-on is handed straight to the
    // generator's constructor. The two wrappers below fix the pairs for two and three bays.
    template<typename Generator, typename AddOn>
    SinglePage bridgePage(int lifts) const
    {
        AddOn bridge;
        bridge.maxNoOfLiftSupported = lifts;
        return Generator(scaffold, bridge, *design).GenerateDocument();
    }

    SinglePage twoBayPage(int lifts = 8) const
    {
        return bridgePage<TwoBayBridgeDocDataGenerator, AddOnTwoBayBridge>(lifts);
    }
    SinglePage threeBayPage(int lifts = 8) const
    {
        return bridgePage<ThreeBayBridgeDocDataGenerator, AddOnThreeBayBridge>(lifts);
    }

    // The name selects the typical page to compare with, so it must match the page being built.
    QStringList newOnMainPage() const { return newLines(mainPage(), "tied-independent"); }
    QStringList newOnTowerPage() const { return newLines(towerPage(), "tied-tower"); }

    // Members are built in this order and destroyed in reverse, so the platform is in place before
    // the scaffold and design and outlives both.
    ScriptedPlatform platform;
    IndependentScaffold scaffold;
    // Needs scaffold to be declared above it. It runs once per test, while the scaffold still has
    // its defaults; a test that wants a matching design after a reset has to call typicalDesignFor
    // again.
    DesignPtr design = typicalDesignFor(scaffold);
};

TEST_F(TiedPages, TypicalPagesReadInFull)
{
    // Nothing in the fixture has been changed here, so these pages are the baseline for the later
    // tests that look at differences. The names given to newLines further down are among those
    // used here.
    expectTypical(mainPage(), "tied-independent");
    expectTypical(towerPage(), "tied-tower");
    expectTypical(PavementLiftDocDataGenerator(scaffold, {}).GenerateDocument(), "pavement-lift");
    expectTypical(fanPage(), "fan");
    expectTypical(twoBayPage(), "two-bay-bridge");
    expectTypical(threeBayPage(), "three-bay-bridge");
    expectTypical(ladderPage(), "ladder-access-tower");
    expectTypical(bayPage(), "loading-bay");
}

TEST_F(TiedPages, MainPagesCarryTheStampedDiagram)
{
    // The expected name comes from the image handler, given the same design, so this proves that
    // the page uses the handler's choice, not that the choice suits the scaffold.
    EXPECT_EQ(pictureIn(mainPage().Images.at(0)),
              StandardIndependentImageHandler(scaffold).getImageClass(*design, true)->name());
    EXPECT_EQ(pictureIn(towerPage().Images.at(0)),
              TiedTowerImageHandler(scaffold).getImageClass(*design, true)->name());
}

TEST_F(TiedPages, MainPageFollowsTheAnswers)
{
    // A height of 2 m is less than one 3 m lift, and the main page then prints 3.0 m to the top
    // lift. The fan page prints the plain 2.0 m for the same answers.
    scaffold.height = 2;
    scaffold.liftHeight = UpTo3mLift;
    scaffold.usage = ScaffoldUsage::HeavyDuty;
    scaffold.boards = ScaffoldBoards::FourPlusOne;
    scaffold.permeability = FacadePermeability::Permeable;
    scaffold.tubeMaterialType = TubeMaterialType::Steel3_2mm355;
    scaffold.windFactor->windFactor = 30.24;
    scaffold.windFactor->season = Season::Spring;

    // ElementsAre wants exactly these lines in this order, so an extra changed line fails the test
    // just as a lost one does.
    EXPECT_THAT(
        newOnMainPage(),
        ElementsAre(
            "A tied independent scaffold with 3.0 m maximum lift heights, unclad, assembled from tubes and fittings",
            "✓ Maximum height: 3.0 m to the top lift",
            "✓ One lift loaded, plus one lift 50% loaded, per façade to a maximum of: 3.0 kN/m²",
            "✓ Inside boards loaded to a maximum of 0.75 kN/m² at the working lift",
            "✓ Max. 3.0 m between tie lines (tied at every lift)",
            "Suitable for sites with a wind factor of 30.24 (extreme wind exposure), during spring or summer",
            "✓ May be formed from high-tensile galvanised steel tubes of 3.2 mm wall thickness and minimum 355 N/mm² "
            "design strength to BS EN 10219-1",
            "✓ 3 – 4 main boards and up to 1 inside board wide", "✓ Maximum lift height: 3.0 m",
            "✓ Maximum transom spacing: 0.9 m", "✓ Tied to a permeable façade (with significant openings)",
            "✓ Triple guard rails and toe boards at boarded lifts"));
}

TEST_F(TiedPages, MainPageFollowsTheDesign)
{
    // The page gives the horizontal distance between vertical tie lines as two bays for this
    // pattern: 2 x 1.8 m = 3.6 m.
    design->bayLength = 1.8;
    design->tiePattern = TiePattern::TieD;
    design->tieFrequency = 7.25;
    design->isTopLiftTied = true;
    design->isTieToOuterFace = false;
    design->StructuralTransomUsedAt = StrcturalTransomType::LedgerBracedNode;
    // Prints as 20.0 kN yet still brings the warning, so the main page compares the unrounded load
    // with 20.
    design->LegLoad = 20.004;
    setTieDuty(12.5);
    // Heights print in whole metres, rounded up, but a small excess is dropped: 7.05 gives 7 m,
    // while 7.15 below gives 8 m.
    doubleStandardsTo(7.05, true);

    EXPECT_THAT(newOnMainPage(),
                ElementsAre("! Double standards are required (see below)", "! A foot lift is required",
                            "✓ Combined foundation leg load (for the client): 20.0 kN", HeavyLoadWarning,
                            "✓ 1 x 12.5 kN (greater than heavy duty) tie per 7.3 m². Additional ties are required to "
                            "reduce the tie duty pro-rata",
                            "✓ Max. 2.0 m between tie lines (tied at every lift)",
                            "✓ Max. 3.6 m horizontal distance between vertical tie lines",
                            "✓ Tied at the top lift at ledger-braced standards", "✓ Maximum bay length: 1.8 m",
                            "✓ Tied in accordance with Velk:13 chapter 07. Tie tubes may be connected only to the "
                            "inner face of the scaffold",
                            "✓ Structural transoms at ledger-braced frames at every lift, except where a tie to the "
                            "outer face is provided",
                            "✓ Double standards are required to a height of 7 m"));

    // Exactly 20 kN must not warn. The new double standard result also clears the foot lift, so
    // its line has to go.
    design->LegLoad = 20;
    doubleStandardsTo(7.15, false);
    EXPECT_FALSE(mentions(mainPage(), "exceeds 20 kN"));
    EXPECT_FALSE(mentions(mainPage(), "foot lift"));
    EXPECT_TRUE(mentions(mainPage(), "to a height of 8 m."));
}

TEST_F(TiedPages, CladdingShowsOnTheMainPageAndTheLadderTower)
{
    // The first two texts are looked for on the main page and the last on the ladder tower page.
    // For brick guards the ladder tower has the refusal of sheeting and netting, the same
    // treatment as an unclad tower.
    struct Case
    {
        ScaffoldCladding cladding;
        const char* description;
        const char* criterion;
        const char* ladderTower;
    };
    for (const auto& [cladding, description, criterion, ladderTower] : {
             Case{BrickGuards, ", clad with brick guards, ", "Wire or plastic brick guards may be provided;",
                  "× May not be clad with sheeting or debris-netting;"},
             Case{DebrisNetting, ", clad with permeable debris-netting, ",
                  "clad with high permeability debris-netting;",
                  "✓ May be clad with high-permeability debris-netting;"},
             Case{Sheeting, ", clad with sheeting, ", "fully or partially clad with sheeting;",
                  "✓ May be clad with sheeting;"},
         }) {
        // Names the case in any failure message, since the checks below share the same source
        // lines for each cladding.
        SCOPED_TRACE(description);
        scaffold.cladding = cladding;
        EXPECT_TRUE(mentions(mainPage(), description));
        EXPECT_TRUE(mentions(mainPage(), criterion));
        // The phrase about triple at the top has to be there for brick guards and netting and gone
        // for sheeting, so one comparison covers both directions.
        EXPECT_EQ(mentions(mainPage(), "(triple permitted at top)"), cladding != Sheeting);
        EXPECT_TRUE(mentions(ladderPage(), ladderTower));
    }
}

TEST_F(TiedPages, TieClassesAreNamed)
{
    // The first pair sets the element type for the list. It has to start with 0.0, because a plain
    // 0 would make the pairs hold int and cut 2.7 down to 2. A duty of zero has no class name, so
    // its brackets print empty.
    for (auto [duty, words] : {std::pair{0.0, "0.0 kN ()"},
                               {2.7, "2.7 kN (very light duty)"},
                               {6.1, "6.1 kN (standard duty)"},
                               {9.1, "9.1 kN (standard duty class B)"},
                               {12.2, "12.2 kN (heavy duty)"}}) {
        setTieDuty(duty);
        EXPECT_THAT(newOnMainPage(), ElementsAre(QString("✓ 1 x %1 tie per 16.0 m²").arg(words)));
    }
}

TEST_F(TiedPages, RakersAreOfferedOnlyForALowBareLightlyTiedScaffold)
{
    // Each entry breaks one condition for rakers and leaves the others met, so a failure points to
    // a single rule. A height of 6 m and a duty of 2 kN pass, while 8 m and 3 kN do not.
    const std::vector<std::function<void()>> objections{
        [&] { scaffold.height = 8; },
        [&] { scaffold.liftHeight = UpTo3mLift; },
        [&] { scaffold.cladding = BrickGuards; },
        [&] { scaffold.permeability = FacadePermeability::Permeable; },
        [&] { setTieDuty(3); },
    };
    for (const auto& object : objections) {
        // Undoes the previous objection. Without the reset, an earlier change would go on ruling
        // out rakers and hide whether the next one does so by itself.
        IndependentScaffold().copyTo(scaffold);
        design = typicalDesignFor(scaffold);
        scaffold.height = 6;
        // Must follow the new design above, which would otherwise replace this duty with the
        // typical one.
        setTieDuty(2);
        // Proves that rakers are offered before the objection is made, so their absence afterwards
        // is due to that objection.
        EXPECT_TRUE(mentions(mainPage(), "m² (rakers may alternatively be provided at the second lift);"));
        object();
        // Prints the index of the failing entry by pointer subtraction. This works because the
        // loop variable is a reference into the vector; a copy would have an unrelated address.
        EXPECT_FALSE(mentions(mainPage(), "rakers")) << &object - objections.data();
    }
}

TEST_F(TiedPages, TransomUnitsMayDoWithoutLedgerBracing)
{
    constexpr auto Units = "✓ Velk compliant prefabricated structural transom units will be provided at every "
                           "standard-to-ledger intersection";
    constexpr auto Omitted = "✓ Ledger bracing may be omitted from this scaffold erected with prefabricated structural "
                             "transom units to the maximum safe height specified";
    // Matches just the end of the description, because the main page and the tower page begin
    // theirs differently.
    const auto description = testing::Property(
        &QString::toStdString,
        testing::EndsWith("from tubes, fittings and Velk compliant prefabricated structural transom units"));

    // With prefabricated units the main page has the Units line and no line about structural
    // transoms at ledger-braced frames, though the same StructuralTransomUsedAt value brings one
    // for the fixture's default transom type.
    scaffold.transomType = TransomType::Prefabricated;
    design->StructuralTransomUsedAt = StrcturalTransomType::LedgerBracedNode;
    EXPECT_THAT(newOnMainPage(), ElementsAre("Independent scaffold with transom units", description,
                                             "! Ledger bracing must be provided", Units));

    design->isLedgerBracingRequired = false;
    design->isTopLiftTied = true;
    design->StructuralTransomUsedAt = StrcturalTransomType::EveryNode;
    // IsSupersetOf ignores order and allows other changed lines, so this looks for just the two
    // lines that the new settings bring.
    EXPECT_THAT(newOnMainPage(), testing::IsSupersetOf({Omitted, "✓ Tied at the top lift at alternate standards"}));
    // The tower speaks of both standards where the main page says alternate ones, and it adds a
    // line on butting transoms even though prefabricated units are chosen.
    EXPECT_THAT(newOnTowerPage(), ElementsAre("Tied tower with transom units", description,
                                              "✓ Tied at the top lift at both standards", Units, Omitted,
                                              "✓ Structural butting transoms at every ledger-to-standard intersection, "
                                              "except where a tie to the outer face is provided"));
}

TEST_F(TiedPages, AddOnsAreListedAndThoseWithLegLoadsAreWarnedOf)
{
    const QString permitted = "The following features are permitted in accordance with a Velk compliance sheet: ";
    constexpr auto Warning =
        "! This scaffold includes add-ons with additional leg loads stated on their Velk compliance sheets";

    // Pavement lift and fan go into the permitted list, in an order that differs from this one.
    // Hop-up brackets and the cantilevered platform get lines of their own on the main page and
    // add nothing to the tower page. None of the four brings the leg load warning.
    choose({CantileverFan, PavementLift, HopUpBracketPlatform, CantileverPlatform});
    EXPECT_THAT(
        newOnMainPage(),
        ElementsAre(
            "✓ Hop-up brackets may be used, with one hop-up platform offset no more than 0.5 m above or below the lift",
            "✓ One single-lift inner cantilevered platform may be used, no more than 5 boards wide supported by raking "
            "tubes",
            permitted + "pavement lift; cantilevered fan"));
    EXPECT_THAT(newOnTowerPage(), ElementsAre('"' + permitted + '"', "✓ Pavement lift", "✓ Cantilevered fan"));
    // Each feature alone must still bring the heading, and the other feature must not be listed.
    for (auto [type, listed] : {std::pair{PavementLift, "✓ Pavement lift"}, {CantileverFan, "✓ Cantilevered fan"}}) {
        choose({type});
        EXPECT_THAT(newOnTowerPage(), ElementsAre('"' + permitted + '"', listed));
    }

    choose({TwoBayBridge});
    EXPECT_THAT(newOnMainPage(), ElementsAre(Warning, permitted + "two-bay bridge"));
    choose({ThreeBayBridge});
    EXPECT_THAT(newOnMainPage(), ElementsAre(Warning, permitted + "three-bay bridge"));

    // Clears the bridge first, so that the warning expected below can come from the attached
    // towers alone.
    choose({});
    scaffold.attachedTowerScaffolds =
        AttachedTowerScaffolds{{LadderAccessTower::Key, std::make_shared<LadderAccessTower>()},
                               {LoadingBayTower::Key, std::make_shared<LoadingBayTower>()}};
    EXPECT_THAT(newOnMainPage(), ElementsAre(Warning, permitted + "loading bay; ladder tower"));
}

TEST_F(TiedPages, TowerWithWeakerTiesAsksForMoreOfThem)
{
    // The page asks for more ties when the area per tie falls below what it takes as normal. Here
    // 12.2 m² is below the typical 16 m² for 2 m lifts.
    setTieDuty(6.1);
    design->tieFrequency = 12.2;
    EXPECT_TRUE(mentions(towerPage(), "✓ Tied at the end standards with 6.1 kN (standard duty) ties;\n"
                                      "! Additional ties are required: provide 1 tie per 12.2 m²;\n"));

    struct Case
    {
        ScaffoldLift lift;
        double frequency;
        bool needsMore;
    };
    // The limit depends on the lift height: 12 m² is enough with 3 m lifts but 11.9 is not. The
    // value just under 16 must pass, so that a tiny floating-point error does not ask for extra
    // ties.
    for (auto [lift, frequency, needsMore] :
         {Case{UpTo2mLift, 15.9999999, false}, {UpTo3mLift, 12, false}, {UpTo3mLift, 11.9, true}}) {
        scaffold.liftHeight = lift;
        design->tieFrequency = frequency;
        EXPECT_EQ(mentions(towerPage(), "Additional ties"), needsMore) << frequency;
    }
}

TEST_F(TiedPages, PavementLiftFollowsItsStabilisation)
{
    using enum PavementLiftStabilisation;
    for (auto [stabilisation, line] : {
             std::pair{TiedPavLift, "✓ Pavement lift stabilised with ties at alternate (ledger-braced) standards"},
             {TiesSecondLiftOfRedHeight,
              "✓ The second lift tied at alternate (ledger-braced) standards no more than 4.0 m from the ground"},
         }) {
        // A new add-on for each pass; the scaffold stays typical, so the stabilisation is the sole
        // cause of the changed line.
        AddOnPavementLift lift;
        lift.stablilisationType = stabilisation;
        const SinglePage page = PavementLiftDocDataGenerator(scaffold, lift).GenerateDocument();
        EXPECT_THAT(newLines(page, "pavement-lift"), ElementsAre(line));
        EXPECT_EQ(pictureIn(page.Images.at(0)), SheetPictures::pavementLift(stabilisation).name());
    }
}

TEST_F(TiedPages, FanKeepsTheCalculatedDutyAndThePlainHeight)
{
    // The two duties are made to differ to show which one the fan page reads: it prints the
    // calculated 8.0 kN with the class for 8, not the 6.1 kN set below.
    design->calculatedTieDuty = 8;
    setTieDuty(6.1);
    scaffold.height = 2;
    scaffold.liftHeight = UpTo3mLift;

    EXPECT_TRUE(mentions(fanPage(), "standards with 8.0 kN (standard duty class B) ties."));
    EXPECT_TRUE(mentions(fanPage(), "a maximum height of 2.0 m to the top lift"));
}

TEST_F(TiedPages, FanAsksForTheTiesThatMakeUpForAHalvedDuty)
{
    design->bayLength = 2;
    design->calculatedTieDuty = 8;
    setTieDuty(6.1);
    // Lowering the duty from 8 to 6.1 kN shrinks the area per tie from 16 to 12.2 m². The fan page
    // keeps the full 8 kN, so it has to undo this: 12.2 x 8 / 6.1 = 16 m², and no extra ties are
    // needed.
    design->tieFrequency = 6.1 / 8 * 16;
    EXPECT_FALSE(mentions(fanPage(), "Additional ties")) << "lowered by the user, but the page keeps the full duty";

    // Half of 12.2 is 6.1 m², and 6.1 x 8 / 6.1 = 8, so the page asks for 1 tie per 8.0 m².
    design->tieFrequency = design->tieFrequency / 2;
    EXPECT_TRUE(mentions(fanPage(), "Additional ties are required: provide 1 tie per 8.0 m²."));
}

TEST_F(TiedPages, BridgeBeamsFollowTheLiftsCarried)
{
    struct Case
    {
        int lifts;
        ScaffoldBoards boards;
        int beams;
        bool needsStrongCouplers;
    };
    using enum ScaffoldBoards;
    // The boards matter as much as the lifts: nine lifts at five plus two boards need two beams,
    // while ten lifts at five plus one need one. Stronger couplers do not follow the beam count
    // either, as eight lifts need them with a single beam.
    for (auto [lifts, boards, beams, needsStrongCouplers] : {Case{6, FivePlusTwo, 1, false},
                                                             {8, FivePlusTwo, 1, true},
                                                             {9, FivePlusTwo, 2, true},
                                                             {10, FivePlusOne, 1, false},
                                                             {20, Five, 2, false},
                                                             {24, Five, 3, false}}) {
        SCOPED_TRACE(lifts);
        scaffold.boards = boards;
        const SinglePage page = threeBayPage(lifts);
        EXPECT_EQ(pictureIn(page.Images.at(0)), SheetPictures::bridge(3, beams, false).name());
        // Comparing with the beam count also checks that the wording for the other counts stays
        // off the page.
        EXPECT_EQ(mentions(page, "bridged lift and at the lift immediately above;"), beams == 2);
        EXPECT_EQ(mentions(page, "bridged lift and at the two lifts immediately above;"), beams == 3);
        EXPECT_EQ(mentions(page, "to the height of the uppermost beams."), beams > 1);
        // The picture marker is part of the text searched for, so the coupler line has to come
        // directly after the picture.
        EXPECT_EQ(mentions(page, "(picture)\nInner beams fixed with EN 74 Class B couplers"), needsStrongCouplers);
        // The line about inner beams belongs to the three-bay bridge, so the two-bay page must
        // lack it for the same lifts and boards.
        EXPECT_FALSE(mentions(twoBayPage(lifts), "Inner beams"));
    }
}

TEST_F(TiedPages, BridgeJudgesItsLegLoadAsPrinted)
{
    // Checks text and picture from one page, so the two cannot disagree about doubling. The load
    // is overwritten by each call, but double standards set between calls stay in force.
    const auto expectAt = [&](double legLoad, bool doubled, const QStringList& lines) {
        design->LegLoad = legLoad;
        const SinglePage page = twoBayPage();
        EXPECT_EQ(newLines(page, "two-bay-bridge"), lines);
        EXPECT_EQ(pictureIn(page.Images.at(0)), SheetPictures::bridge(2, 1, doubled).name());
    };
    // Prints as 20.0 and brings no warning, unlike on the main page, because the bridge compares
    // the rounded figure.
    expectAt(20.004, false, {"✓ Foundation design leg load (for the client): 20.0 kN"});
    expectAt(22.004, false, {"✓ Foundation design leg load (for the client): 22.0 kN", HeavyLoadWarning});
    // The limit for doubling is 22 kN after rounding to two decimals: 22.004 becomes 22.0 and
    // passes, while 22.006 becomes 22.01 and needs doubled standards.
    expectAt(22.006, true,
             {"✓ Combined foundation leg load (for the client): 22.01 kN", HeavyLoadWarning,
              "✓ The standards adjacent to the opening must be doubled"});
    // Double standards in the design are enough for the combined wording and the doubled picture,
    // even at 18 kN. The line saying that the standards must be doubled stays away, as the load is
    // within the limit.
    doubleStandardsTo(6, false);
    expectAt(18, true, {"✓ Combined foundation leg load (for the client): 18.0 kN"});
}

TEST_F(TiedPages, AttachedTowersStateTheirDoubleStandardsAndTopTies)
{
    doubleStandardsTo(6.2, true);
    design->LegLoad = 20.01;
    design->isTopLiftTied = true;
    design->tiePattern = TiePattern::TieD;

    // One list serves both pages, so the ladder tower and the loading bay must word these points
    // alike and in the same order.
    const QStringList lines{
        "! Double standards are required (see below)",
        "! A foot lift is required",
        "✓ Combined foundation leg load (for the client): 20.01 kN",
        HeavyLoadWarning,
        "✓ Maximum 2.0 m between tie lines (tied at every lift)",
        "✓ The top lift should be tied",
        "✓ Double standards are required to a height of 7 m",
    };
    EXPECT_EQ(newLines(ladderPage(), "ladder-access-tower"), lines);
    EXPECT_EQ(newLines(bayPage(), "loading-bay"), lines);
    EXPECT_EQ(
        pictureIn(ladderPage().Images.at(0)),
        SheetPictures::ladderAccessTower(UpTo2mLift, SheetPictures::Standards::DoubleWithFootLift, Unclad).name());
    // The loading bay picture is chosen by a single flag, while the ladder tower's also depends on
    // lift height, foot lift and cladding.
    EXPECT_EQ(pictureIn(bayPage().Images.at(0)), SheetPictures::loadingBay(true).name());
}

TEST_F(TiedPages, LadderTowerPictureFollowsTheLiftsTheStandardsAndTheCladding)
{
    struct Case
    {
        ScaffoldLift lift;
        // Empty means no double standards; assigning it to the design below also clears the result
        // left by the previous case.
        std::optional<DoubleStandardDesResult> doubled;
        ScaffoldCladding cladding;
        const char* picture;
    };
    // Both results have the same height, so the foot lift flag alone accounts for the difference
    // in picture name.
    const DoubleStandardDesResult withoutFootLift{.height = 6};
    const DoubleStandardDesResult withFootLift{.height = 6, .isFootLiftRequired = true};
    for (const auto& [lift, doubled, cladding, picture] : {
             // Brick guards share the unclad picture, and 2 m lifts add nothing to the name,
             // whereas 3 m lifts add a suffix at the end.
             Case{UpTo2mLift, std::nullopt, BrickGuards, "LadderAccessTower_Unclad_Image"},
             Case{UpTo2mLift, withoutFootLift, DebrisNetting, "LadderAccessTower_Netted_DoubleStd_Image"},
             Case{UpTo2mLift, withFootLift, Unclad, "LadderAccessTower_Unclad_DoubleStd_FootLift_Image"},
             Case{UpTo3mLift, std::nullopt, Sheeting, "LadderAccessTower_Sheeted_3m_Image"},
             Case{UpTo3mLift, withFootLift, Sheeting, "LadderAccessTower_Sheeted_DoubleStd_FootLift_3m_Image"},
         }) {
        scaffold.liftHeight = lift;
        scaffold.cladding = cladding;
        design->doubleStandardDesRes = doubled;
        // The names are written out here instead of being asked of SheetPictures, so this test
        // also fixes how a name is put together.
        EXPECT_EQ(pictureIn(ladderPage().Images.at(0)), QString("SheetPictures/") + picture);
    }
}

TEST_F(TiedPages, AttachedTowersRunOnWhereNoTieIsStrongEnough)
{
    setTieDuty(12.5);
    // Both pages are built before the first pass, so the duty must be set above the loop.
    for (const SinglePage& page : {ladderPage(), bayPage()}) {
        // The demand for more ties follows in the same line, after a full stop, because 12.5 kN is
        // beyond the heavy duty class. The title printed on failure tells which page was wrong.
        EXPECT_TRUE(mentions(page, "✓ Tied at the end standards with 12.5 kN (greater than heavy duty) ties. "
                                   "Additional ties are required to reduce the tie duty pro-rata;\n"))
            << page.Title;
    }
}

TEST_F(TiedPages, LadderTowerTakesTheScaffoldsLiftsButALoadingBayKeepsItsOwn)
{
    // The ladder tower must follow this change in its tie lines, lift height and guard rails. The
    // loading bay still states 2.0 m, and its one changed line says what a higher main scaffold
    // lift requires.
    scaffold.liftHeight = UpTo3mLift;

    EXPECT_THAT(newLines(ladderPage(), "ladder-access-tower"),
                ElementsAre("✓ Maximum 3.0 m between tie lines (tied at every lift)", "✓ Maximum lift height: 3.0 m",
                            "✓ Triple guard rails and toe boards at boarded lifts"));
    EXPECT_THAT(newLines(bayPage(), "loading-bay"),
                ElementsAre("✓ Maximum lift height 2.0 m: (structural lifts are required if the main scaffold lift "
                            "height exceeds 2.0 m)"));
}

} // namespace
} // namespace lorvane
