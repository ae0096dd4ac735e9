/*
 * Writes the sheet page of an unclad putlog scaffold. Its height, lift height and ties are fixed,
 * and two inputs vary the rest: the working load picks one of two duties, and the tube material
 * picks a leg load within that duty. The leg loads are read from a small table and not calculated
 * from the scaffold.
 */
#include "complianceSheet/DataGenerators/PutlogDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

namespace {

/// Lengths are in metres and leg loads in kN.
struct Duty
{
    // Serves both as the key compared with the working load and as the source of the loading text.
    ScaffoldUsage usage;
    double bayLength;
    double putlogSpacing;
    // Used for TubeMaterialType::Steel4mm235; every other tube material takes the thin tube
    // figure.
    double standardTubeLegLoad;
    double thinTubeLegLoad;
};

constexpr Duty GeneralPurpose{ScaffoldUsage::GeneralPurpose, 2.0, 1.2, 9.3, 8.9};
constexpr Duty HeavyDuty{ScaffoldUsage::HeavyDuty, 1.8, 0.9, 10.7, 10.4};

} // namespace

void PutlogDocDataGenerator::PrepareTitle()
{
    setTitle("Putlog scaffolding", "An unclad putlog scaffold with a maximum lift height of 2.0 m.");
}

void PutlogDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::putlog());
}

void PutlogDocDataGenerator::PrepareResultPane()
{
    // Any working load other than general purpose is treated as heavy duty, and the printed
    // loading follows the chosen row, so text and dimensions agree. Heavy duty with a thin tube,
    // for example, gives bays of 1.8 m, putlogs at 0.9 m and a leg load of 10.4 kN.
    const Duty& duty = scaffold().workingLoad == GeneralPurpose.usage ? GeneralPurpose : HeavyDuty;
    const bool isStandardTube = scaffold().tubeMaterialType == TubeMaterialType::Steel4mm235;

    addResult("Design height", {tick(maximumHeight("6.0"))});
    addResult("Maximum loading",
        {
            tick("One lift loaded, plus one lift 50% loaded, per facade to a maximum of: "
                 + getMaximumLoading(duty.usage)),
            tick(getFoundationLoad(isStandardTube ? duty.standardTubeLegLoad : duty.thinTubeLegLoad)),
        });
    // Agrees with the tie lines in the criteria: 4.0 m vertically by 4.0 m horizontally is 16 m²
    // for each tie. Change these texts together.
    addResult("Ties", {tick("1 x 3.5 kN (light duty) tie per 16 m²")});
    addResult("Permitted dimensions",
        {
            tick(maximumBayLength(duty.bayLength)),
            tick("Maximum putlog spacing: " + inMetres(duty.putlogSpacing)),
        });
}

void PutlogDocDataGenerator::PrepareLocation()
{
    addLeft("Location", {plain(NotForExtremeWind)});
}

void PutlogDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", ginWheelOnly());
}

void PutlogDocDataGenerator::PrepareCriteria()
{
    // The guard rail wording is requested for 2 m lifts without cladding, to match the fixed lift
    // height and the ban on sheeting and netting. It must change if either of those does.
    setCriteria(
        "To be erected as a tied Velk compliant tube-and-fitting putlog scaffold as described in Velk:13 chapter 14:",
        {
            tick(getTubeMaterial(scaffold())),
            tick(getWidthText(ScaffoldBoards::Five)),
            tick(maximumLiftHeight(2)),
            tick("Unclad or with brick guards. No sheeting or debris-netting"),
            tick("Maximum 4.0 m vertical interval between tie lines"),
            tick("Maximum 4.0 m horizontal interval between tie lines"),
            tick("At least one set of façade bracing in each elevation or every six bays if longer"),
            tick("Ledger bracing at alternate bays, to the first lift only"),
        },
        {
            tick("A longitudinal foot tie 150 - 300 mm above the base"),
            tick("An underslung inner ledger at every lift"),
            tick(getGuardRails(ScaffoldLift::UpTo2mLift, ScaffoldCladding::Unclad)),
            tick(SingleGuardRails),
            tick("End guard rails must be connected to an inner standard"),
            tick("May be tied to a permeable façade with openings"),
            exclamation("Mortar joints should be allowed to sufficiently cure before the brickwork is used as a "
                        "support or tie anchorage"),
        });
}

} // namespace lorvane
