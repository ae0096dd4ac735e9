// The question pictures that show a whole tied scaffold.

#include "Images/QuestionPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Site.h"
#include "Images/tied/Features.h"
#include "Images/tied/Tile.h"
#include "model/Enum/EnumData.h"

namespace lorvane::QuestionPictures {

using namespace kit;
using tied::scaffoldOf;
using tied::tile;

namespace {

constexpr auto Independent = ScaffoldType::Independent;
constexpr auto Impermeable = FacadePermeability::Impermeable;

/// For pictures in which colour is kept for the thing asked about.
FacadeScaffold plain(FacadeScaffold scaffold)
{
    scaffold.colours.braces = Paint::steel;
    return scaffold;
}

// Anything that shapes or colours the scaffold must be set before this call, since both the site
// and the tubes are drawn here. Workers and dimensions are added afterwards by the callers.
void buildOnSite(Scene& scene, const FacadeScaffold& scaffold, double beside = 0.7)
{
    scaffold.buildSite(scene, Impermeable, beside, 0.6);
    scaffold.build(scene);
}

void buildHeight(Scene& scene, ScaffoldType type, int metres)
{
    // Lifts are 2 m, and an odd height rounds down: 5 m gives two lifts. The minimum of one keeps
    // a height below 2 m from giving an empty scaffold. Taller independent scaffolds also get
    // longer, so 10 m has five lifts and four bays.
    const int lifts = std::max(1, metres / 2);
    FacadeScaffold scaffold = scaffoldOf(type, 2 + lifts / 2, lifts);
    scaffold.colours.platforms[lifts] = Paint::accent;
    // The margin beside the scaffold grows with its height, and faster for a tower, which is
    // narrow: at 10 m it is 1.6 for an independent scaffold and 2.6 otherwise.
    buildOnSite(scene, scaffold, 1.2 + metres * (type == Independent ? 0.04 : 0.14));
    worker(scene, scaffold.onBoards(scaffold.bays - 0.5, lifts));
    tied::addHeight(scene, scaffold, 0, lifts);
}

void buildLiftHeight(Scene& scene, ScaffoldType type, ScaffoldLift lift)
{
    FacadeScaffold scaffold = plain(scaffoldOf(type, 3, 2, lift));
    // Both lifts are boarded, so the height asked about is seen between two accent-coloured
    // platforms.
    scaffold.lowestBoardedLift = 1;
    scaffold.colours.boards = Paint::accent;
    buildOnSite(scene, scaffold, 1);
    worker(scene, scaffold.outer(scaffold.bays, 0) + Point{-0.7, 0.4, 0});
    tied::addHeight(scene, scaffold, 1, 2, QString::number(metres(lift), 'f', 1) + " m");
    // Room is kept for the top of the 3 m version whatever the lift, so that pictures of different
    // lift heights can be compared at one scale instead of each filling its frame.
    scene.keepInFrame({-1, scaffold.wallFace(), scaffoldOf(type, 3, 2, ScaffoldLift::UpTo3mLift).top() + 0.4});
}

/// The load is told by what stands on the boards, and by one arrow for each load class.
void buildWorkingLoad(Scene& scene, ScaffoldType type, ScaffoldUsage usage)
{
    FacadeScaffold scaffold = plain(scaffoldOf(type, 2, 1));
    // Overrides the lift height from scaffoldOf. It has to happen before drawing, because onBoards
    // below must find the same level.
    scaffold.liftHeight = 1.5;
    scaffold.transomSpacing = usage == ScaffoldUsage::HeavyDuty ? 0.9 : 1.2;
    if (type == Independent) {
        buildOnSite(scene, scaffold, 0.4);
    } else {
        // No wall, and guarded all round: a free-standing tower is shown by this picture too.
        scaffold.hasInnerEdgeProtection = true;
        ground(scene, {-0.5, -0.5, 0}, scaffold.outer(1, 0) + Point{0.5, 0.5, 0});
        scaffold.build(scene);
        scaffold.braceFace(scene, 0, 1, FacadeScaffold::Row::Inner);
    }

    // Turns a share of the scaffold's length into a frame position on the first lift: 0.68 of two
    // bays is frame 1.36. Loads thus keep their relative places whatever the bay count.
    const auto at = [&](double share) { return scaffold.onBoards(share * scaffold.bays, 1); };
    const int bricksLong = type == Independent ? 4 : 3;
    worker(scene, at(0.2));
    switch (usage) {
    case ScaffoldUsage::VeryLightDuty: break;
    case ScaffoldUsage::LightDuty:
        bucket(scene, at(0.55));
        bucket(scene, at(0.75));
        break;
    case ScaffoldUsage::GeneralPurpose: brickStack(scene, at(0.68), bricksLong, 4, Paint::accent); break;
    case ScaffoldUsage::HeavyDuty:
        // Two rows, 0.15 either side of the middle, longer by one brick per bay and seven high
        // instead of four, set this load apart from general purpose.
        for (const double out : {-0.15, 0.15})
            brickStack(scene, at(0.66) + Out * out, bricksLong + scaffold.bays, 7, Paint::accent);
        break;
    }
    const int arrows = LoadClass(usage);
    for (int arrow = 0; arrow < arrows; ++arrow) {
        // The arrows are centred on the load: three of them stand at -0.42, 0 and 0.42 along. They
        // end 1.35 above the boards, to stay over the bricks.
        const Point above = at(0.68) + Point{(arrow - (arrows - 1) / 2.0) * 0.42, 0, 1.35};
        scene.arrow({above + Up * 0.7, above});
    }
}

void buildCladding(Scene& scene, ScaffoldType type, ScaffoldCladding cladding)
{
    FacadeScaffold scaffold = plain(scaffoldOf(type, 3, 2));
    scaffold.lowestBoardedLift = 1;
    // Each cladding keeps the colour that it has on the sheet; on a plain scaffold that is what stands out.
    scaffold.cladding = cladding;
    buildOnSite(scene, scaffold, type == Independent ? 0.7 : 1.3);
}

void buildFacade(Scene& scene, FacadePermeability permeability)
{
    FacadeScaffold scaffold = plain(scaffoldOf(Independent, 2, 2));
    // The wall is the subject here, so it takes a tint of the accent colour. This must come before
    // buildSite, which is called directly because buildOnSite fixes the permeability.
    scaffold.colours.wall = Paint::lightened(Paint::accent, 0.5);
    scaffold.buildSite(scene, permeability, 1.6, 0.6);
    scaffold.build(scene);
}

void buildAddOn(Scene& scene, ScaffoldType type, ScaffoldAddOnType addOn)
{
    FacadeScaffold scaffold = plain(scaffoldOf(type, 3, 2));
    // The platforms on the building side are shown on two bays. It needs no call to plain, as both
    // builders that receive it turn the braces to steel themselves.
    const FacadeScaffold shorter = scaffoldOf(type, 2, 2);
    switch (addOn) {
    case ScaffoldAddOnType::None: return buildOnSite(scene, scaffold);
    // Both bridges create their own independent scaffold, so `type` and the local scaffolds have
    // no effect on them.
    case ScaffoldAddOnType::TwoBayBridge: tied::buildBridge(scene, {.bays = 2, .braces = Paint::steel}); return;
    case ScaffoldAddOnType::ThreeBayBridge: tied::buildBridge(scene, {.bays = 3, .braces = Paint::steel}); return;
    case ScaffoldAddOnType::PavementLift:
        scaffold.colours.platforms[1] = Paint::accent;
        // The height is measured on the returned scaffold, because the local one does not have the
        // pavement lift's height.
        return tied::addHeight(scene, tied::buildPavementLift(scene, scaffold), 0, 1);
    case ScaffoldAddOnType::CantileverFan: return tied::buildFan(scene, scaffold);
    case ScaffoldAddOnType::HopUpBracketPlatform: return tied::buildHopUp(scene, shorter);
    case ScaffoldAddOnType::CantileverPlatform: return tied::buildCantileveredPlatform(scene, shorter);
    }
}

void buildPavementLift(Scene& scene, PavementLiftStabilisation stabilisation)
{
    FacadeScaffold scaffold = scaffoldOf(Independent, 2, 2);
    // With two lifts, a lowest boarded lift of 3 is above the top, so neither lift is reached by
    // that setting.
    scaffold.lowestBoardedLift = 3;
    tied::buildStabilisedPavementLift(scene, scaffold, stabilisation);
}

void buildBridge(Scene& scene, int bays, int lifts, int beams)
{
    const FacadeScaffold scaffold = tied::buildBridge(
        scene,
        {.bays = bays, .beams = beams, .liftsAbove = lifts, .baysEachSide = lifts > 4 ? 2 : 1, .braces = Paint::steel});
    // The bridge stands at lift 2 with `lifts` more above it, so the dimension starts at the
    // bridge and not at the ground: five lifts are measured from 2 to 7.
    tied::addHeight(scene, scaffold, scaffold.lifts - lifts, scaffold.lifts);
}

void buildAttachedTower(Scene& scene, AttachedTowerScaffoldType tower)
{
    const FacadeScaffold main = plain(scaffoldOf(Independent, 4, 2));
    switch (tower) {
    // Without a tower, the same main scaffold is drawn at full strength, as fading happens in the
    // tower builders.
    case AttachedTowerScaffoldType::None: return buildOnSite(scene, main, 0.5);
    case AttachedTowerScaffoldType::LoadingBay: return tied::buildLoadingBay(scene, main, Paint::accent);
    case AttachedTowerScaffoldType::LadderAccess: return tied::buildLadderTower(scene, main);
    }
}

} // namespace

Picture height(ScaffoldType type, int metres)
{
    // As in the functions below, the arguments after the builder match its parameters after the
    // scene, in the same order. A change to a builder's signature has to be made here too.
    return tile("height", buildHeight, type, metres);
}

Picture liftHeight(ScaffoldType type, ScaffoldLift lift)
{
    return tile("liftHeight", buildLiftHeight, type, lift);
}

Picture workingLoad(ScaffoldType type, ScaffoldUsage usage)
{
    return tile("workingLoad", buildWorkingLoad, type, usage);
}

Picture cladding(ScaffoldType type, ScaffoldCladding cladding)
{
    return tile("cladding", buildCladding, type, cladding);
}

Picture facade(FacadePermeability permeability)
{
    return tile("facade", buildFacade, permeability);
}

Picture addOn(ScaffoldType type, ScaffoldAddOnType addOn)
{
    return tile("addOn", buildAddOn, type, addOn);
}

Picture pavementLift(PavementLiftStabilisation stabilisation)
{
    return tile("pavementLift", buildPavementLift, stabilisation);
}

Picture bridge(int bays, int lifts, int beams)
{
    return tile("bridge", buildBridge, bays, lifts, beams);
}

Picture attachedTower(AttachedTowerScaffoldType tower)
{
    return tile("attachedTower", buildAttachedTower, tower);
}

} // namespace lorvane::QuestionPictures
