/*
 * Words the sheet page of a bridge from three sources: a constant Opening for two or three bays,
 * the number of lifts that the bridge supports, and the design result. The two concrete classes do
 * no more than choose the Opening and pass it to the shared constructor. beamCount() feeds the
 * picture, the beam requirement and the bracing height, so those parts of the page agree with each
 * other. The rounded leg load does the same for the foundation warning and the doubling of
 * standards.
 */
#include "complianceSheet/DataGenerators/BridgeDocDataGenerator.h"

#include "Images/SheetPictures.h"
#include "Utilities/MathUtility.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

struct BridgeDocDataGenerator::Opening
{
    // Multiplied by the design's bay length to give the maximum span; it also selects the picture
    // and the detail drawing.
    int bays;
    // The same number as bays, for use inside sentences. The two must be changed together.
    QString baysInWords;
    QString title;
    // Printed between "Supported by a pair of" and "with the following", so it is a plural phrase
    // without a full stop.
    QString beams;
    QString momentResistance;
    QString shearResistance;
    QString sectionBracing;
    /// With two inside boards and more lifts than this, the inner beams need stronger couplers.
    std::optional<int> liftsOnPlainCouplers;
};

namespace {

// Generators keep a reference to this object, which is valid because it lives until the program
// ends. liftsOnPlainCouplers is left unset, so a two-bay page never prints the note on stronger
// couplers.
const BridgeDocDataGenerator::Opening TwoBays{
    .bays = 2,
    .baysInWords = "two",
    .title = "Two-bay bridge",
    .beams = "305 mm (minimum) deep steel ladder beams or equivalent steel or aluminium lattice or unit beams",
    .momentResistance = "12.5 kNm",
    .shearResistance = "8.3 kN",
    .sectionBracing = "Section bracing at 2.4 m spacing (*)",
};

// With the limit at 6, a bridge that supports 6 lifts gets no coupler note, while one with 7 lifts
// and two inside boards does.
const BridgeDocDataGenerator::Opening ThreeBays{
    .bays = 3,
    .baysInWords = "three",
    .title = "Three-bay bridge",
    .beams = "610 mm (minimum) deep steel lattice or unit beams or equivalent aluminium beams",
    .momentResistance = "27.0 kNm",
    .shearResistance = "15.6 kN",
    .sectionBracing = "Section bracing at 2.4 m spacing",
    .liftsOnPlainCouplers = 6,
};

// The cells go in the order of the columns in beamProperties(): property first, then value.
Row rowOf(const QString& property, const QString& value)
{
    Row row;
    row.AddCellValue(property);
    row.AddCellValue(value);
    return row;
}

} // namespace

TwoBayBridgeDocDataGenerator::TwoBayBridgeDocDataGenerator(
    const IndependentScaffold& scaffold, const AddOnTwoBayBridge& bridge, const VelkDesignResult& design)
    : BridgeDocDataGenerator(TwoBays, scaffold, bridge, design)
{}

ThreeBayBridgeDocDataGenerator::ThreeBayBridgeDocDataGenerator(
    const IndependentScaffold& scaffold, const AddOnThreeBayBridge& bridge, const VelkDesignResult& design)
    : BridgeDocDataGenerator(ThreeBays, scaffold, bridge, design)
{}

// Only the lift count is taken from the bridge. The opening is held by reference and must outlive
// the generator.
BridgeDocDataGenerator::BridgeDocDataGenerator(
    const Opening& opening, const IndependentScaffold& scaffold, const Bridge& bridge, const VelkDesignResult& design)
    : ScaffoldDocDataGenerator(scaffold, design), _opening(opening), _liftsSupported(bridge.maxNoOfLiftSupported)
{}

int BridgeDocDataGenerator::beamCount() const
{
    return Bridge::beamsFor(_liftsSupported, insideBoards(scaffold().boards));
}

double BridgeDocDataGenerator::printedLegLoad() const
{
    return MathUtility::RoundToDigit(design().LegLoad, RoundToDigitType::Two);
}

bool BridgeDocDataGenerator::mustDoubleAdjacentStandards() const
{
    constexpr double GreatestLoadOnOneStandard = 22; // kN
    // The comparison is strict: a load of exactly 22 kN may still stand on one standard.
    return printedLegLoad() > GreatestLoadOnOneStandard;
}

void BridgeDocDataGenerator::PrepareTitle()
{
    setTitle(_opening.title,
        "A bridge supporting a " + _opening.baysInWords
            + "-bay opening in a Velk compliant tied independent scaffold as described in Velk:13 chapter 09.");
}

void BridgeDocDataGenerator::PrepareImage()
{
    // The picture shows doubled standards also where the design already has them, not only where
    // the leg load calls for them.
    addImage(SheetPictures::bridge(_opening.bays, beamCount(), hasDoubleStandards()));
}

void BridgeDocDataGenerator::PrepareResultPane()
{
    // The load line takes the design's own leg load, whereas the warning takes the rounded one,
    // like the doubling test.
    addResult("Design height",
        {
            tick("Suitable for use within a load class " + QString::number(LoadClass(scaffold().usage))
                 + " Velk compliant tied independent scaffold of " + getScaffoldHeightMaximum(scaffold())
                 + " m maximum height, " + getWidthText(scaffold().boards)),
            tick("Supporting a maximum of " + QString::number(_liftsSupported) + " lifts above the bridge"),
            tick(getFoundationLoad(design().LegLoad, hasDoubleStandards())),
            exclamation(getFoundationLoadWarning(printedLegLoad())),
        });
    // The span covers the whole opening: three bays of 2.0 m give 6.0 m.
    addResult("Bridge specification",
        {
            tick("Maximum span of " + inMetres(_opening.bays * design().bayLength) + ", supporting "
                 + _opening.baysInWords + " bays"),
            tick(getBeamRequirement()),
            tick("At least one braced bay of scaffolding is required both sides of the opening and between openings"),
            tick("The opening may extend vertically to form a partial opening in the scaffold or to extend to the "
                 "foundation"),
            tick("The scaffold is to be tied at the supporting standards"),
            tick(onlyIf(mustDoubleAdjacentStandards(), "The standards adjacent to the opening must be doubled")),
        });
}

QString BridgeDocDataGenerator::getBeamRequirement() const
{
    // One level of beams is at the bridged lift itself, so a count of 2 leaves one lift above it
    // and a count of 3 leaves two. With a count of 1 the condition below is false and this choice
    // has no effect.
    const QString lifts = beamCount() == 2 ? "the lift" : "the two lifts";
    return onlyIf(beamCount() > 1,
        "Supported by beams at the inner and outer faces of the bridged lift and at " + lifts + " immediately above");
}

void BridgeDocDataGenerator::PrepareLocation()
{
    // The block is put together by hand because it needs a table after the line that introduces
    // it. It is moved into the page at the end, so further content has to be added before that.
    Block specification = blockOf("Beam specification",
        {plain("Supported by a pair of " + _opening.beams + " with the following minimum structural properties:")});
    specification.AddTable(beamProperties());
    _document.addLocationLeftBlock(std::move(specification));

    addLeft("Beam fixing and bracing",
        {
            plain("Beams at the inner and outer faces, fixed to each standard at the top and bottom chords with "
                  "right-angle couplers."),
            plain("Beams braced with tubes and right-angle or swivel couplers to form a ‘box girder’:"),
            tick("Lacing tubes between top chords at 1.2 m spacing and between bottom chords at 2.4 m spacing"),
            tick("Plan braced in the top third of the beams at 1.2 m spacing"),
            tick(_opening.sectionBracing),
        });
}

Table BridgeDocDataGenerator::beamProperties() const
{
    Table table;
    // The weights add up to 30, so the columns take 21 / 30 = 0.7 and 9 / 30 = 0.3 of the width.
    table.AddColumn("Beam property", 21);
    table.AddColumn("Minimum value", 9);
    table.AddRow(
        rowOf("Safe working moment resistance with top chord restraints at 1.2 m spacing", _opening.momentResistance));
    table.AddRow(rowOf("Safe working shear resistance", _opening.shearResistance));
    return table;
}

void BridgeDocDataGenerator::PrepareAddOns()
{
    // The coupler note below tests that a limit exists before comparing with it. That test is
    // needed: a number compares greater than an empty optional, so without it two-bay bridges with
    // two inside boards would get the note too.
    Block detail;
    detail.AddImage(SheetPictures::bridgeDetail(_opening.bays));
    if (_opening.liftsOnPlainCouplers && _liftsSupported > _opening.liftsOnPlainCouplers && hasTwoInsideBoards())
        addLines(detail, {plain("Inner beams fixed with EN 74 Class B couplers or check couplers provided.")});
    _document.addLocationRightBlock(std::move(detail));

    // With a single level of beams, the bridge itself is the top of the bracing; with more, it has
    // to reach the highest beams.
    const QString bracingHeight = beamCount() == 1 ? "bridge" : "uppermost beams";
    addRight("Scaffold bracing",
        {
            tick("Façade braced both sides of the bridge at the inner and outer faces, within six bays of the opening, "
                 "to the height of the "
                 + bracingHeight),
            tick("Supporting standards ledger braced both sides of the opening to the height of the " + bracingHeight),
        });
}

void BridgeDocDataGenerator::PrepareSignature()
{
    // The base step goes first, so that the description set here is the one that stays.
    ScaffoldDocDataGenerator::PrepareSignature();
    _document.SignatureData.AdditionalDescription =
        "Bridges conforming to this specification will be erected within Velk compliant tied independent scaffolding.";
}

} // namespace lorvane
