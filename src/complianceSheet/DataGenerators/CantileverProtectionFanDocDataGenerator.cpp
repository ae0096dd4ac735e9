/*
 * Words the sheet page of a cantilever protection fan fixed to a tied scaffold. The rules for the
 * fan itself are fixed text. What varies comes from the main scaffold (height, wind factor, lift
 * height) and from its design (bay length, tie duty), mostly in the result pane. The location and
 * add-on steps read neither, so their lines are the same for each fan.
 */
#include "complianceSheet/DataGenerators/CantileverProtectionFanDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

// The parameter type already ensures that the static_cast in scaffold() is right, so no run-time
// check is made. The design goes to the base class, and design() reads it back in the result pane.
CantileverProtectionFanDocDataGenerator::CantileverProtectionFanDocDataGenerator(
    const TiedFacadeScaffold& scaffold, const VelkDesignResult& design)
    : ScaffoldDocDataGenerator(scaffold, design)
{}

void CantileverProtectionFanDocDataGenerator::PrepareTitle()
{
    setTitle("Cantilever protection fan",
        "A cantilever protection fan supported by a Velk compliant tied independent "
        "or tied tower scaffold as described in Velk:13 chapter 10.");
}

void CantileverProtectionFanDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::cantileverFan());
}

void CantileverProtectionFanDocDataGenerator::PrepareResultPane()
{
    // This states the limits of the main scaffold that carries the fan, not the size of the fan.
    // The wind factor is dereferenced here, so the scaffold must have one before the page is made.
    addResult("Design height",
        {tick("Suitable for use with a Velk compliant tied independent or tied tower scaffold with maximum "
              + inMetres(design().bayLength) + " bays and a maximum height of " + inMetres(scaffold().height)
              + " to the top lift in a site with " + windExposure(*scaffold().windFactor.get()))});
    addResult("Fan specification",
        {
            tick("Maximum one fan per scaffolding elevation"),
            tick("Minimum clearance of 2.44 m for pedestrians and 5.05 m for vehicles, subject to local Highway "
                 "Authority requirements"),
            tick("Maximum fan width: 6 boards"),
        });

    // The fan's lift has ties at fixed places, so a lower duty that the user chose along with more ties is no use here.
    const double duty = design().calculatedTieDuty;
    // One duty figure goes into the classification, the tie line and the line on additional ties,
    // so they all describe the same tie. Passing a different duty to one of them would make the
    // block contradict itself.
    addResult("Ties",
        {
            tick("The lift supporting the fan must be tied at alternate (ledger-braced) standards with "
                 + tieDutyAndClass(duty, getTieDutyClassification(duty)) + " ties"),
            exclamation(getAdditionalTies(scaffold().liftHeight, design(), duty)),
        });
}

void CantileverProtectionFanDocDataGenerator::PrepareLocation()
{
    // These lines are limits on what the fan can do, so they carry the attention mark rather than
    // a tick.
    addLeft("Fan usage",
        {
            exclamation("Intended to catch small objects such as fittings from a maximum vertical distance of 6.0 m"),
            exclamation("Protection fans cannot be guaranteed to catch and retain falling objects and must be used as "
                        "part of a safe system of work based on a risk assessment"),
            exclamation("The effectiveness of a fan less than six boards wide will be reduced accordingly"),
        });
    // The permitted load has a tick and the forbidden use a cross, which keeps the two apart at a
    // glance.
    addLeft("Fan loading",
        {
            tick("Supports a maximum load of 0.75 kN/m²"),
            cross("Must not be used for the storage of materials. Aggregate or snow must be cleared promptly"),
        });
}

void CantileverProtectionFanDocDataGenerator::PrepareAddOns()
{
    addRight("Fan construction",
        {
            tick("Supported by propped cantilever principal transoms matching the bay spacing of the main scaffold"),
            tick("Connected below the inner ledger and above the outer ledger of the main scaffold with right-angle "
                 "couplers"),
            tick("Preferably supported by raking props connected to the lift below, or by raking hangers to the lift "
                 "above, at the bay spacing of the main scaffold"),
            tick("Decked with 38 mm thick timber scaffold boards, close boarded and restrained from lifting off"),
            tick("Decking supported by intermediate transoms with a maximum spacing of 1.2 m"),
            tick("Toe boards and guard rails must remain in place at the lift supporting the fan"),
        });
}

void CantileverProtectionFanDocDataGenerator::PrepareSignature()
{
    // The base class fills in the sign-off before this adds the limit of one fan per elevation.
    // That limit is also in the fan specification, so a change to it belongs in both places.
    ScaffoldDocDataGenerator::PrepareSignature();
    _document.SignatureData.AdditionalDescription =
        "No more than one such fan will be fitted per elevation of Velk compliant tied independent scaffolding.";
}

} // namespace lorvane
