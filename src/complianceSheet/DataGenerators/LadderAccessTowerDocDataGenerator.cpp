/*
 * Writes the sheet page of a ladder-access tower that serves a tied independent scaffold. Lift
 * height, cladding, tube material and wind factor come from the main scaffold, while leg load,
 * double standards and ties come from the design result. Both go to the base class in the
 * constructor and are read back by the Prepare steps. The signature step extends the base version
 * instead of replacing it.
 */
#include "complianceSheet/DataGenerators/LadderAccessTowerDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

// The tower parameter is unnamed because nothing is read from it. It does make the signature
// differ from that of a generator for another kind of attached tower.
LadderAccessTowerDocDataGenerator::LadderAccessTowerDocDataGenerator(
    const IndependentScaffold& scaffold, const LadderAccessTower& /*tower*/, const VelkDesignResult& design)
    : ScaffoldDocDataGenerator(scaffold, design)
{}

void LadderAccessTowerDocDataGenerator::PrepareTitle()
{
    setTitle("Ladder-access tower",
        "A scaffolding tower for the provision of external ladder access to a tied independent scaffold.");
}

void LadderAccessTowerDocDataGenerator::PrepareImage()
{
    using enum SheetPictures::Standards;
    // The foot lift matters only when the standards are doubled. A design with a foot lift but
    // without double standards still gets the Single picture, because the choice below tests
    // hasDoubleStandards first.
    const auto doubled = design().hasFootLift() ? DoubleWithFootLift : Double;
    addImage(SheetPictures::ladderAccessTower(
        scaffold().liftHeight, design().hasDoubleStandards() ? doubled : Single, scaffold().cladding));
}

void LadderAccessTowerDocDataGenerator::PrepareResultPane()
{
    // Lines is spelled out because a bare braced list cannot be the left operand of +. The
    // warnings about double standards then follow the height under the same heading.
    addResult("Design height",
        Lines{tick(maximumHeight(getScaffoldHeightMaximum(scaffold())))} + doubleStandardWarnings(design()));
    addResult("Maximum loading",
        {
            tick("Designed to support up to six lifts simultaneously loaded with personnel to a maximum load of 1.0 "
                 "kN/m²"),
            tick(getFoundationLoad(design().LegLoad, design().hasDoubleStandards())),
            exclamation(getFoundationLoadWarning(design().LegLoad)),
            exclamation("Must not be used for the storage of materials"),
        });
    addResult("Ties", attachedTowerTies(scaffold().liftHeight, design()));
}

void LadderAccessTowerDocDataGenerator::PrepareLocation()
{
    // The wind factor is dereferenced here, so the scaffold must have one by the time the page is
    // made. The full stop is added by hand since this is a plain line, not a bulleted one.
    addLeft("Location", {plain(suitableSites(*scaffold().windFactor.get()) + ".")});
}

void LadderAccessTowerDocDataGenerator::PrepareAddOns()
{
    addRight("Add-on features", {plain(designAdvice("tower"))});
}

void LadderAccessTowerDocDataGenerator::PrepareCriteria()
{
    setCriteria("To be erected as a Velk ladder-access tower for a Velk tied independent scaffold as described in "
                "Velk:13 chapter 08:",
        {
            tick(getTubeMaterial(scaffold())),
            tick(maximumLiftHeight(metres(scaffold().liftHeight))),
            tick(twoBaysLong(design())),
            tick(maximumTransomSpacing(1.2)),
            tick("3 - 5 boards wide"),
            tick("Facade braced at the outer face of the tower"),
            tick("Ledger braced at the end faces of the tower"),
            getCladding(),
            tick(getDoubleStandards(design())),
        },
        {
            tick(getGuardRails(scaffold().liftHeight, scaffold().cladding)),
            tick(SingleGuardRails),
            tick("Tie tubes connected to the inner, middle and outer standards or ledgers with right-angle couplers"),
            tick("Wing braced back to the main scaffold at alternate (tied) lifts and the top lift. Plan bracing may "
                 "be provided instead of wing bracing if preferred"),
            tick("End transoms connected with right-angle couplers at the top wing-braced lift if it is not tied"),
        });
}

TextPara LadderAccessTowerDocDataGenerator::getCladding() const
{
    // Cladding is permitted only for the two kinds named here. Any other value, including one
    // added to the enum later, gives the line that forbids it.
    switch (scaffold().cladding) {
    case ScaffoldCladding::DebrisNetting: return tick("May be clad with high-permeability debris-netting");
    case ScaffoldCladding::Sheeting: return tick("May be clad with sheeting");
    default: return cross(MayNotBeClad);
    }
}

void LadderAccessTowerDocDataGenerator::PrepareSignature()
{
    // The base version runs first, so the description assigned afterwards is the one that remains.
    ScaffoldDocDataGenerator::PrepareSignature();
    _document.SignatureData.AdditionalDescription =
        "These access towers will be used with Velk compliant independent scaffolding.";
}

} // namespace lorvane
