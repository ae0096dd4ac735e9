/*
 * Tests the tile screens one at a time, without a window or a real navigator. LoneScreen builds a
 * view from a context that names itself as the navigator, so a click on a tile ends in its
 * pushView, which notes the next screen and the data handed on. Tests then compare that data with
 * the record they passed in, which the view shares, to see what was stored and whether a copy was
 * made. Rebuilding the view from the same context stands for coming back to a screen, and shows
 * which choices are remembered.
 */
#include "calculations/VelkResult.h"
#include "complianceSheet/Data/Book.h"
#include "components/Tile.h"
#include "harness/ScriptedPlatform.h"
#include "model/BirdcageScaffold.h"
#include "model/ChimneyStackScaffolding.h"
#include "model/FreeStandingTower.h"
#include "model/PutlogScaffold.h"
#include "support/Testing.h"
#include "views/ScreenTable.h"

using namespace lorvane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

/// One screen on its own, with a navigator that only notes where it is sent.
class LoneScreen : public Navigator
{
public:
    // The context refers to this object as its navigator and is used again for each rebuild, so a
    // LoneScreen has to stay where it was built.
    LoneScreen(ViewType type, ViewData data) : _context{*this, type, std::make_shared<ViewData>(std::move(data))}
    {
        rebuild();
    }

    /// As on coming back to it.
    void rebuild()
    {
        // Clears the destination so that one noted earlier can't pass for the result of the next
        // tap. The data handed on is kept.
        next.reset();
        // The old view is deleted once the new one exists, so tiles fetched before a rebuild must
        // not be used after it.
        view = createView(_context);
    }

    QList<Tile*> tiles() const
    {
        QList<Tile*> all = view->findChildren<Tile*>();
        // The view is never shown here, so isVisible() would be false for every tile. isHidden()
        // is true only for those that were hidden explicitly.
        all.removeIf([](const Tile* tile) { return tile->isHidden(); });
        return all;
    }

    QStringList members(bool onlyMarked = false) const
    {
        QStringList names;
        for (const Tile* tile : tiles()) {
            if (!onlyMarked || tile->isChecked())
                names << tile->answer().toString();
        }
        return names;
    }

    QStringList marked() const { return members(true); }
    // The member must be among the tiles that are not hidden, as an unknown name would give the
    // index -1. The tiles are looked up at each call, because a choice can hide some of them or
    // bring them back.
    void choose(const QString& member) const { tiles().at(members().indexOf(member))->click(); }

    void pushView(ViewType type, ViewData data) override
    {
        next = type;
        handedOn = std::move(data);
    }
    // These screens may only push another one, so any other kind of navigation fails the test.
    void replaceView(ViewType /*type*/, ViewData /*data*/) override { ADD_FAILURE(); }
    void popView() override { ADD_FAILURE(); }
    void popToFirstView() override { ADD_FAILURE(); }

    std::unique_ptr<View> view;
    std::optional<ViewType> next;
    ViewData handedOn;

private:
    ScreenContext _context;
};

class TileScreens : public testing::Test
{
protected:
    /// Taps every tile, and expects its value in the screen's record and in the one handed on.
    template<typename Record, typename Read>
    static void expectQuestion(ViewType type, const QStringList& members, bool handsOnCopy, Read read)
    {
        const auto record = std::make_shared<Record>();
        // The question about stabilising a pavement lift writes to that add-on, which a new tower
        // lacks. The branch is chosen at compile time, so the other record types need no such
        // field.
        if constexpr (std::is_same_v<Record, TiedTower>)
            record->mainScaffoldAddOns = {{AddOnPavementLift::Key, std::make_shared<AddOnPavementLift>()}};
        LoneScreen screen(type, record);
        SCOPED_TRACE(screen.view->title());
        // Order doesn't matter, but a missing or an additional tile fails.
        EXPECT_THAT(screen.members(), UnorderedElementsAreArray(members));

        for (const QString& member : members) {
            screen.rebuild();
            // The record still holds the answer from the previous turn, yet a screen with a single
            // choice must mark nothing when it is built again.
            EXPECT_THAT(screen.marked(), IsEmpty());
            screen.choose(member);
            const auto handedOn = dataAs<Record>(screen.handedOn);
            ASSERT_TRUE(handedOn && screen.next != ViewType::UnderConstructionView) << member;
            // Some screens hand on the record itself and others a copy. Either way, both pointers
            // must show the new value, as the next two lines check.
            EXPECT_EQ(handedOn != record, handsOnCopy);
            EXPECT_EQ(QVariant::fromValue(read(*record)).toString(), member);
            EXPECT_EQ(QVariant::fromValue(read(*handedOn)).toString(), member);
        }
    }

    /// Designs of a tied tower with these tie duties, each with a tie for every 8 m².
    static std::shared_ptr<VelkResult> designsWith(std::initializer_list<double> tieDuties)
    {
        const auto tower = std::make_shared<TiedTower>();
        tower->windFactor = std::make_shared<OffLineWindMap>();
        DesignList designs;
        for (const double duty : tieDuties) {
            // The reference is valid until the next element is added, which is why it is used
            // within this turn only.
            const DesignPtr& design = designs.emplace_back(std::make_shared<VelkDesignResult>());
            design->bayLength = 2;
            design->tieDuty = duty;
            design->tieFrequency = 8;
        }
        auto result = std::make_shared<VelkResult>();
        // The critical result is left unset: a screen has to fill it in when a design is tapped,
        // or the test does so itself.
        result->designCriteria = tower;
        result->designResults = designs;
        return result;
    }

    ScriptedPlatform _platform;
};

// Joins the result lines of the sheet's first page into one text. Each paragraph there must be a
// TextPara, as std::get throws for any other alternative.
QString resultLinesOf(const ViewData& data)
{
    QStringList lines;
    for (const Block& block : dataAs<Book>(data)->GetFirstPage()->ResultBlocks) {
        for (const Para& line : block.properties())
            lines << std::get<TextPara>(line).Message;
    }
    return lines.join('\n');
}

} // namespace

TEST_F(TileScreens, EverySingleChoiceWritesItsFieldAndHandsOnTheRecordOrACopy)
{
    using enum ViewType;
    constexpr bool Copy = true;
    constexpr bool Same = false;

    expectQuestion<TiedTower>(TubeMaterialView, {"Steel4mm235", "Steel3_2mm355"}, Same,
                              [](auto& record) { return record.tubeMaterialType.get(); });
    expectQuestion<TiedTower>(ScaffoldLiftHeightView, {"UpTo2mLift", "UpTo3mLift"}, Copy,
                              [](auto& record) { return record.liftHeight.get(); });
    expectQuestion<IndependentScaffold>(UsageView, {"VeryLightDuty", "LightDuty", "GeneralPurpose", "HeavyDuty"}, Copy,
                                        [](auto& record) { return record.usage.get(); });
    expectQuestion<TiedTower>(TransomView, {"TubeAndfitting", "Prefabricated"}, Copy,
                              [](auto& record) { return record.transomType.get(); });
    expectQuestion<TiedTower>(CladdingView, {"Unclad", "BrickGuards", "DebrisNetting", "Sheeting"}, Copy,
                              [](auto& record) { return record.cladding.get(); });
    expectQuestion<TiedTower>(FacadePermeabilityView, {"Impermeable", "Permeable"}, Copy,
                              [](auto& record) { return record.permeability.get(); });
    // The answer is read from the add-on and not from the tower, so it depends on the pavement
    // lift that expectQuestion puts into the record.
    expectQuestion<TiedTower>(
        AddOnPavementLiftStabilisationView, {"PlanBracingAtPavLift", "TiedPavLift", "TiesSecondLiftOfRedHeight"}, Copy,
        [](TiedTower& record) { return record.addOn<AddOnPavementLift>()->stablilisationType.get(); });
    expectQuestion<TiedTower>(WindMapSurroundingsView, {"Sea", "Country", "Woodland", "City"}, Copy,
                              [](auto& record) { return record.windFactor->siteWindShielding; });
    expectQuestion<ChimneyStackScaffolding>(ChimneyLocationView, {"RidgeChimney", "EavesChimney", "GableEnd"}, Same,
                                            [](auto& record) { return record.location; });
    expectQuestion<BirdcageScaffold>(WorkingLoadView, {"VeryLightDuty", "LightDuty", "GeneralPurpose"}, Same,
                                     [](auto& record) { return record.usage; });
    expectQuestion<BirdcageScaffold>(PerimeterBoardingView, {"TopLiftBoarded", "TopLiftAndPerimeterBoarded"}, Same,
                                     [](auto& record) { return record.perimeterBoarding; });
    expectQuestion<BirdcageScaffold>(StabilisationMethodView,
                                     {"Tied", "SecurelyButted", "FreeStanding", "FreeStandingInOneDirection"}, Same,
                                     [](auto& record) { return record.stabilisationMethod; });
    expectQuestion<FreeStandingTower>(FreeStandingTowerLocationView, {"Internal", "External"}, Copy,
                                      [](auto& record) { return record.location.get(); });
    expectQuestion<FreeStandingTower>(FreeStandingTowerWorkingLoadView, {"VeryLightDuty", "LightDuty", "HeavyDuty"},
                                      Copy, [](auto& record) { return record.workingLoad.get(); });
    expectQuestion<PutlogScaffold>(PutlogUsageView, {"GeneralPurpose", "HeavyDuty"}, Same,
                                   [](auto& record) { return record.workingLoad.get(); });
}

TEST_F(TileScreens, EachScaffoldTypeStartsAFreshRecordOfItsOwnKind)
{
    LoneScreen screen(ViewType::ScaffoldTypeView, std::make_shared<Scaffold>());
    ASSERT_EQ(screen.members().size(), 7);
    // Goes through the types twice. The tube material changed at the end of each turn must be back
    // at its default in the next record, also when the same type is chosen a second time.
    for (const QString& member : screen.members() + screen.members()) {
        screen.rebuild();
        screen.choose(member);
        const auto record = dataAs<Scaffold>(screen.handedOn);
        EXPECT_EQ(QVariant::fromValue(record->scaffoldType.get()).toString(), member);
        EXPECT_EQ(record->tubeMaterialType.get(), TubeMaterialType::Steel4mm235);
        record->tubeMaterialType = TubeMaterialType::Steel3_2mm355;
    }
}

TEST_F(TileScreens, StabilisingAPavementLiftThatIsNotThereDoesNothing)
{
    const LoneScreen screen(ViewType::AddOnPavementLiftStabilisationView, std::make_shared<TiedTower>());
    screen.choose("TiedPavLift");
    // No destination has been noted: without the lift there is nowhere to store the answer, and
    // the screen stays where it is.
    EXPECT_FALSE(screen.next);
}

TEST_F(TileScreens, AddOnsExcludeEachOtherAndAreStoredOnlyOnMovingOn)
{
    const auto scaffold = std::make_shared<IndependentScaffold>();
    LoneScreen screen(ViewType::ScaffoldAddOnsView, scaffold);
    // Choosing the cantilever platform hides both bridges, which leaves five tiles.
    screen.choose("CantileverPlatform");
    EXPECT_THAT(screen.members(),
                ElementsAre("None", "PavementLift", "CantileverFan", "HopUpBracketPlatform", "CantileverPlatform"));
    EXPECT_THAT(screen.marked(), ElementsAre("CantileverPlatform"));
    // The first tap takes the platform's mark off again, which brings the bridges back. The bridge
    // then hides the platform, while the fan can be combined with it.
    for (const char* member : {"CantileverPlatform", "TwoBayBridge", "CantileverFan"})
        screen.choose(member);
    EXPECT_FALSE(screen.members().contains("CantileverPlatform"));
    // The marks exist only on the screen so far. They reach the record with the forward button.
    EXPECT_THAT(scaffold->mainScaffoldAddOns.get(), IsEmpty());

    screen.view->forwardButton()->click();
    EXPECT_EQ(screen.next, ViewType::AddonNoOfLiftSupportedForTwoBayBridge);
    // The copy has a bridge object of its own, so a count set on the next screen doesn't change
    // this record's bridge.
    EXPECT_NE(dataAs<IndependentScaffold>(screen.handedOn)->addOn<AddOnTwoBayBridge>(),
              scaffold->addOn<AddOnTwoBayBridge>());

    screen.rebuild();
    // The marks now come from the record, since the tiles have been built anew.
    EXPECT_THAT(screen.marked(), ElementsAre("TwoBayBridge", "CantileverFan"));
    // "None" needs no forward button: it drops the marked add-ons and moves on at once.
    screen.choose("None");
    EXPECT_EQ(screen.next, ViewType::AttachedScaffoldView);
    EXPECT_THAT(dataAs<IndependentScaffold>(screen.handedOn)->mainScaffoldAddOns.get(), IsEmpty());
}

TEST_F(TileScreens, TowersToggleAndALoadingBayNeedsAHeavyEnoughScaffold)
{
    const auto scaffold = std::make_shared<IndependentScaffold>();
    LoneScreen screen(ViewType::AttachedScaffoldView, scaffold);
    // The second tap on the ladder access takes it off again, so the loading bay is the one tower
    // left.
    for (const char* member : {"LadderAccess", "LoadingBay", "LadderAccess"})
        screen.choose(member);
    screen.view->forwardButton()->click();
    const auto handedOn = dataAs<IndependentScaffold>(screen.handedOn);
    EXPECT_TRUE(handedOn->tower<LoadingBayTower>() && !handedOn->tower<LadderAccessTower>());

    screen.rebuild();
    EXPECT_THAT(screen.marked(), ElementsAre("LoadingBay"));
    screen.choose("None");
    EXPECT_EQ(screen.next, ViewType::WindMapSurroundingsView);
    // The screen's own record is emptied as well, not just the one handed on.
    EXPECT_THAT(scaffold->attachedTowerScaffolds.get(), IsEmpty());

    // Light duty is too low for a loading bay, so its tile is gone when the screen is built again.
    scaffold->usage = ScaffoldUsage::LightDuty;
    screen.rebuild();
    EXPECT_THAT(screen.members(), ElementsAre("None", "LadderAccess"));
}

TEST_F(TileScreens, OnlyTheSeasonWorksOutTheWindFactor)
{
    const auto wind = std::make_shared<OffLineWindMap>();
    wind->windZone = WindZone::Red;
    wind->siteWindShielding = WindSiteSurroundings::Country;
    const auto tower = std::make_shared<TiedTower>();
    tower->windFactor = wind;

    const LoneScreen topography(ViewType::WindMapTopographyView, tower);
    EXPECT_EQ(topography.members().size(), 5);
    topography.choose("SteepCliff");
    // The topography alone leaves the factor at 26. It changes only with the season below.
    EXPECT_EQ(wind->windFactor, 26);

    // Continues with the data from the topography screen. The checks still read the wind object
    // created above, so that object has to be the one that is passed along and updated.
    const LoneScreen season(ViewType::WindMapSeasonView, topography.handedOn);
    season.choose("Summer");
    // Compared with a tolerance of a few units in the last place, as the summer value is a
    // fraction. It is 0.84 of the winter value: 43 × 0.84 = 36.12.
    EXPECT_DOUBLE_EQ(wind->windFactor, 36.12);
    // The same screen is used again without a rebuild, so winter must be worked out afresh and not
    // from the summer value.
    season.choose("Winter");
    EXPECT_EQ(wind->windFactor, 43);
    EXPECT_EQ(season.next, ViewType::DesignRequiredView);
}

TEST_F(TileScreens, TheTappedDesignIsTheOneHandedOn)
{
    // The two duties take different routes: 7.5 leads on to the question about the tie frequency,
    // while 3 goes straight to the compliance sheet.
    const LoneScreen screen(ViewType::DesignFoundView, designsWith({3, 7.5}));
    screen.tiles().at(1)->click();
    EXPECT_EQ(screen.next, ViewType::TieFrequencyView);
    EXPECT_EQ(dataAs<VelkResult>(screen.handedOn)->criticalResult->tieDuty.get(), 7.5);

    screen.tiles().at(0)->click();
    EXPECT_EQ(screen.next, ViewType::VelkComplianceSheetView);
    // With no data at all, the screen must still be built, just without tiles.
    EXPECT_THAT(LoneScreen(ViewType::DesignFoundView, {}).tiles(), IsEmpty());
}

TEST_F(TileScreens, ALowerTieDutyReachesTheSheetButNotTheScreensOwnDesign)
{
    const auto result = designsWith({10.5});
    // This shares the design in the list, so a change made through either pointer would show in
    // both.
    result->criticalResult = result->designResults->front();
    const LoneScreen screen(ViewType::TieFrequencyView, result);

    screen.choose("6.1");
    // The tiles here are named after tie duties, and the chosen one must be printed on the sheet.
    // The whole text is added to the message if it is not.
    EXPECT_TRUE(resultLinesOf(screen.handedOn).contains("6.1 kN")) << resultLinesOf(screen.handedOn);
    // The screen has to put the lower duty into a design of its own. Otherwise coming back would
    // start from 6.1 and no longer from 10.5 with a tie for every 8 m².
    EXPECT_EQ(result->criticalResult->tieDuty.get(), 10.5);
    EXPECT_EQ(result->criticalResult->tieFrequency.get(), 8);
}
