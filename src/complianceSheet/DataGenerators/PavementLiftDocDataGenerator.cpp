/*
 * Writes the sheet page of a pavement lift added to a tied scaffold. The kind of stabilisation
 * chosen for the add-on is the one input that these steps read, and it selects both the picture
 * and the last line of the criteria. The closing notes go straight into the document's criteria
 * block, since they are full-width paragraphs and not the lists of lines used elsewhere.
 */
#include "complianceSheet/DataGenerators/PavementLiftDocDataGenerator.h"

#include "Images/SheetPictures.h"

namespace lorvane {

// Only the stabilisation is kept from the add-on, so the Prepare steps never go back to that
// object.
PavementLiftDocDataGenerator::PavementLiftDocDataGenerator(
    const TiedFacadeScaffold& scaffold, const AddOnPavementLift& pavementLift)
    : ScaffoldDocDataGenerator(scaffold), _stabilisation(pavementLift.stablilisationType)
{}

void PavementLiftDocDataGenerator::PrepareTitle()
{
    setTitle("Pavement lift",
        "A pavement lift for Velk compliant tied independent or tied tower scaffolding as "
        "described in Velk:13 chapter 10.");
}

void PavementLiftDocDataGenerator::PrepareImage()
{
    addImage(SheetPictures::pavementLift(_stabilisation));
}

void PavementLiftDocDataGenerator::PrepareResultPane()
{
    addResult(
        "Applicable scaffolding", {tick("Suitable for Velk compliant tied independent or tied tower scaffolding")});
    addResult("Criteria",
        {
            tick("Maximum 2.7 m pavement lift height"),
            tick("Minimum 2.44 m clear headroom"),
            tick("Five boards wide plus up to two inside boards"),
            tick("Ledger bracing omitted below the first lift"),
            tick("First lift to be close-boarded or double-boarded with an intermediate waterproof membrane"),
            tick(getStabilisation()),
        });
}

QString PavementLiftDocDataGenerator::getStabilisation() const
{
    using enum PavementLiftStabilisation;
    // Plan bracing leaves the switch and shares the return below it, which also gives the function
    // a result for a value outside the enumerators. There is no default label, so a compiler that
    // warns about unhandled enumerators can point here when one is added.
    switch (_stabilisation) {
    case TiedPavLift: return "Pavement lift stabilised with ties at alternate (ledger-braced) standards";
    case TiesSecondLiftOfRedHeight:
        return "The second lift tied at alternate (ledger-braced) standards no more than 4.0 m from the ground";
    case PlanBracingAtPavLift: break;
    }
    return "Stabilised with plan bracing at every bay of the pavement lift. The scaffold will be tied as described in "
           "Velk:13 chapter 07";
}

void PavementLiftDocDataGenerator::PrepareCriteria()
{
    // Names the bare true passed to the block calls below. It has to be given to the empty line as
    // well as to the paragraphs.
    constexpr bool FullWidth = true;
    // Must be a reference: with a copy, the heading and notes would never reach the document.
    Block& notes = _document.Criteria;
    notes.Heading = "";
    notes.AddParagraph(
        "The pavement lift must be erected and maintained in accordance with the requirements of the "
        "local Highway Authority under an appropriate street or pavement closure licence. Further "
        "information is provided in Plintor: Guidance on protection of the public.",
        BulletType::None, FullWidth);
    notes.AddEmptyLine(FullWidth);
    notes.AddParagraph("The cross symbols in the diagram above indicate a line of ties at alternate (preferably "
                       "ledger-braced) standards as described in Velk:13 chapter 07.",
        BulletType::None, FullWidth);
}

} // namespace lorvane
