/*
 * Tests the workflow as a table of transitions: given a screen and the data in hand, which screen
 * follows, which data that screen receives, and which pages the finished book holds. The route
 * helper chains NextView calls into a list of screens, while pageTitles and legLoadOn read a book
 * back as text. The question tests need only a scripted platform, whereas the result tests put
 * rows into hand-made tables, because there the next screen depends on the designs found. Many
 * cases change one shared record step by step, so the order of their statements matters.
 */
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "calculations/VelkResult.h"
#include "complianceSheet/Data/Book.h"
#include "model/BirdcageScaffold.h"
#include "model/ChimneyStackScaffolding.h"
#include "model/FreeStandingTower.h"
#include "model/LiftShaftTower.h"
#include "model/PutlogScaffold.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

#include <QScopedValueRollback>

using namespace lorvane;
using namespace TiedFacadeScaffoldWorkFlow;
using enum ViewType;
using enum TiePattern;
using testing::ElementsAre;

namespace {

using Views = std::vector<ViewType>;
// Tied towers have their rows entered under this kind too, not just independent scaffolds.
constexpr auto ScaffoldTable = SafeHeightLookupType::Independent_TubeAndFitting;

/// The screens after `from`, up to and including `to`.
Views route(const ViewData& data, ViewType from, ViewType to)
{
    Views views;
    // push_back stands in the loop's step, so each screen is stored after the body has moved on:
    // `from` is left out and `to` is included. UnderConstructionView also ends the walk, which
    // keeps a missing transition from looping for ever and leaves that view as the last element
    // for the comparison to show.
    for (ViewType view = from; view != to && view != UnderConstructionView; views.push_back(view))
        view = NextView(view, data);
    return views;
}

QStringList pageTitles(const ViewData& data)
{
    QStringList titles;
    // Data that is not a book gives an empty list, so a wrong kind of data shows up as missing
    // titles. The walk uses the book's own current page and leaves it past the end.
    if (const auto book = dataAs<Book>(data)) {
        for (book->moveToFirstPage(); book->isCurrentPageValid(); book->moveToNextPage())
            titles << book->CurrentPage()->Title;
    }
    return titles;
}

/// The line of the book's page of that title that states a leg load, as the sheet prints it.
QString legLoadOn(const ViewData& data, const QString& title)
{
    const auto book = dataAs<Book>(data);
    for (book->moveToFirstPage(); book->isCurrentPageValid(); book->moveToNextPage()) {
        if (book->CurrentPage()->Title != title)
            continue;
        for (const Block& block : book->CurrentPage()->ResultBlocks) {
            for (const Para& paragraph : block.properties()) {
                // A paragraph can be of several kinds; get_if gives null for those that are not
                // text, and they are passed over. The first match wins.
                const auto* line = std::get_if<TextPara>(&paragraph);
                if (line && line->Message.contains("leg load"))
                    return line->Message;
            }
        }
    }
    return {};
}

std::shared_ptr<VelkResult> resultWithDuty(double tieDuty)
{
    auto result = std::make_shared<VelkResult>();
    result->designCriteria = scaffoldInWind<TiedTower>();
    // A new VelkResult already holds a critical design, so the duty can be written without finding
    // designs first.
    result->criticalResult->tieDuty = tieDuty;
    return result;
}

} // namespace

// Each question has to appear only where an earlier answer makes it relevant. The same scaffold is
// changed between the checks, so each expectation builds on the answers set before it.
TEST(QuestionOrder, TiedScaffoldsAskOnlyWhatEarlierAnswersCallFor)
{
    using enum ScaffoldAddOnType;
    const ScriptedPlatform platform;
    const auto scaffold = scaffoldInWind();
    const auto tower = scaffoldInWind<TiedTower>();
    const Views common{ScaffoldHeightView, ScaffoldLiftHeightView, BoardsView,   UsageView,
                       TransomView,        TubeMaterialView,       CladdingView, FacadePermeabilityView,
                       ScaffoldAddOnsView};
    EXPECT_EQ(route(scaffold, ScaffoldTypeView, ScaffoldAddOnsView), common);
    EXPECT_EQ(route(tower, ScaffoldTypeView, ScaffoldAddOnsView), common);

    // With netting chosen, the permeability question drops out and CladdingView leads straight to
    // the add-ons. Of the three add-ons chosen next, only the three-bay bridge has a question of
    // its own.
    scaffold->cladding = ScaffoldCladding::DebrisNetting;
    chooseAddOns(*scaffold, {CantileverFan, HopUpBracketPlatform, ThreeBayBridge});
    EXPECT_THAT(route(scaffold, CladdingView, AttachedScaffoldView),
                ElementsAre(ScaffoldAddOnsView, AddonNoOfListSupportedForThreeBayBridge, AttachedScaffoldView));

    // All three add-ons bring a question here, so the route shows their order. WindMapOfflineView
    // follows the surroundings because no network is available in this test.
    chooseAddOns(*scaffold, {PavementLift, TwoBayBridge, ThreeBayBridge});
    EXPECT_THAT(route(scaffold, ScaffoldAddOnsView, WindMapSeasonView),
                ElementsAre(AddOnPavementLiftStabilisationView, AddonNoOfLiftSupportedForTwoBayBridge,
                            AddonNoOfListSupportedForThreeBayBridge, AttachedScaffoldView, WindMapSurroundingsView,
                            WindMapOfflineView, WindMapTopographyView, WindMapSeasonView));

    // A tied tower cannot carry attached towers, so AttachedScaffoldView is skipped and the wind
    // questions come next.
    EXPECT_EQ(NextView(ScaffoldAddOnsView, tower), WindMapSurroundingsView);
    chooseAddOns(*tower, {PavementLift});
    EXPECT_THAT(route(tower, ScaffoldAddOnsView, WindMapSurroundingsView),
                ElementsAre(AddOnPavementLiftStabilisationView, WindMapSurroundingsView));
}

TEST(QuestionOrder, TheOtherTypesEndWithTheTubeAndOnePage)
{
    const ScriptedPlatform platform;
    // Two towers take part because the location changes only the page title: one left as
    // constructed is titled interior, this one exterior. Their questions are the same.
    const auto outdoors = std::make_shared<FreeStandingTower>();
    outdoors->location = Location::External;
    const Views towerQuestions{FreeStandingTowerLocationView, FreeStandingTowerWorkingLoadView,
                               FreeStandingTowerHeightView};

    for (auto [record, questions, title] : std::initializer_list<std::tuple<ViewData, Views, QString>>{
             {std::make_shared<ChimneyStackScaffolding>(), {ChimneyLocationView}, "Chimney stack scaffolding"},
             {std::make_shared<BirdcageScaffold>(),
              {WorkingLoadView, PerimeterBoardingView, StabilisationMethodView},
              "Free-standing interior birdcage scaffold"},
             {std::make_shared<LiftShaftTower>(), {LiftShaftDimensionsView}, "Lift shaft tower"},
             {std::make_shared<FreeStandingTower>(), towerQuestions, "Interior free-standing tower"},
             {outdoors, towerQuestions, "Exterior free-standing tower"},
             {std::make_shared<PutlogScaffold>(), {PutlogUsageView}, "Putlog scaffolding"}}) {
        // The loop variables are copies of the list's elements, so the shared ending can be
        // appended here. Each type's own questions stay alone in the table above.
        questions.insert(questions.end(), {TubeMaterialView, VelkComplianceSheetView});
        EXPECT_EQ(route(record, ScaffoldTypeView, VelkComplianceSheetView), questions) << title;
        EXPECT_EQ(GetData(TubeMaterialView, record), record) << title;
        EXPECT_THAT(pageTitles(GetData(VelkComplianceSheetView, record)), ElementsAre(title));
    }
}

TEST(Dispatcher, APairThatNoRuleCoversIsUnderConstruction)
{
    // A book is already finished, so even a question screen such as BoardsView sends it straight
    // to the sheet.
    const ViewData book = std::make_shared<Book>();
    EXPECT_EQ(NextView(AttachedScaffoldView, scaffoldInWind<TiedTower>()), UnderConstructionView);
    EXPECT_EQ(NextView(CladdingView, std::make_shared<PutlogScaffold>()), UnderConstructionView);
    // Empty data is no error for the dispatcher: it gets the same answer as a pair without a rule.
    // GetData answers such a pair with empty data instead.
    EXPECT_EQ(NextView(ScaffoldTypeView, {}), UnderConstructionView);
    EXPECT_EQ(GetData(BoardsView, std::make_shared<TermsAndConditionsData>()), ViewData());
    EXPECT_EQ(NextView(BoardsView, book), VelkComplianceSheetView);
    EXPECT_EQ(clone(GetData(BoardsView, book)), book);
}

TEST(Dispatcher, TheNetworkDecidesBothTheWindRecordAndItsScreen)
{
    for (const bool isAvailable : {true, false}) {
        // The flag is global. The rollback restores it at the end of each pass, so neither the
        // other pass nor a later test inherits this value.
        const QScopedValueRollback network(NetworkAvailable, isAvailable);
        const auto tower = std::make_shared<TiedTower>();
        // The boards screen does not take a surroundings value, so the answer must leave the
        // record without a wind factor. This also proves that the next call is what creates it.
        SetData(BoardsView, tower, WindSiteSurroundings::Sea);
        EXPECT_EQ(tower->windFactor.get(), nullptr);

        SetData(WindMapSurroundingsView, tower, WindSiteSurroundings::Sea);
        // The cast gives null for the offline kind of record. Both kinds must keep the
        // surroundings that were answered.
        EXPECT_EQ(std::dynamic_pointer_cast<OnLineWindMap>(tower->windFactor.get()) != nullptr, isAvailable);
        EXPECT_EQ(tower->windFactor->siteWindShielding, WindSiteSurroundings::Sea);
        // The screen has to agree with the kind of record just made, since both follow from the
        // same flag.
        EXPECT_EQ(NextView(WindMapSurroundingsView, tower), isAvailable ? WindMapView : WindMapOfflineView);
    }
}

TEST(ResultRouting, FollowsTheNumberOfDesigns)
{
    HandMadeTables tables;
    const auto tower = scaffoldInWind<TiedTower>();
    // No rows have been added yet, so no design can be found and the user is sent to
    // DesignRequiredView.
    EXPECT_EQ(NextView(WindMapSeasonView, tower), DesignRequiredView);

    tables.add(ScaffoldTable, *tower, {{TieA, 2.0, 16}});
    // A single design leaves nothing to choose, so the choice screen is skipped and the book can
    // be made from the scaffold itself.
    EXPECT_EQ(NextView(WindMapView, tower), VelkComplianceSheetView);
    EXPECT_THAT(pageTitles(GetData(VelkComplianceSheetView, tower)), ElementsAre("Tied tower"));

    // add keeps the rows that are already there: this second one makes two designs, and two call
    // for a choice.
    tables.add(ScaffoldTable, *tower, {{TieD, 2.4, 16}});
    EXPECT_EQ(NextView(WindMapSeasonView, tower), DesignFoundView);
    EXPECT_EQ(dataAs<VelkResult>(GetData(DesignFoundView, tower))->designResults->size(), 2U);

    // The rows still stand, but with a fan chosen they no longer lead to a choice of designs.
    chooseAddOns(*tower, {ScaffoldAddOnType::CantileverFan});
    EXPECT_EQ(NextView(WindMapSeasonView, tower), DesignRequiredView);
}

TEST(ResultRouting, FollowsTheTieDutyRoundedToTenths)
{
    // The duty is rounded before it is compared. 6.149 becomes 6.1 and goes to the sheet, while
    // 6.15 becomes 6.2 and needs the tie frequency; 12.249 becomes 12.2 and still passes there,
    // while 12.25 becomes 12.3 and is too much.
    for (auto [duty, expected] : {std::pair{6.149, VelkComplianceSheetView},
                                  {6.15, TieFrequencyView},
                                  {12.249, TieFrequencyView},
                                  {12.25, DesignRequiredView}})
        EXPECT_EQ(NextView(DesignFoundView, resultWithDuty(duty)), expected) << duty << " kN";
    // A duty of 10 would lead from DesignFoundView to the tie frequency. Once that has been
    // answered, the route goes on to the sheet and does not ask again.
    EXPECT_EQ(NextView(TieFrequencyView, resultWithDuty(10)), VelkComplianceSheetView);
}

TEST(ResultRouting, EveryAttachedTowerNeedsADesignThatGoesWithTheOneInHand)
{
    HandMadeTables tables;
    const auto scaffold = scaffoldInWind();
    chooseTowers(*scaffold, {AttachedTowerScaffoldType::LoadingBay});
    tables.add(ScaffoldTable, *scaffold, {{TieA, 1.8, 16}, {TieD, 2.4, 16}});
    // The loading bay has a row for pattern D only, so only the scaffold's second design has a
    // partner.
    tables.add(SafeHeightLookupType::LoadingBay, *scaffold, {{TieD, 2.4, 16}});
    EXPECT_EQ(NextView(WindMapSeasonView, scaffold), DesignRequiredView) << "the first design has no loading bay";

    const auto result = dataAs<VelkResult>(GetData(DesignFoundView, scaffold));
    // The last design is the one in pattern D, which the loading bay can match, so the same tables
    // now lead to the sheet.
    result->criticalResult = result->designResults->back();
    EXPECT_EQ(NextView(DesignFoundView, result), VelkComplianceSheetView);

    // The result was made before this change and still reacts to it, so it shares the scaffold
    // record and does not hold a copy. No row exists for a ladder-access tower, and one tower
    // without a design is enough to stop the route.
    chooseTowers(*scaffold, {AttachedTowerScaffoldType::LoadingBay, AttachedTowerScaffoldType::LadderAccess});
    EXPECT_EQ(NextView(DesignFoundView, result), DesignRequiredView);
}

TEST(BookAssembly, PagesFollowTheirFixedOrder)
{
    using enum ScaffoldAddOnType;
    const ScriptedPlatform platform;
    const auto scaffold = scaffoldInWind();
    // The add-ons and towers are named in nearly the reverse of the page order, so a book that
    // followed the order of choice would fail. The hop-up bracket has no page of its own.
    chooseAddOns(*scaffold, {CantileverFan, HopUpBracketPlatform, ThreeBayBridge, TwoBayBridge, PavementLift});
    chooseTowers(*scaffold, {AttachedTowerScaffoldType::LoadingBay, AttachedTowerScaffoldType::LadderAccess});
    EXPECT_THAT(pageTitles(GetData(VelkComplianceSheetView, scaffold)),
                ElementsAre("Independent scaffolding", "Pavement lift", "Two-bay bridge", "Three-bay bridge",
                            "Cantilever protection fan", "Ladder-access tower", "Loading bay"));

    const auto tower = scaffoldInWind<TiedTower>();
    chooseAddOns(*tower, {CantileverFan, PavementLift});
    EXPECT_THAT(pageTitles(GetData(VelkComplianceSheetView, tower)),
                ElementsAre("Tied tower", "Pavement lift", "Cantilever protection fan"));
}

TEST(BookAssembly, EachBridgePagePrintsTheLegLoadOfItsOwnBridge)
{
    using enum ScaffoldAddOnType;
    const ScriptedPlatform platform;
    const auto scaffold = scaffoldInWind();
    struct Case
    {
        std::vector<ScaffoldAddOnType> bridges;
        QString twoBay;
        QString threeBay;
    };
    // Half the main design's 16.13 kN, and the bridged lifts' load: 16.14 kN beside a two-bay opening, and half as much
    // again beside a three-bay one.
    const QString twoBayLoad = "Combined foundation leg load (for the client): 24.2 kN;";
    const QString threeBayLoad = "Combined foundation leg load (for the client): 32.27 kN;";
    // The three-bay figure is the same in both cases: a two-bay bridge on the same scaffold must
    // not change it.
    for (const auto& [bridges, twoBay, threeBay] : {
             Case{{TwoBayBridge, ThreeBayBridge}, twoBayLoad, threeBayLoad},
             Case{{ThreeBayBridge}, "", threeBayLoad},
         }) {
        chooseAddOns(*scaffold, bridges);
        const ViewData book = GetData(VelkComplianceSheetView, scaffold);
        EXPECT_EQ(legLoadOn(book, "Two-bay bridge"), twoBay);
        EXPECT_EQ(legLoadOn(book, "Three-bay bridge"), threeBay);
    }
}
