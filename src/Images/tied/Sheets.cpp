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
    constexpr double Width = 1.6;
    const auto at = [](double panel, int side, double down) { return Point{panel * Spacing, side * Width, -down}; };

    double depth = 0;
    for (const int side : {0, 1})
        depth = tied::addBridgeBeam(scene, {at(0, side, 0), at(Panels, side, 0)}, bays);
    for (int panel = 0; panel <= Panels; ++panel) {
        brace(scene, at(panel, 0, -D), at(panel, 1, -D), Paint::steel);
        if (panel < Panels)
            brace(scene, at(panel + 0.14, panel % 2, D), at(panel + 0.86, 1 - panel % 2, D));
        if (panel % 2 == 0) {
            brace(scene, at(panel, 0, depth - D), at(panel, 1, depth - D), Paint::steel);
            const Point beside = Along * D;
            brace(scene, at(panel, 0, depth - D) + beside + Out * 0.15, at(panel, 1, -D) + beside - Out * 0.15,
                  Paint::netting);
        }
    }
    scene.label(between(at(1, 0, -D), at(1, 1, -D), 0.3), "Lacing tubes", {34, -42});
    scene.label(between(at(2.14, 0, D), at(2.86, 1, D), 0.3), "Plan bracing", {52, -46});
    scene.label(between(at(Panels, 0, depth - D), at(Panels, 1, -D), 0.35) + Along * D,
                bays == 2 ? "Section bracing (*)" : "Section bracing", {-14, 62});
    scene.label(at(1.5, 1, depth), bays == 2 ? "Ladder beam" : "Lattice beam", {-30, 34});
}

} // namespace

Picture pavementLift(PavementLiftStabilisation stabilisation)
{
    constexpr std::array Names{"PlanBracingImageClass", "TiedAtFirstLiftImageClass",
                               "TiesSecondLiftOfRedHeightImageClass"};
    return diagram(Names.at(static_cast<size_t>(stabilisation)), [=](Scene& scene) {
        tied::buildStabilisedPavementLift(scene, tied::scaffoldOf(Independent, 4, 3), stabilisation);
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
    const auto countOf = [&](int count) { return Counts.at(std::clamp(count, 1, 3) - 1); };
    const QString name = QString("%1BayBridge_%2Beam%3StandardImageClass")
                             .arg(countOf(bays), countOf(beams), doubleStandards ? "Double" : "Single");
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
                       main.doubledToLift = doubleStandards ? main.lifts : 0;
                       tied::buildLoadingBay(scene, main);
                   });
}

} // namespace lorvane::SheetPictures
