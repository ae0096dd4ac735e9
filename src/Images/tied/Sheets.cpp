/*
 * Makes the diagrams for the compliance sheets by pairing an image name with a recipe that draws
 * it. The public functions derive the name from their options and hand a lambda to diagram, which
 * adds the folder prefix and the sheet frame. The recipes mostly configure a scaffold and leave
 * the drawing to the builders in `tied`; the girder detail is composed here. Name and recipe must
 * be built from the same options, or a picture would appear under another's name.
 */
#include "Images/SheetPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Drawing.h"
#include "Images/tied/Features.h"

#include <array>

namespace lorvane::SheetPictures {

using namespace kit;

namespace {

constexpr auto Independent = ScaffoldType::Independent;

Picture diagram(const QString& name, Recipe recipe, QSizeF frame = SheetFrame)
{
    return drawing("SheetPictures/" + name, frame, std::move(recipe), Stamp::With);
}

/// A pair of beams made into a box girder.
void buildGirder(Scene& scene, int bays)
{
    constexpr double D = TubeDiameter;
    constexpr double Spacing = 1.2;
    constexpr int Panels = 4;
    constexpr double Width = 1.6; // Wider than life, or the near beam would hide a chord of the far one.
    constexpr QColor SectionBrace{0x2F, 0x9E, 0x62};
    // Girder coordinates: `panel` counts steps of 1.2 along, `across` goes from 0 at one beam to 1
    // at the other, and `down` is measured below the top chord, so a negative value lies above it.
    const auto at = [](double panel, double across, double down) {
        return Point{panel * Spacing, across * Width, -down};
    };

    double depth = 0;
    for (const int side : {0, 1})
        depth = tied::addBridgeBeam(scene, {at(0, side, 0), at(Panels, side, 0)}, bays);
    const auto planBrace = [&](int panel) {
        // The direction alternates to form a zigzag: panel 0 goes from across 1 to 0 and panel 1
        // from 0 back to 1. The 0.08 at either end keeps neighbouring braces from meeting.
        return Line{at(panel + 0.08, 1 - panel % 2, D), at(panel + 0.92, panel % 2, D)};
    };
    const auto sectionBrace = [&](int panel) {
        // One diameter along, so that the brace passes beside the lacing tubes at the same panel
        // point.
        return Line{at(panel, 0.88, depth - D) + Along * D, at(panel, 0.12, -D) + Along * D};
    };
    for (int panel = 0; panel <= Panels; ++panel) {
        brace(scene, at(panel, 0, -D), at(panel, 1, -D), Paint::steel);
        // Four panels have five panel points, so the last point gets lacing but no plan brace.
        if (panel < Panels)
            brace(scene, planBrace(panel).from, planBrace(panel).to);
        if (panel % 2 == 0) {
            brace(scene, at(panel, 0, depth - D), at(panel, 1, depth - D), Paint::steel);
            brace(scene, sectionBrace(panel).from, sectionBrace(panel).to, SectionBrace);
        }
    }

    const auto label = [&](Line line, const QString& text, QPointF offset) {
        scene.label(between(line.from, line.to, 0.7), text, offset);
    };
    label({at(1, 0, -D), at(1, 0.6, -D)}, "Lacing tubes", {36, -50});
    label(planBrace(2), "Plan bracing", {44, -44});
    // The last panel point is even and so does have a section brace to label. The offset follows
    // the depth, about 73 for a ladder beam and 87 for a lattice beam.
    label(sectionBrace(Panels), bays == 2 ? "Section bracing (*)" : "Section bracing", {-4, 58 + depth * 48});
    scene.label(at(1.5, 1, depth), bays == 2 ? "Ladder beam" : "Lattice beam", {-30, 34});
}

} // namespace

Picture pavementLift(PavementLiftStabilisation stabilisation)
{
    constexpr std::array Names{"PlanBracingImageClass", "TiedAtFirstLiftImageClass",
                               "TiesSecondLiftOfRedHeightImageClass"};
    // The enum value indexes the names, so their order must follow the enum. The recipe captures
    // by copy and does not depend on the parameters still existing when it runs.
    return diagram(Names.at(static_cast<size_t>(stabilisation)), [=](Scene& scene) {
        tied::buildStabilisedPavementLift(scene, tied::scaffoldOf(Independent, 4, 3), stabilisation);
        if (stabilisation == PavementLiftStabilisation::PlanBracingAtPavLift)
            scene.label({4.8, 0.8, 2.75}, "Plan bracing", {-22, 40});
    });
}

Picture cantileverFan()
{
    return diagram("CantileverFan150DPIImageClass",
                   [](Scene& scene) { tied::buildFan(scene, tied::sixMetresHigh(Independent)); });
}

Picture bridge(int bays, int beams, bool doubleStandards)
{
    constexpr std::array Counts{"One", "Two", "Three"};
    // Clamping affects the name alone: a count of 5 is called "Three", yet the recipe receives 5.
    const auto countOf = [&](int count) { return Counts.at(std::clamp(count, 1, 3) - 1); };
    const QString name = QString("%1BayBridge_%2Beam%3StandardImageClass")
                             .arg(countOf(bays), countOf(beams), doubleStandards ? "Double" : "Single");
    // One lift above for each beam leaves a lift over the top beam: two beams sit at lifts 2 and 3
    // of four.
    return diagram(name, [=](Scene& scene) {
        tied::buildBridge(scene,
                          {.bays = bays, .beams = beams, .liftsAbove = beams, .hasDoubleStandards = doubleStandards});
    });
}

Picture bridgeDetail(int bays)
{
    return diagram(bays == 2 ? "TwoBayBridgeComplianceSheet150DPIImageClass"
                             : "ThreeBayBridgeComplianceSheetSecond150DPIImageClass",
                   [=](Scene& scene) { buildGirder(scene, bays); }, {400, 230});
}

Picture ladderAccessTower(ScaffoldLift lift, Standards standards, ScaffoldCladding cladding)
{
    // There is no word for brick guards in the three-entry table, so they share the unclad
    // picture. Changing the parameter itself makes the recipe draw it unclad as well.
    if (cladding == ScaffoldCladding::BrickGuards)
        cladding = ScaffoldCladding::Unclad;
    constexpr std::array CladdingWords{"Unclad", "Netted", "Sheeted"};
    constexpr std::array StandardsWords{"", "_DoubleStd", "_DoubleStd_FootLift"};
    const QString name =
        QString("LadderAccessTower_%1%2%3_Image")
            .arg(CladdingWords.at(static_cast<size_t>(cladding)), StandardsWords.at(static_cast<size_t>(standards)),
                 lift == ScaffoldLift::UpTo2mLift ? "" : "_3m");
    return diagram(name, [=](Scene& scene) {
        FacadeScaffold main = tied::sixMetresHigh(Independent, lift, standards);
        // Replaces the lift 2 set by sixMetresHigh, so a main scaffold of three lifts is boarded
        // at the top alone. The tower sets its own boarding later.
        main.lowestBoardedLift = main.lifts;
        main.cladding = cladding;
        tied::buildLadderTower(scene, main);
    });
}

Picture loadingBay(bool doubleStandards)
{
    return diagram(QString("LoadingBayCompliantSheet%1StdImageClass").arg(doubleStandards ? "Double" : "Single"),
                   [=](Scene& scene) {
                       FacadeScaffold main = tied::scaffoldOf(Independent, 4, 2);
                       // Double standards run the full height here, unlike in sixMetresHigh. The
                       // tower is copied from `main` and inherits the setting.
                       main.doubledToLift = doubleStandards ? main.lifts : 0;
                       tied::buildLoadingBay(scene, main);
                   });
}

} // namespace lorvane::SheetPictures
