/*
 * Checks the options offered for add-ons, designs and ties, and the pictures chosen for bridges,
 * against the exact texts and names expected. The helpers turn option lists into plain strings and
 * build results by hand, so that an expected value can be read beside its input. No design
 * calculation is run here: the duties, areas and patterns are set directly.
 */
#include "Procedure/Options.h"

#include "Images/QuestionPictures.h"
#include "calculations/VelkResult.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

using namespace lorvane;
using namespace TiedFacadeScaffoldWorkFlow;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The values on offer, with a star after those that are highlighted.
QString addOnsOffered(const std::vector<ScaffoldAddOnType>& chosen, ScaffoldType type = ScaffoldType::Independent)
{
    TiedFacadeScaffold scaffold;
    chooseAddOns(scaffold, chosen);
    QStringList names;
    for (const OptionItem& item : GetUpdatedScaffoldAddOnOptions(scaffold.mainScaffoldAddOns, type))
        names << item.value.toString() + (item.IsHighlight ? "*" : "");
    // With the two-bay bridge chosen its entry reads "TwoBayBridge*", so one string shows the
    // order, the choice and what is left out.
    return names.join(' ');
}

QStringList texts(const OptionList& options)
{
    QStringList lines;
    for (const OptionItem& item : options)
        lines << item.title + ": " + item.description;
    return lines;
}

std::shared_ptr<VelkResult> resultWithTies(double duty, double frequency)
{
    auto result = std::make_shared<VelkResult>();
    // Both duties start out equal. Choosing a weaker tie changes tieDuty, and the calculated one
    // stays to be compared with.
    result->criticalResult->calculatedTieDuty = duty;
    result->criticalResult->tieDuty = duty;
    result->criticalResult->tieFrequency = frequency;
    return result;
}

} // namespace

TEST(AddOnOptions, BridgesAndThePlatformExcludeEachOther)
{
    using enum ScaffoldAddOnType;
    EXPECT_EQ(addOnsOffered({}),
              "None PavementLift TwoBayBridge ThreeBayBridge CantileverFan HopUpBracketPlatform CantileverPlatform");
    // One bridge does not take away the other, but it does take away the platform; the platform in
    // turn takes away both bridges.
    EXPECT_EQ(addOnsOffered({TwoBayBridge}),
              "None PavementLift TwoBayBridge* ThreeBayBridge CantileverFan HopUpBracketPlatform");
    EXPECT_EQ(addOnsOffered({CantileverPlatform}),
              "None PavementLift CantileverFan HopUpBracketPlatform CantileverPlatform*");
    EXPECT_EQ(addOnsOffered({CantileverFan}, ScaffoldType::TiedTower), "None PavementLift CantileverFan*");
    EXPECT_EQ(addOnsOffered({None, PavementLift}, ScaffoldType::TiedTower), "None PavementLift* CantileverFan")
        << "None is never highlighted";
}

TEST(DesignOptions, DescribeWhatMustBeBuilt)
{
    const auto first = std::make_shared<VelkDesignResult>();
    first->bayLength = 2;
    first->isTopLiftTied = true;
    first->isLedgerBracingRequired = true;
    first->StructuralTransomUsedAt = StrcturalTransomType::EveryNode;
    // Its other fields are left as they are by default, and the text that follows from them says
    // that ledger bracing may be omitted.
    const auto second = std::make_shared<VelkDesignResult>();
    second->bayLength = 1.8;
    second->tiePattern = TiePattern::TieD;
    second->doubleStandardDesRes = DoubleStandardDesResult{};
    const auto result = std::make_shared<VelkResult>();
    result->designCriteria = scaffoldInWind();
    result->designResults = {first, second};

    EXPECT_THAT(texts(GetDesignResultOptions(result)),
                ElementsAre("Design option 1: 2.0 m bays with lines of ties at alternate lifts (top lift tied) and "
                            "structural transoms at every frame.",
                            "Design option 2: 1.8 m bays of double standards with lines of ties at every lift. Ledger "
                            "bracing may be omitted."));
    // The option carries the design itself, not a copy, so what the user picks leads back to the
    // entry in the result.
    EXPECT_EQ(GetDesignResultOptions(result).back().value.value<DesignPtr>(), second);

    // Only the criteria change and the design stays the same, yet its text now has ties at every
    // lift, no structural transoms and a demand for ledger bracing.
    result->designCriteria->transomType = TransomType::Prefabricated;
    result->designCriteria->liftHeight = ScaffoldLift::UpTo3mLift;
    EXPECT_EQ(GetDesignResultOptions(result).front().description,
              "2.0 m bays with lines of ties at every lift (top lift tied). Ledger bracing must be provided.");
}

TEST(TieOptions, OfferEachLowerClassWithMoreTies)
{
    // The area shrinks with the strength of the tie: 8.0 × 9.1 / 10.5 gives 6.9 m², and 8.0 × 6.1
    // / 10.5 gives 4.6 m².
    EXPECT_THAT(texts(GetTieFrequency(resultWithTies(10.5, 8))),
                ElementsAre("Heavy duty ties: Provide a 10.5 kN tie for every 8.0 m² of scaffolding.",
                            "Standard duty (Class B) ties: Provide a 9.1 kN tie for every 6.9 m² of scaffolding.",
                            "Standard duty ties: Provide a 6.1 kN tie for every 4.6 m² of scaffolding."));
    // A duty of 9.12 is a little over 9.1 but still counts as Class B, so no heavy duty tie is
    // offered.
    EXPECT_THAT(texts(GetTieFrequency(resultWithTies(9.12, 16))),
                ElementsAre("Standard duty (Class B) ties: Provide a 9.1 kN tie for every 16.0 m² of scaffolding.",
                            "Standard duty ties: Provide a 6.1 kN tie for every 10.7 m² of scaffolding."));
    // In the same way 6.14 counts as standard duty. No lower class is left, so there is nothing to
    // choose between and the list is empty.
    EXPECT_THAT(GetTieFrequency(resultWithTies(6.14, 16)), IsEmpty());
}

TEST(TieOptions, AWeakerTieServesLessScaffold)
{
    // Held by a pointer of its own, as the result that it comes from is gone at the end of this
    // statement.
    const DesignPtr design = resultWithTies(7.43, 10)->criticalResult;
    UpdateTieDutyAndFrequency(6.1, design.get());
    EXPECT_EQ(design->tieDuty.get(), 6.1);
    // About 8.21 m² in place of 10, so that the load on each square metre stays the same.
    EXPECT_DOUBLE_EQ(design->tieFrequency, 6.1 / 7.43 * 10);
    EXPECT_EQ(design->tieDutyClassification.get(), TieDutyClassification::StandardDutyClassA);
    EXPECT_EQ(design->calculatedTieDuty.get(), 7.43);
}

TEST(BridgePictures, ShowAsManyBeamsAsTheLiftsNeed)
{
    // The drawing stops at 10 lifts, so 16 and 18 are both drawn as 10, while the beams still
    // follow the real number. Inside boards add load: 9 lifts need one beam with one board and two
    // beams with two.
    for (auto [lifts, insideBoards, drawnLifts, beams] : {std::tuple{8, 2, 8, 1},
                                                          {9, 1, 9, 1},
                                                          {9, 2, 9, 2},
                                                          {16, 2, 10, 2},
                                                          {18, 1, 10, 2},
                                                          {18, 2, 10, 3},
                                                          {22, 0, 10, 3}})
        EXPECT_EQ(GetSupportedLiftForTwoBayBridge(lifts, insideBoards).value().name(),
                  QuestionPictures::bridge(2, drawnLifts, beams).name());
    // Beyond what the beams can carry there is no picture at all, even without inside boards, so
    // callers have to check before they take the value.
    EXPECT_FALSE(GetSupportedLiftForThreeBayBridge(11, 0));
}
