/*
 * Checks the scaffold records: how they are copied, how they announce changes, what the towers
 * compute and how enumerations are looked up. Assigning to a field such as height can notify
 * listeners, so plain assignments drive the events. clone() makes a new record of the same kind,
 * while copyTo() works on an existing one. The computed heights and loads must follow the fields
 * as they stand when the method is called.
 */
#include "model/FreeStandingTower.h"
#include "model/LiftShaftTower.h"
#include "model/TiedFacadeScaffold.h"
#include "support/Testing.h"

using namespace lorvane;
using enum TubeMaterialType;

TEST(Scaffold, CloneSharesOnlyTheWindRecord)
{
    IndependentScaffold source;
    source.customerCompany = "Acme";
    source.height = 24;
    source.windFactor = std::make_shared<OffLineWindMap>();
    source.mainScaffoldAddOns = {{AddOnPavementLift::Key, std::make_shared<AddOnPavementLift>()},
                                 {AddOnTwoBayBridge::Key, std::make_shared<AddOnTwoBayBridge>()}};
    source.attachedTowerScaffolds = {{LoadingBayTower::Key, std::make_shared<LoadingBayTower>()}};
    source.addOn<AddOnPavementLift>()->stablilisationType = PavementLiftStabilisation::TiedPavLift;
    source.addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported = 5;

    // The cast gives null for a copy of another kind, and the assertion below then stops the test
    // before the pointer is used.
    const auto copy = std::dynamic_pointer_cast<IndependentScaffold>(source.clone());

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->customerCompany, "Acme");
    EXPECT_EQ(copy->height, 24);
    // This compares addresses, so an equal but separate wind record would fail.
    EXPECT_EQ(copy->windFactor, source.windFactor.get());
    EXPECT_EQ(copy->addOn<AddOnPavementLift>()->stablilisationType, PavementLiftStabilisation::TiedPavLift);
    EXPECT_EQ(copy->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported, 5);
    EXPECT_THAT(copy->tower<LoadingBayTower>(),
                AllOf(testing::NotNull(), testing::Ne(source.tower<LoadingBayTower>())));

    // Changing the copy shows that the add-on itself was duplicated; if it were shared, the source
    // would now read 3 as well.
    copy->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported = 3;
    EXPECT_EQ(source.addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported, 5);
}

TEST(Scaffold, TiedRecordCopiesNothingIntoAnotherKind)
{
    TiedTower source;
    source.customerCompany = "Acme";
    FreeStandingTower target;
    // Both kinds have a customerCompany, so its staying empty shows that the difference in kind
    // stops even the fields they have in common.
    source.copyTo(target);
    EXPECT_EQ(target.customerCompany, "");
    EXPECT_EQ(target.scaffoldType, ScaffoldType::FreeStandingTower);
}

TEST(Scaffold, AnnouncesOnlyItsOwnRealChanges)
{
    FreeStandingTower tower;
    std::vector<PropertyChange> changes;
    const auto listener = tower.addEventListener([&](const PropertyChange& change) { changes.push_back(change); });

    // Of the four assignments from here on, one is announced. Setting 2 changes nothing, as the
    // tower already has that height; the 7 goes to the copy, whose changes do not reach this
    // listener; and the 8 comes after the listener is removed.
    tower.height = 2;
    tower.height = 6.5;
    const auto copy = tower.clone();
    EXPECT_EQ(copy->height, 6.5);
    copy->height = 7;
    tower.removeEventListener(listener);
    tower.height = 8;

    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].source, &tower);
    EXPECT_EQ(changes[0].name, "height");
    // any_cast throws unless the stored type is exactly double, so an int 2 would not pass.
    EXPECT_EQ(std::any_cast<double>(changes[0].oldValue), 2);
    EXPECT_EQ(std::any_cast<double>(changes[0].newValue), 6.5);
}

TEST(LiftShaftTower, HeightAndLegLoadFollowThePlanAndTheTube)
{
    // The first two rows have the same plan, so the step from 34 to 32 comes from the tube alone.
    for (auto [length, width, tube, height, legLoad] : {std::tuple{2.7, 2.7, Steel4mm235, 34, 28.446},
                                                        {2.7, 2.7, Steel3_2mm355, 32, 26.111},
                                                        {3.0, 2.2, Steel4mm235, 36, 27.34},
                                                        {1.2, 1.2, Steel3_2mm355, 50, 11.82}}) {
        LiftShaftTower tower;
        tower.length = length;
        tower.width = width;
        tower.tubeMaterialType = tube;
        EXPECT_EQ(tower.GetHeight(), height) << length << " x " << width;
        EXPECT_NEAR(tower.CalculateLegLoad(), legLoad, 0.005) << length << " x " << width;
    }
}

TEST(FreeStandingTower, LegLoadCountsEveryLiftBegun)
{
    using enum ScaffoldUsage;
    for (auto [height, usage, standardTube, thinTube] : {std::tuple{2.0, VeryLightDuty, 3.5, 3.3},
                                                         {6.0, VeryLightDuty, 7.6, 7.2},
                                                         {10.8, VeryLightDuty, 16.5, 15.4},
                                                         {8.4, LightDuty, 9.5, 8.9},
                                                         {7.2, HeavyDuty, 7.5, 7.0},
                                                         {12.1, VeryLightDuty, 0.0, 0.0}}) {
        FreeStandingTower tower;
        tower.height = height;
        tower.workingLoad = usage;
        // The loads are compared exactly, so a result that is merely close fails. This one is
        // taken with the tube that a new tower has; the next follows a change of tube on the same
        // tower, so a load remembered from this call would show.
        EXPECT_EQ(tower.CalculateLegLoad(), standardTube) << height;
        tower.tubeMaterialType = Steel3_2mm355;
        EXPECT_EQ(tower.CalculateLegLoad(), thinTube) << height;
    }
}

TEST(Enumerations, LookUpsMatchExactlyOrGiveNone)
{
    // An optional equals a plain enumerator only when it holds that value, so a look-up that finds
    // nothing fails here too.
    EXPECT_EQ(GetScaffoldLift("2m"), ScaffoldLift::UpTo2mLift);
    EXPECT_EQ(GetScaffoldLift("2 m"), std::nullopt);
    EXPECT_EQ(GetCladding("sheeting"), std::nullopt);
    EXPECT_EQ(GetPavementLift("ReducedHeight"), PavementLiftStabilisation::TiesSecondLiftOfRedHeight);
    EXPECT_EQ(GetScaffoldUsage(3), ScaffoldUsage::GeneralPurpose);
    EXPECT_EQ(GetScaffoldUsage(5), std::nullopt);
    EXPECT_EQ(getSeason(3), Season::Winter);
    EXPECT_EQ(getSeason(-1), std::nullopt);
}
