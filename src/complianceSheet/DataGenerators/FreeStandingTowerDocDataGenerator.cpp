/*
 * Writes the sheet pages of free-standing towers, one for use inside an enclosed building and one
 * for use in the open. The shared base works out the permitted base dimensions, the loading and
 * the opening criteria. Each final class supplies its own height-to-base ratio, picture, location
 * text and remaining criteria. The working load is turned into wording and a largest base
 * dimension by a local table, which rejects loads that a tower cannot have.
 */
#include "complianceSheet/DataGenerators/FreeStandingTowerDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

#include <algorithm>
#include <stdexcept>

namespace lorvane {

using namespace Wording;

namespace {

constexpr auto PlanBraced = "Plan braced at alternate lifts including the top lift";
constexpr auto EndTransoms = "End transoms connected with right-angle couplers";
constexpr auto LadderOpenings = "Ladder openings protected with trapdoors or similar";

// Couples the loading text with the base limit, so that a page cannot print the load of one duty
// beside the dimensions of another.
struct Duty
{
    const char* loading;
    double maximumBase; ///< In metres.
};

Duty dutyOf(ScaffoldUsage workingLoad)
{
    // A usage added to ScaffoldUsage ends in the throw until it gets a row here, rather than being
    // printed with the limits of another duty.
    switch (workingLoad) {
    case ScaffoldUsage::VeryLightDuty: return {"Very light duty (load class 1): 0.75 kN/m²", 2.7};
    case ScaffoldUsage::LightDuty: return {"Light duty (load class 2): 1.5 kN/m²", 2.1};
    case ScaffoldUsage::HeavyDuty: return {"Heavy duty (load class 3): 2.0 kN/m²", 1.8};
    default: throw std::invalid_argument("Invalid ScaffoldUsage");
    }
}

} // namespace

void FreeStandingTowerDocDataGenerator::addResults(const Proportions& proportions)
{
    constexpr double SmallestBase = 1.2; // m
    // The height sets the least base, but never below 1.2 m. For a 4.5 m tower, a ratio of 3 gives
    // 4.5 / 3 = 1.5 m, while a ratio of 4 gives 1.125 m, which is raised to 1.2 m. Both arguments
    // of std::max must be of one type, so the quotient has to stay a double.
    const double minimumBase = std::max(scaffold().height / proportions.heightToBase, SmallestBase);
    const double legLoad = scaffold().CalculateLegLoad();
    // Looked up before the first addResult, so an invalid working load throws while the result
    // pane is still untouched by this method.
    const Duty duty = dutyOf(scaffold().workingLoad);

    // Only the printed height goes through round. The least base above is worked out from the
    // height as it was given.
    addResult("Design height", {tick(maximumHeight(round(scaffold().height)))});
    addResult("Maximum loading",
        {
            tick(duty.loading),
            tick(getFoundationLoad(legLoad)),
            exclamation(getFoundationLoadWarning(legLoad)),
        });
    addResult("Permitted dimensions",
        {
            plain("The permitted dimensions of this tower are: "),
            tick("Minimum " + proportions.sides + ": " + inMetres(minimumBase)),
            tick("Maximum " + proportions.sides + ": " + inMetres(duty.maximumBase)),
            tick(heightToBaseRatio(proportions.heightToBaseInWords)),
        });
}

void FreeStandingTowerDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", ginWheelOnly());
}

// The boarding line is a parameter because the exterior page changes it with the height, while the
// interior page passes a fixed text. Callers append their own lines to the returned list.
Lines FreeStandingTowerDocDataGenerator::openingCriteria(const QString& boarding) const
{
    return {
        tick(getTubeMaterial(scaffold())),
        tick(maximumLiftHeight(2)),
        tick(maximumTransomSpacing(1.2)),
        tick(boarding),
        tick("Maximum of one lift loaded with personnel and materials"),
    };
}

void InteriorFreeStandingTowerDocDataGenerator::PrepareTitle()
{
    setTitle("Interior free-standing tower",
        "A free-standing stationary scaffolding tower suitable for use in an "
        "enclosed building shielded from the wind.");
}

void InteriorFreeStandingTowerDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::freeStandingTower(Location::Internal));
}

void InteriorFreeStandingTowerDocDataGenerator::PrepareResultPane()
{
    // The number and the word must be changed together: the number drives the calculation and the
    // word is only printed. Designated initialisers must also keep the order in which Proportions
    // declares its members.
    addResults({.heightToBase = 4, .heightToBaseInWords = "four", .sides = "length and width"});
}

void InteriorFreeStandingTowerDocDataGenerator::PrepareLocation()
{
    addLeft("Location",
        {
            plain("Valid only within an enclosed building shielded from the wind."),
            italic("May not be used outdoors, in any open structure, or within any environment exposed to the wind."),
        });
}

void InteriorFreeStandingTowerDocDataGenerator::PrepareCriteria()
{
    const Lines bracing{tick("Braced on all sides at every lift"), tick(PlanBraced)};
    setCriteria("To be erected as a Velk compliant interior stationary free-standing tower scaffold as described in "
                "Velk:13 chapter 15:",
        openingCriteria(AnyLiftsBoarded) + bracing,
        {
            tick("Standards should preferably be unjointed tubes. Any joints should be sleeve couplers above the first "
                 "two lifts"),
            tick(DoubleGuardRails),
            tick(SingleGuardRails),
            tick(EndTransoms),
            tick(LadderOpenings),
            tick(MayBeClad),
        });
}

void ExteriorFreeStandingTowerDocDataGenerator::PrepareTitle()
{
    setTitle("Exterior free-standing tower",
        "A free-standing stationary scaffolding tower suitable for use in "
        "external environments within a wind management system.");
}

void ExteriorFreeStandingTowerDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::freeStandingTower(Location::External));
}

void ExteriorFreeStandingTowerDocDataGenerator::PrepareResultPane()
{
    // The lower ratio asks for a wider base than indoors at the same height, unless the 1.2 m
    // minimum governs both.
    addResults({.heightToBase = 3, .heightToBaseInWords = "three", .sides = "width and length"});
}

void ExteriorFreeStandingTowerDocDataGenerator::PrepareLocation()
{
    addLeft("Wind management",
        {plain("The tower must be dismantled or temporary kentledge or ground anchors installed "
               "if winds are forecast in excess of 40 mph (18 m/s). A subscription to the Met "
               "Office local forecasting service recommended during the life of the tower.")});
}

void ExteriorFreeStandingTowerDocDataGenerator::PrepareCriteria()
{
    constexpr double GreatestHeightWithoutBallast = 6; // m
    // The limit is inclusive: a tower of exactly 6 m still gets the free choice of boarded lifts,
    // and one of 6.1 m gets the demand for at least two boarded lifts.
    const QString boarding =
        scaffold().height <= GreatestHeightWithoutBallast
            ? AnyLiftsBoarded
            : "At least two lifts should be boarded to prevent overturning or uplift due to the wind";
    const Lines joints{
        tick(EndTransoms),
        tick("Standards should preferably be unjointed tubes or joints made with sleeve couplers above the first two "
             "lifts"),
    };
    // Bracing stands in the second list here, whereas the interior page puts it in the first.
    // Cladding is marked with a cross, where the interior page ticks it.
    setCriteria("To be erected as a Velk compliant exterior stationary free-standing tower scaffold as described in "
                "Velk:13 chapter 15:",
        openingCriteria(boarding) + joints,
        {
            tick("Braced on all sides at every lift, preferably connected to extended transoms and ledgers with "
                 "right-angle couplers or with swivel couplers within 100 mm of a node point"),
            tick(PlanBraced),
            tick(DoubleGuardRails),
            tick(SingleGuardRails),
            tick(LadderOpenings),
            cross(MayNotBeClad),
        });
}

} // namespace lorvane
