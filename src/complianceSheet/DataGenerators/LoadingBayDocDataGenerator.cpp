/*
 * Writes the sheet page of a loading bay attached to a tied independent scaffold. The main
 * scaffold supplies height, tube material and wind factor, and the design result supplies leg
 * load, double standards and ties. The bay's own limits, such as its load, width and 2.0 m lifts,
 * are fixed in the text. The signature step adds a sentence to what the base class prepares.
 */
#include "complianceSheet/DataGenerators/LoadingBayDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

// The bay parameter is unnamed because nothing is read from it; the page depends on the scaffold
// and the design alone.
LoadingBayDocDataGenerator::LoadingBayDocDataGenerator(
    const IndependentScaffold& scaffold, const LoadingBayTower& /*bay*/, const VelkDesignResult& design)
    : ScaffoldDocDataGenerator(scaffold, design)
{}

void LoadingBayDocDataGenerator::PrepareTitle()
{
    setTitle("Loading bay",
        "A reinforced scaffolding tower for the storage of pallets of materials, which may be "
        "carefully loaded by mechanical means.");
}

void LoadingBayDocDataGenerator::PrepareImage()
{
    // The picture depends only on whether the standards are doubled. Lift height and cladding play
    // no part, as the bay's lifts are fixed and it may not be clad.
    addImage(SheetPictures::loadingBay(design().hasDoubleStandards()));
}

void LoadingBayDocDataGenerator::PrepareResultPane()
{
    // The height is that of the main scaffold, not of the bay. Lines is named so that + can append
    // the warnings about double standards to it.
    addResult("Design height",
        Lines{tick(maximumHeight(getScaffoldHeightMaximum(scaffold())))} + doubleStandardWarnings(design()));
    addResult("Maximum loading",
        {
            tick("Loaded on one lift to a maximum of 10.0 kN/m²"),
            tick(getFoundationLoad(design().LegLoad, design().hasDoubleStandards())),
            exclamation(getFoundationLoadWarning(design().LegLoad)),
        });
    // A bay has 2 m lifts, whatever the main scaffold has.
    addResult("Ties", attachedTowerTies(ScaffoldLift::UpTo2mLift, design()));
    addResult("Permitted dimensions",
        {
            tick(twoBaysLong(design())),
            tick("Maximum lift height 2.0 m" + getStructuralLift()),
            tick("Maximum width: 5 boards"),
            tick(maximumTransomSpacing(0.45)),
        });
}

// Returns a suffix for the lift height line. With main lifts of up to 3 m the line goes on after
// "2.0 m" with the note on structural lifts. With any other lift height the suffix is empty and
// the line ends at "2.0 m". The text therefore begins with its own colon and must not be used as a
// line by itself.
QString LoadingBayDocDataGenerator::getStructuralLift() const
{
    return onlyIf(scaffold().liftHeight == ScaffoldLift::UpTo3mLift,
        ": (structural lifts are required if the main scaffold lift height exceeds 2.0 m)");
}

void LoadingBayDocDataGenerator::PrepareLocation()
{
    // Requires a scaffold with a wind factor, which is dereferenced here to choose the wording on
    // suitable sites.
    addLeft("Location", {plain(suitableSites(*scaffold().windFactor.get()) + ".")});
}

void LoadingBayDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", {plain(designAdvice("tower"))});
}

void LoadingBayDocDataGenerator::PrepareCriteria()
{
    // Only the tube material and the double standards line vary with the input; the other criteria
    // are the same for every bay.
    setCriteria("To be erected as a Velk compliant loading bay as described in Velk:13 chapter 12:",
        {
            tick(getTubeMaterial(scaffold())),
            tick("Façade braced at the inner and outer faces of the tower"),
            tick("Ledger braced at each pair of standards"),
            tick("Principal transoms connected with right-angle couplers to the outer, middle and inner ledgers at "
                 "each node point"),
            tick("Wing braced at alternate (tied) lifts and the top lift"),
            tick("The loaded lift to be supported by a pair of 305 mm deep steel ladder beams, or equivalent steel or "
                 "aluminium lattice or unit beams, as defined in Velk:13 chaper 04"),
            tick(getDoubleStandards(design())),
            tick("Beams fixed to each standard at the top and bottom chords with right-angle couplers"),
            tick("May be loaded by mechanical means"),
        },
        {
            tick("A supplementary coupler is required under both of the bottom beam chords at the middle standard "
                 "unless EN 74 class B couplers are used"),
            tick("Beams may be used instead of the ledgers at the top lift or fixed below them. If fixed below them, "
                 "the ledger and beam should be fixed with swivel couplers every 1.0 m"),
            tick("Beams may be left in place or moved progressively"),
            tick("Single guard rails required at unboarded lifts"),
            tick("Access via a gate or removable double guard rails. Double end guard rails, toe boards and brick "
                 "guards required"),
            cross(MayNotBeClad),
        });
}

void LoadingBayDocDataGenerator::PrepareSignature()
{
    // Called before the assignment, so that nothing the base version does can replace the
    // description set here.
    ScaffoldDocDataGenerator::PrepareSignature();
    _document.SignatureData.AdditionalDescription =
        "These loading bays will be used with Velk compliant independent scaffolding.";
}

} // namespace lorvane
