#pragma once

#include "Images/SheetPictures.h"
#include "Images/kit/FacadeScaffold.h"

/// What the question pictures and the sheet diagrams of tied scaffolds share. A feature is in the accent colour.
namespace lorvane::tied {

/// An independent scaffold of so many bays, or a tower, with its top lift boarded.
kit::FacadeScaffold scaffoldOf(ScaffoldType type, int bays, int lifts, ScaffoldLift lift = ScaffoldLift::UpTo2mLift);
/// The scaffold of the diagrams: three lifts of 2 m or two of 3 m, with any double standards under the top lift.
kit::FacadeScaffold sixMetresHigh(ScaffoldType type, ScaffoldLift lift = ScaffoldLift::UpTo2mLift,
                                  SheetPictures::Standards standards = SheetPictures::Standards::Single);

/// A tube from the outer standard to an anchor in the wall.
void addTie(kit::Scene& scene, const kit::FacadeScaffold& scaffold, int frame, int lift,
            const QColor& colour = kit::Paint::accent);
/// A dimension line beside the right-hand end, between the ledgers of two lifts.
void addHeight(kit::Scene& scene, const kit::FacadeScaffold& scaffold, int fromLift, int toLift,
               const QString& text = {});

// These build a whole scene: the scaffold, its feature and its site.

/// Over a pavement, with someone walking through. Returns the scaffold as built.
kit::FacadeScaffold buildPavementLift(kit::Scene& scene, kit::FacadeScaffold scaffold);
/// The same, showing how it is stabilised, with a cross at every tie.
void buildStabilisedPavementLift(kit::Scene& scene, kit::FacadeScaffold scaffold,
                                 PavementLiftStabilisation stabilisation);
/// The fan is at the second lift.
void buildFan(kit::Scene& scene, kit::FacadeScaffold scaffold);
void buildHopUp(kit::Scene& scene, kit::FacadeScaffold scaffold);
void buildCantileveredPlatform(kit::Scene& scene, kit::FacadeScaffold scaffold);

/// A bridge at the second lift. Ladder beams span two bays, and lattice beams three.
struct Bridge
{
    int bays = 2;
    int beams = 1;
    int liftsAbove = 1;
    int baysEachSide = 1;
    bool hasDoubleStandards = false;
    QColor braces = kit::Paint::brace;
};

kit::FacadeScaffold buildBridge(kit::Scene& scene, const Bridge& bridge);
/// One of the beams of a bridge over so many bays. Returns its depth.
double addBridgeBeam(kit::Scene& scene, kit::Line topChord, int bays);

// A tower two bays long, in front of the middle of a scaffold of four bays.

/// Only the tower is given the cladding of `main`.
void buildLadderTower(kit::Scene& scene, kit::FacadeScaffold main);
void buildLoadingBay(kit::Scene& scene, kit::FacadeScaffold main, const QColor& load = kit::Paint::brick);

} // namespace lorvane::tied
