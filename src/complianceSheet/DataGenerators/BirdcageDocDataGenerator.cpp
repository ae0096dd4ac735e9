/*
 * Words the sheet page of an interior birdcage scaffold from its usage, stabilisation method,
 * perimeter boarding and tube material. The Prepare overrides fill the parts of the page, and the
 * private helpers turn a setting into the sentence that those parts print. The constructor checks
 * the scaffold's real type, and later reads through scaffold() rely on that check.
 * isTiedOrButted() is the main divide: it decides the picture, the height-to-base line and the
 * bracing rule.
 */
#include "complianceSheet/DataGenerators/BirdcageDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

#include <stdexcept>

namespace lorvane {

using namespace Wording;

using enum StabilisationMethodType;

namespace {

/// Lengths are in metres.
struct Bay
{
    // Serves as both the length and the width of the bay, so the largest permitted bay is square.
    double side;
    int boards;
    double transomSpacing;
};

// Usages other than the two named fall to the smallest bay. The result pane and the criteria both
// read from here, so the bay size and the transom spacing on one page belong to the same usage.
// Light duty, for example, gives 1.9 m, 8 boards and a spacing of 0.9 m.
Bay bayFor(ScaffoldUsage usage)
{
    switch (usage) {
    case ScaffoldUsage::VeryLightDuty: return {.side = 2.1, .boards = 9, .transomSpacing = 1.2};
    case ScaffoldUsage::LightDuty: return {.side = 1.9, .boards = 8, .transomSpacing = 0.9};
    default: return {.side = 1.7, .boards = 7, .transomSpacing = 0.9};
    }
}

} // namespace

BirdcageDocDataGenerator::BirdcageDocDataGenerator(const Scaffold& scaffold) : ScaffoldDocDataGenerator(scaffold)
{
    // scaffold() uses a static_cast, which checks nothing at run time, so a record of another type
    // has to be turned away here.
    if (!dynamic_cast<const BirdcageScaffold*>(&scaffold))
        throw std::invalid_argument("BirdcageDocDataGenerator should be constructed with a BirdcageScaffold");
}

bool BirdcageDocDataGenerator::isPerimeterBoarded() const
{
    return scaffold().perimeterBoarding == PerimeterBoardingType::TopLiftAndPerimeterBoarded;
}

bool BirdcageDocDataGenerator::isTiedOrButted() const
{
    // FreeStandingInOneDirection does not count, because one direction is left unrestrained and
    // still needs the rules for free-standing scaffolds.
    return scaffold().stabilisationMethod == Tied || scaffold().stabilisationMethod == SecurelyButted;
}

void BirdcageDocDataGenerator::PrepareTitle()
{
    setTitle(getStabilizationTitle() + " interior birdcage scaffold",
        "A " + getStabilisationMethod()
            + " birdcage scaffold for use in interior environments not exposed to the wind.");
}

QString BirdcageDocDataGenerator::getStabilizationTitle() const
{
    // Both free-standing methods share the default title; getStabilisationDescription() tells them
    // apart.
    switch (scaffold().stabilisationMethod) {
    case Tied: return "Tied";
    case SecurelyButted: return "Butted";
    default: return "Free-standing";
    }
}

QString BirdcageDocDataGenerator::getStabilisationMethod() const
{
    // The result stands in the middle of a sentence, hence the lower case: Tied becomes "tied".
    // Only SecurelyButted has a longer wording here than in the title.
    return scaffold().stabilisationMethod == SecurelyButted ? "securely butted" : getStabilizationTitle().toLower();
}

void BirdcageDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::birdcage(scaffold().perimeterBoarding, isTiedOrButted()));
}

void BirdcageDocDataGenerator::PrepareResultPane()
{
    addResult("Design height", {tick(maximumHeight("10.5"))});
    // The optional words bring their own leading space, since they are joined between "Top lift"
    // and " loaded".
    addResult("Maximum loading",
        {
            tick("Top lift" + onlyIf(isPerimeterBoarded(), " and one lift of perimeter bays")
                 + " loaded to a maximum of " + getMaximumLoading(scaffold().usage)),
            tick(getFoundationLoad(scaffold().tubeMaterialType == TubeMaterialType::Steel3_2mm355 ? 13.9 : 14.3)),
        });
    // Butted scaffolds get no such block, although isTiedOrButted() groups them with tied ones
    // elsewhere.
    if (scaffold().stabilisationMethod == Tied) {
        addResult("Ties",
            {tick(
                "Tied at the top lift at alternate bays with 3.5 kN (light duty) ties if up to 5 bays long in the tie "
                "direction; 6.1 kN (standard duty) ties if up to 9 bays long; or 12.2 kN (heavy duty) ties if up to 18 "
                "bays long. Standard duty ties may be used at every bay as an alternative to heavy duty ties")});
    }
    const Bay bay = bayFor(scaffold().usage);
    addResult("Permitted dimensions",
        {
            tick(maximumBayLength(bay.side)),
            tick("Maximum bay width: " + inMetres(bay.side) + " (" + QString::number(bay.boards) + " boards)"),
            tick(onlyIf(isPerimeterBoarded(), "Maximum perimeter bay width: 1.2 m (5 boards)")),
        });
}

void BirdcageDocDataGenerator::PrepareLocation()
{
    addLeft("Location",
        {
            plain("Valid only within an enclosed building shielded from wind."),
            italic("A bespoke design is required if erected outdoors, within an open structure, or in any environment "
                   "exposed to the wind."),
        });
}

void BirdcageDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", ginWheelOnly());
}

void BirdcageDocDataGenerator::PrepareCriteria()
{
    setCriteria("To be erected as a Velk compliant interior tube-and-fitting birdcage scaffold as described in Velk:13 "
                "chapter 13:",
        {
            tick(getTubeMaterial(scaffold())),
            tick(getStabilisationDescription()),
            tick(maximumLiftHeight(2) + ", or 2.5 m at the first lift"),
            tick(getOverturningRatio()),
            tick(getBoarding()),
            tick(getBracing()),
            tick("Double guard rails and toe boards at boarded sections of lift except where there is no risk of "
                 "injury as defined by the risk assessment"),
        },
        {
            tick("Single guard rails left in place at unboarded lifts"),
            tick("Ledgers connected with right-angle couplers at all lifts"),
            tick(getPrincipalTransoms()),
            tick("Board transoms connected with putlog couplers at " + inMetres(bayFor(scaffold().usage).transomSpacing)
                 + " spacing"),
            tick(getSupplementaryCouplers()),
        });
    // This takes no arguments, so it has to follow the call that hands over both lists.
    ArrangeCriteriaItems();
}

QString BirdcageDocDataGenerator::getStabilisationDescription() const
{
    // FreeStanding leaves the switch for the final return. There is no default case, so a compiler
    // can warn when the enum gains a value that is not handled here.
    switch (scaffold().stabilisationMethod) {
    case Tied:
        return "Tied at the top lift with push-pull ties. One end of the birdcage will be tied in the direction of the "
               "length and one end in the direction of the width";
    case SecurelyButted:
        return "Securely butted at the top lift at alternate bays against the permanent building structure in all "
               "directions";
    case FreeStandingInOneDirection: return "The birdcage will be tied or butted in one direction only";
    case FreeStanding: break;
    }
    return "The birdcage may be free-standing";
}

QString BirdcageDocDataGenerator::getOverturningRatio() const
{
    // A birdcage held in every direction gets an empty text in place of a ratio.
    if (isTiedOrButted())
        return {};
    return heightToBaseRatio("four")
           + onlyIf(scaffold().stabilisationMethod == FreeStandingInOneDirection, " in the free-standing direction");
}

QString BirdcageDocDataGenerator::getBoarding() const
{
    return isPerimeterBoarded()
               ? "Top lift boarded, with perimeter bays boarded at the lifts below to access any adjacent walls"
               : "Top lift boarded, with optional boarded ladder bays at the lifts below";
}

QString BirdcageDocDataGenerator::getBracing() const
{
    if (isTiedOrButted())
        return "One bay braced at every frame for every six bays along the length and six bays along the width";

    const QString continuous = "Braced in a continuous line to the full height of the scaffold at every frame ";
    // Tied and butted have already returned, so what is not FreeStanding from here on is free in
    // one direction only. The shared opening ends in a space so that either ending can follow it.
    if (scaffold().stabilisationMethod == FreeStanding)
        return continuous + "along the length and along the width";
    return continuous
           + "in the free-standing direction. The bracing may be one bay at every frame for every six bays in the "
             "direction in which the birdcage is restrained";
}

QString BirdcageDocDataGenerator::getPrincipalTransoms() const
{
    const StabilisationMethodType method = scaffold().stabilisationMethod;
    // The second addition continues the sentence begun by the first, and its condition implies the
    // first one's, so it cannot appear alone. FreeStanding gets the bare sentence, Tied and
    // SecurelyButted the first addition, FreeStandingInOneDirection both.
    return "Principal transoms connected to standards with right-angle couplers"
           + onlyIf(method != FreeStanding, ". Band and plate couplers may be used at the top lift")
           + onlyIf(method == FreeStandingInOneDirection,
               " if the principal transoms are butted both ends or tied one end to the permanent building structure");
}

QString BirdcageDocDataGenerator::getSupplementaryCouplers() const
{
    // Very light duty is the one usage that does not call for these couplers.
    return onlyIf(scaffold().usage != ScaffoldUsage::VeryLightDuty,
        "A supplementary coupler is required below each connection between the ledgers and internal standards at the "
        "top lift unless EN 74 Class B couplers are used");
}

} // namespace lorvane
