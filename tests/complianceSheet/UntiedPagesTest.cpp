/*
 * Checks the text and pictures of the pages that six document generators produce. A test typically
 * changes fields of a fixture record, has a page helper generate a page from it, and compares the
 * result with a named typical page, a list of expected lines or a short passage. Changes persist
 * within a test, so later steps build on earlier ones, while GoogleTest gives each test a new
 * fixture. The expected loads and sizes are literal numbers, so a change in a calculation fails
 * here just as a change in wording does.
 */
#include "Images/SheetPictures.h"
#include "Pages.h"
#include "SafeHeightTable/TableFiles.h"
#include "complianceSheet/DataGenerators/BirdcageDocDataGenerator.h"
#include "complianceSheet/DataGenerators/ChimneyStackDocDataGenerator.h"
#include "complianceSheet/DataGenerators/FreeStandingTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LiftShaftTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PutlogDocDataGenerator.h"
#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

namespace lorvane {
namespace {

using enum ScaffoldUsage;
using enum StabilisationMethodType;
using enum TubeMaterialType;
using testing::ElementsAre;
using testing::ThrowsMessage;

// Each page helper constructs a new generator when it is called, so a page reflects its record at
// that moment. Set the fields before asking for the page.
class UntiedPages : public testing::Test
{
protected:
    SinglePage chimneyPage() const { return ChimneyStackDocDataGenerator(chimney).GenerateDocument(); }
    SinglePage birdcagePage() const { return BirdcageDocDataGenerator(birdcage).GenerateDocument(); }
    SinglePage shaftPage() const { return LiftShaftTowerDocDataGenerator(shaft).GenerateDocument(); }
    SinglePage interiorPage() const { return InteriorFreeStandingTowerDocDataGenerator(tower).GenerateDocument(); }
    SinglePage exteriorPage() const { return ExteriorFreeStandingTowerDocDataGenerator(tower).GenerateDocument(); }
    SinglePage putlogPage() const { return PutlogDocDataGenerator(putlog).GenerateDocument(); }

    // Declared first, so that it is constructed before the records and destroyed after them.
    ScriptedPlatform platform;
    ChimneyStackScaffolding chimney;
    BirdcageScaffold birdcage;
    LiftShaftTower shaft;
    // Feeds both interiorPage and exteriorPage, so a height or load set here reaches both pages.
    FreeStandingTower tower;
    PutlogScaffold putlog;
};

TEST_F(UntiedPages, TypicalPagesReadInFull)
{
    // The records are still as constructed. The names given here are the same ones that later
    // tests pass to newLines.
    expectTypical(chimneyPage(), "chimney-stack");
    expectTypical(birdcagePage(), "birdcage");
    expectTypical(shaftPage(), "lift-shaft-tower");
    expectTypical(interiorPage(), "interior-tower");
    expectTypical(exteriorPage(), "exterior-tower");
    expectTypical(putlogPage(), "putlog");
}

TEST_F(UntiedPages, NoPageClaimsTheSampleTablesThatItNeverRead)
{
    // If no sample tables were installed, the expectations below would hold without proving
    // anything, so the test stops here.
    ASSERT_TRUE(areSampleTablesInstalled());
    for (const SinglePage& page :
         {chimneyPage(), birdcagePage(), shaftPage(), interiorPage(), exteriorPage(), putlogPage()})
        EXPECT_FALSE(page.TitleAdditonalDescription) << page.Title;
}

TEST_F(UntiedPages, ThinTubesOpenTheCriteriaAndLightenTheLegs)
{
    // The element type is spelled out because a braced list of pointers to different classes has
    // no common type to deduce.
    for (Scaffold* scaffold : std::initializer_list<Scaffold*>{&chimney, &birdcage, &shaft, &tower, &putlog})
        scaffold->tubeMaterialType = Steel3_2mm355;

    // All six pages are generated before the first pass, but after the loop above has changed the
    // tubes. The first entry fixes the pair type for the rest. Interior and exterior share one
    // tower record and here also one load, 3.3 kN.
    for (const auto& [page, legLoad] : {std::pair{chimneyPage(), "2.83"},
                                        {birdcagePage(), "13.9"},
                                        {shaftPage(), "26.11"},
                                        {interiorPage(), "3.3"},
                                        {exteriorPage(), "3.3"},
                                        {putlogPage(), "8.9"}}) {
        // Matching the colon and line break as well proves that this criterion comes first in its
        // list, not merely that it appears somewhere.
        EXPECT_TRUE(mentions(page, ":\n✓ May be formed from high-tensile")) << page.Title;
        EXPECT_TRUE(mentions(page, QString("(for the client): %1 kN").arg(legLoad))) << page.Title;
    }
}

TEST_F(UntiedPages, ChimneyFollowsItsPlaceOnTheRoof)
{
    // The two locations differ in load as well as advice: 2.6 kN at the eaves against 3.2 kN at
    // the gable end, both with the default tubes.
    chimney.location = ChimneyLocationType::EavesChimney;
    EXPECT_THAT(newLines(chimneyPage(), "chimney-stack"),
                ElementsAre("✓ Leg load (for the client): 2.6 kN",
                            "✓ Two lifts may be used for chimneys at the eaves if required"));

    chimney.location = ChimneyLocationType::GableEnd;
    EXPECT_THAT(newLines(chimneyPage(), "chimney-stack"),
                ElementsAre("✓ Leg load (for the client): 3.2 kN",
                            "✓ The access scaffold should be tied to the gable wall more than 2.0 m below the verge to "
                            "minimise the height of the projecting tower"));
    EXPECT_EQ(pictureIn(chimneyPage().Images.at(0)), SheetPictures::chimney(chimney.location).name());

    // The location is still GableEnd, so thin tubes bring 3.2 kN down to 3.1 kN. At the eaves they
    // bring 2.6 kN down to 2.4 kN. The colon and semicolon in the passages pin the whole number.
    chimney.tubeMaterialType = Steel3_2mm355;
    EXPECT_TRUE(mentions(chimneyPage(), ": 3.1 kN;"));
    chimney.location = ChimneyLocationType::EavesChimney;
    EXPECT_TRUE(mentions(chimneyPage(), ": 2.4 kN;"));
}

TEST_F(UntiedPages, BirdcageFollowsHowItIsStabilised)
{
    // Pairs a method with the openings of the lines it should bring, in page order.
    struct Case
    {
        StabilisationMethodType method;
        QStringList openings;
    };
    // Shared by the three cases. The one-direction case appends a condition to it, because there
    // the transoms may or may not be butted.
    const QString heldTransoms = "✓ Principal transoms connected to standards with right-angle couplers. Band and "
                                 "plate couplers may be used at the top lift";
    for (const auto& [method, openings] : {
             Case{Tied,
                  {"Tied interior", "A tied birdcage", "# Ties", "✓ Tied at the top lift at alternate bays with 3.5 kN",
                   "✓ Tied at the top lift with push-pull ties", "✓ One bay braced", heldTransoms}},
             Case{SecurelyButted,
                  {"Butted interior", "A securely butted birdcage", "✓ Securely butted at the top lift",
                   "✓ One bay braced", heldTransoms}},
             Case{FreeStandingInOneDirection,
                  {"✓ The birdcage will be tied or butted in one direction only",
                   "✓ Maximum height no greater than four times the minimum base dimension in the free-standing "
                   "direction",
                   "✓ Braced in a continuous line to the full height of the scaffold at every frame in the "
                   "free-standing",
                   heldTransoms + " if the principal transoms are butted"}},
         }) {
        birdcage.stabilisationMethod = method;
        const SinglePage page = birdcagePage();
        const QStringList lines = newLines(page, "birdcage");
        // Both lists must have the same length and order, but a line needs only to start with its
        // opening. A new or dropped line therefore fails, while wording after the opening is not
        // compared.
        EXPECT_TRUE(std::ranges::equal(lines, openings, [](const auto& line, const auto& opening) {
            return line.startsWith(opening);
        })) << lines.join('\n');

        // True for Tied and SecurelyButted. EXPECT_NE then demands the opposite of the mention:
        // the height limit of four times the base appears only for the birdcage that is
        // free-standing in one direction.
        const bool isHeld = method != FreeStandingInOneDirection;
        EXPECT_NE(mentions(page, "four times"), isHeld);
        // The picture depends on two things, the perimeter boarding and whether the birdcage is
        // held, so both go into the expected name.
        EXPECT_EQ(pictureIn(page.Images.at(0)), SheetPictures::birdcage(birdcage.perimeterBoarding, isHeld).name());
    }
}

TEST_F(UntiedPages, BirdcageFollowsItsLoadAndBoarding)
{
    birdcage.usage = LightDuty;
    EXPECT_THAT(newLines(birdcagePage(), "birdcage"),
                ElementsAre("✓ Top lift loaded to a maximum of 1.5 kN/m²", "✓ Maximum bay length: 1.9 m",
                            "✓ Maximum bay width: 1.9 m (8 boards)"));

    // Replaces the light duty set above. The lower load, 0.75 instead of 1.5 kN/m², allows bays of
    // 2.1 m (9 boards) instead of 1.9 m (8 boards), and the perimeter boarding brings its own bay
    // width and transom lines.
    birdcage.usage = VeryLightDuty;
    birdcage.perimeterBoarding = PerimeterBoardingType::TopLiftAndPerimeterBoarded;
    EXPECT_THAT(
        newLines(birdcagePage(), "birdcage"),
        ElementsAre("✓ Top lift and one lift of perimeter bays loaded to a maximum of 0.75 kN/m²",
                    "✓ Maximum bay length: 2.1 m", "✓ Maximum bay width: 2.1 m (9 boards)",
                    "✓ Maximum perimeter bay width: 1.2 m (5 boards)",
                    "✓ Top lift boarded, with perimeter bays boarded at the lifts below to access any adjacent walls",
                    "✓ Board transoms connected with putlog couplers at 1.2 m spacing"));
    EXPECT_FALSE(mentions(birdcagePage(), "supplementary coupler"));
}

TEST_F(UntiedPages, BirdcageColumnsAreEvenedOnlyForThinTubesAtVeryLightDuty)
{
    // Runs through 4 × 2 × 2 = 16 combinations. Four of them, one per method, should have the
    // column break before the guard rails; the other twelve should not.
    for (const auto method : {Tied, SecurelyButted, FreeStanding, FreeStandingInOneDirection}) {
        for (const auto usage : {VeryLightDuty, LightDuty}) {
            for (const auto tube : {Steel4mm235, Steel3_2mm355}) {
                birdcage.stabilisationMethod = method;
                birdcage.usage = usage;
                birdcage.tubeMaterialType = tube;
                EXPECT_EQ(mentions(birdcagePage(), "-- second column\n✓ Double guard rails"),
                          usage == VeryLightDuty && tube == Steel3_2mm355)
                    << int(method) << int(usage) << int(tube);
            }
        }
    }
}

TEST_F(UntiedPages, SmallLiftShaftTowerNeedsNoLoadWarning)
{
    // Both dimensions are set because the page reports them separately, and the expected passage
    // also fixes length before width.
    shaft.length = 1.5;
    shaft.width = 1.2;
    EXPECT_TRUE(mentions(shaftPage(), "Maximum height: 50.0 m"));
    EXPECT_TRUE(mentions(shaftPage(), "✓ Maximum length: 1.5 m;\n✓ Maximum width: 1.2 m;"));
    EXPECT_FALSE(mentions(shaftPage(), "exceeds 20 kN"));
}

TEST_F(UntiedPages, FreeStandingTowersBaseFollowsItsHeightAndLoad)
{
    // The minimum base equals a third of the height on the exterior page, 8.0 / 3 = 2.67 m, and a
    // quarter on the interior page below, 8.0 / 4 = 2.0 m.
    tower.height = 8;
    EXPECT_THAT(newLines(exteriorPage(), "exterior-tower"),
                ElementsAre("✓ Maximum height: 8.0 m to the top lift",
                            "✓ Foundation design leg load (for the client): 9.9 kN",
                            "✓ Minimum width and length: 2.67 m",
                            "✓ At least two lifts should be boarded to prevent overturning or uplift due to the wind"));

    // The height stays at 8 from the step above, so the interior page shows changed height lines
    // along with the light duty ones.
    tower.workingLoad = LightDuty;
    EXPECT_THAT(newLines(interiorPage(), "interior-tower"),
                ElementsAre("✓ Maximum height: 8.0 m to the top lift", "✓ Light duty (load class 2): 1.5 kN/m²",
                            "✓ Foundation design leg load (for the client): 8.3 kN",
                            "✓ Minimum length and width: 2.0 m", "✓ Maximum length and width: 2.1 m"));

    // Both fields are overwritten, so nothing of the previous two steps remains in this page.
    tower.height = 6;
    tower.workingLoad = HeavyDuty;
    for (const char* text :
         {"Heavy duty (load class 3): 2.0 kN/m²", "Maximum width and length: 1.8 m", "Any number of lifts"})
        EXPECT_TRUE(mentions(exteriorPage(), text)) << text;
}

TEST_F(UntiedPages, HeavyDutyPutlogHasShorterBays)
{
    putlog.workingLoad = HeavyDuty;
    EXPECT_THAT(newLines(putlogPage(), "putlog"),
                ElementsAre("✓ One lift loaded, plus one lift 50% loaded, per facade to a maximum of: 3.0 kN/m²",
                            "✓ Foundation design leg load (for the client): 10.7 kN", "✓ Maximum bay length: 1.8 m",
                            "✓ Maximum putlog spacing: 0.9 m"));

    // Heavy duty still applies, so this is the thin-tube counterpart of the 10.7 kN above.
    putlog.tubeMaterialType = Steel3_2mm355;
    EXPECT_TRUE(mentions(putlogPage(), ": 10.4 kN."));
}

TEST_F(UntiedPages, InconsistentRecordsAreRefused)
{
    // The braces matter: with parentheses the statement would declare a local variable named
    // putlog and never pass the record. The mismatch compiles, so the constructor has to refuse it
    // at run time.
    EXPECT_THAT([&] { BirdcageDocDataGenerator{putlog}; },
                ThrowsMessage<std::logic_error>(
                    testing::StrEq("BirdcageDocDataGenerator should be constructed with a BirdcageScaffold")));

    // The lambda covers construction as well as generation, so the test does not say which of them
    // throws, only that the exception carries exactly this message.
    tower.workingLoad = GeneralPurpose;
    EXPECT_THAT([&] { interiorPage(); }, ThrowsMessage<std::logic_error>(testing::StrEq("Invalid ScaffoldUsage")));
}

} // namespace
} // namespace lorvane
