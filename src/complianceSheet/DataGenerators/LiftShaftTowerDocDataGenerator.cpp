/*
 * Writes the sheet page of a tower butted against the walls of an enclosed lift shaft. Height, leg
 * load and plan dimensions are taken from the tower model, while the loading, lift height and
 * transom spacing are fixed in the text. No design result is involved, and the butting stands in
 * for bracing and ties in the criteria.
 */
#include "complianceSheet/DataGenerators/LiftShaftTowerDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

void LiftShaftTowerDocDataGenerator::PrepareTitle()
{
    setTitle("Lift shaft tower",
        "A scaffolding tower butted on all sides at every lift suitable for use in an enclosed lift shaft.");
}

void LiftShaftTowerDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::liftShaftTower());
}

void LiftShaftTowerDocDataGenerator::PrepareResultPane()
{
    // Calculated once, so that the foundation load and its warning rest on the same figure.
    const double legLoad = scaffold().CalculateLegLoad();
    addResult("Design height", {tick(maximumHeight(round(scaffold().GetHeight())))});
    addResult("Maximum loading",
        {
            tick("Loaded on up to 2 working lifts with up to 0.75 kN/m²"),
            tick(getFoundationLoad(legLoad)),
            exclamation(getFoundationLoadWarning(legLoad)),
        });
    // The length and width entered for this tower are themselves printed as the maxima, so a tower
    // 2.4 m long is permitted up to 2.4 m.
    addResult("Permitted dimensions",
        {
            tick("Maximum length: " + inMetres(scaffold().length)),
            tick("Maximum width: " + inMetres(scaffold().width)),
            tick(maximumTransomSpacing(1.2)),
        });
}

void LiftShaftTowerDocDataGenerator::PrepareLocation()
{
    addLeft("Location", {plain("Valid only within an enclosed lift shaft shielded from the wind.")});
}

void LiftShaftTowerDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", ginWheelOnly());
}

void LiftShaftTowerDocDataGenerator::PrepareCriteria()
{
    // A plain character pointer, so the guard rail texts below are made into a QString first for +
    // to join the two.
    constexpr auto IfRequired = " if required by the risk assessment";
    setCriteria("To be erected as a Velk compliant lift shaft tower scaffold as described in Velk:13 chapter 15:",
        {
            tick(getTubeMaterial(scaffold())),
            tick(maximumLiftHeight(2)),
            tick(AnyLiftsBoarded),
            tick("Maximum of two lifts loaded with personnel and materials"),
            tick("Securely butted in all four directions at every lift"),
            tick("Bracing and ties not required due to the secure butting"),
        },
        {
            tick(MayBeClad),
            tick(QString(DoubleGuardRails) + IfRequired),
            tick(QString(SingleGuardRails) + IfRequired),
        });
}

} // namespace lorvane
