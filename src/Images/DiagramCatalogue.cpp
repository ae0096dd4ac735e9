#include "Images/DiagramCatalogue.h"

#include "Images/kit/Drawing.h"
#include "Images/tied/Features.h"
#include "model/VelkDesignResult.h"

#include <algorithm>

namespace lorvane {

namespace {

/// Ties are left out: the tie pattern has no say in which diagram is shown.
void build(kit::Scene& scene, ScaffoldType type, const Diagram& diagram)
{
    constexpr double LongestElevation = 10.8;
    /// How far the wall runs on past each end and the ground before the scaffold, in metres. A tower is framed close,
    /// so that it fills its picture and leaves the corner of the stamp clear.
    constexpr double TowerWallBeside = 0.4;
    constexpr double TowerGroundBefore = 0.3;
    constexpr double FacadeWallBeside = 0.8;
    kit::FacadeScaffold scaffold = tied::sixMetresHigh(type, diagram.lift, diagram.standards);
    const bool isTower = type == ScaffoldType::TiedTower;
    scaffold.bayLength = diagram.bayLength;
    if (!isTower) {
        scaffold.bays = static_cast<int>(LongestElevation / diagram.bayLength + 0.01);
        // One set of façade bracing serves six bays.
        scaffold.bracedBays = scaffold.bays > 6 ? std::vector{1, 5} : std::vector{scaffold.bays - 3};
    }
    if (diagram.frame != Diagram::Frame::TubeAndFitting)
        scaffold.transoms = TransomType::Prefabricated;
    if (diagram.frame == Diagram::Frame::PrefabNonLedgerBraced)
        scaffold.ledgerBracedEvery = 0;
    scaffold.cladding = diagram.cladding;
    if (isTower)
        scaffold.buildSite(scene, diagram.facade, TowerWallBeside, TowerGroundBefore);
    else
        scaffold.buildSite(scene, diagram.facade, FacadeWallBeside);
    scaffold.build(scene);
}

} // namespace

Diagram::Frame Diagram::frameOf(TransomType transom, bool isLedgerBraced)
{
    if (transom != TransomType::Prefabricated)
        return Frame::TubeAndFitting;
    return isLedgerBraced ? Frame::PrefabLedgerBraced : Frame::PrefabNonLedgerBraced;
}

Diagram::Standards Diagram::standardsOf(const VelkDesignResult& design)
{
    if (!design.hasDoubleStandards())
        return Standards::Single;
    return design.hasFootLift() ? Standards::DoubleWithFootLift : Standards::Double;
}

Picture DiagramCatalogue::pictureOf(const Entry& entry) const
{
    return kit::drawing(
        title + '/' + entry.name, type == ScaffoldType::TiedTower ? kit::UprightSheetFrame : kit::SheetFrame,
        [type = type, diagram = entry.diagram](kit::Scene& scene) { build(scene, type, diagram); },
        isStamped ? kit::Stamp::With : kit::Stamp::Without);
}

std::optional<Picture> DiagramCatalogue::find(const QString& name) const
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(pictureOf(*entry));
}

} // namespace lorvane
