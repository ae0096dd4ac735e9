/*
 * Words the sheet page of a chimney access scaffold. Two settings steer the text: the chimney's
 * location selects the picture, the leg load, the lift limit and the tie position, and the tube
 * type selects between two leg loads. The loads are constants held here, not results of a
 * calculation. The remaining lines are fixed.
 */
#include "complianceSheet/DataGenerators/ChimneyStackDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

void ChimneyStackDocDataGenerator::PrepareTitle()
{
    setTitle("Chimney stack scaffolding",
        "A scaffold for providing access to a chimney stack, supported by a tied or buttressed scaffold tower.");
}

void ChimneyStackDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::chimney(scaffold().location));
}

void ChimneyStackDocDataGenerator::PrepareResultPane()
{
    // The leg load is printed for the client because the roof may have to carry it, and the
    // warning after it says that the roof's strength must be established separately.
    addResult("Maximum loading",
        {
            tick("Maximum working load: 1.5 kN/m²"),
            tick("Leg load (for the client): " + inKilonewtons(legLoad())),
            exclamation("The responsibility for the adequacy of the roof to support the scaffold must be established "
                        "before work commences. A structural engineer may be required to check its integrity"),
        });
    // The dimensions do not depend on the location; the plain line after them says that the real
    // layout follows the roof and the chimney.
    addResult("Permitted dimensions",
        {
            tick(maximumBayLength(2)),
            tick("Maximum width: four boards"),
            tick(maximumTransomSpacing(1.2)),
            plain("This illustration is for a typical arrangement of scaffolding. The actual configuration of "
                  "scaffolding will depend on the roof and chimney dimensions."),
        });
}

// In kN. A ridge chimney in Steel4mm235 tube, for example, gives 2.9, and in another tube 2.83.
double ChimneyStackDocDataGenerator::legLoad() const
{
    // Any tube other than Steel4mm235 takes the second, lower figure of each pair.
    const bool isStandardTube = scaffold().tubeMaterialType == TubeMaterialType::Steel4mm235;
    switch (scaffold().location) {
    case ChimneyLocationType::EavesChimney: return isStandardTube ? 2.6 : 2.4;
    case ChimneyLocationType::RidgeChimney: return isStandardTube ? 2.9 : 2.83;
    // The gable end leaves the switch for the final return, which holds the highest pair of loads.
    // That return also gives the function a result for a value outside the enum.
    case ChimneyLocationType::GableEnd: break;
    }
    return isStandardTube ? 3.2 : 3.1;
}

void ChimneyStackDocDataGenerator::PrepareLocation()
{
    addLeft("Location", {plain(NotForExtremeWind)});
}

void ChimneyStackDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", ginWheelOnly());
}

void ChimneyStackDocDataGenerator::PrepareCriteria()
{
    // The first list covers the tube, the access and the parts borne by the roof; the second
    // covers guard rails, bracing and how the access tower is held. The tie line is followed by
    // its alternatives, rakers or butting between walls, and these read properly only after it.
    setCriteria("To be erected as a Velk compliant tube-and-fitting chimney stack access scaffold as described in "
                "Velk:13 chapter 16:",
        {
            tick(getTubeMaterial(scaffold())),
            tick("Access provided by a tower or independent façade scaffold supported by its own foundations"),
            tick("Loads should be supported by the ground level as far as possible to limit the load supported by the "
                 "roof"),
            tick(GetNumberOfLifts()),
            tick("Standards supported by the roof must be placed on bearing boards spanning at least two rafters"),
            tick("The standards should be connected with a horizontal tube immediately above the bearing boards to "
                 "prevent the standards penetrating the boards"),
            tick("Protected at the perimeter with double guard rails and toe boards"),
        },
        {
            tick("A triple guard rail may be provided at the access tower to provide additional fall protection"),
            tick("Plan bracing should be provided under the walkway if it is more than one bay in length"),
            tick(GetTieLocation()),
            tick("Alternatively the tower may be buttressed with fully triangulated rakers acting in conjunction with "
                 "butting transoms at the 4.0 m lift position"),
            tick("If the tower is between buildings the ties may be omitted and the tower securely butted between "
                 "opposing walls"),
            cross("The scaffold should not be clad with sheeting or debris netting, or have a sign board above the "
                  "topmost tie level"),
        });
}

QString ChimneyStackDocDataGenerator::GetNumberOfLifts() const
{
    // Only the eaves have their own wording here; a gable end shares the line for the ridge.
    return scaffold().location == ChimneyLocationType::EavesChimney
               ? "Two lifts may be used for chimneys at the eaves if required"
               : "Maximum one lift supported by the roof for chimneys at the ridge";
}

QString ChimneyStackDocDataGenerator::GetTieLocation() const
{
    // The grouping differs from GetNumberOfLifts(): here the gable end stands alone, and ridge and
    // eaves chimneys share the tie at the eaves. The phrase is set into the middle of the sentence
    // below, so it has no capital or full stop.
    const QString place =
        scaffold().location == ChimneyLocationType::GableEnd
            ? "the gable wall more than 2.0 m below the verge"
            : "the roof structure at the eaves";
    return "The access scaffold should be tied to " + place + " to minimise the height of the projecting tower";
}

} // namespace lorvane
