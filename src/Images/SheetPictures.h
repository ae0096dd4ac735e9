#pragma once

#include "model/Enum/Enumerations.h"
#include "platform/Picture.h"

/// The stamped diagrams of every sheet page but the two main tied pages, which have selectors of their own.
namespace lorvane::SheetPictures {

enum class Standards { Single, Double, DoubleWithFootLift };

Picture pavementLift(PavementLiftStabilisation stabilisation);
Picture cantileverFan();
/// A bridge over 2 or 3 bays, on 1 to 3 beams.
Picture bridge(int bays, int beams, bool doubleStandards);
/// How the beams of a bridge over 2 or 3 bays are braced together.
Picture bridgeDetail(int bays);
/// Brick guards take the unclad picture.
Picture ladderAccessTower(ScaffoldLift lift, Standards standards, ScaffoldCladding cladding);
Picture loadingBay(bool doubleStandards);

Picture chimney(ChimneyLocationType location);
Picture birdcage(PerimeterBoardingType boarding, bool tiedOrButted);
Picture liftShaftTower();
Picture freeStandingTower(Location location);
Picture putlog();

} // namespace lorvane::SheetPictures
