#pragma once

#include "model/Enum/DesignEnumerations.h"
#include "model/Enum/Enumerations.h"
#include "platform/Picture.h"

/// The pictures by which a scaffolder recognises an answer. The thing asked about is in the accent colour.
namespace lorvane::QuestionPictures {

Picture scaffoldType(ScaffoldType type);
Picture tubeMaterial(TubeMaterialType tube);

// Tied scaffolds. `type` is `Independent` or `TiedTower`.

/// An even height from 2 m, up to 18 m for an independent scaffold and 16 m for a tower. The highest picture also
/// stands for every greater height, so none states a figure.
Picture height(ScaffoldType type, int metres);
Picture liftHeight(ScaffoldType type, ScaffoldLift lift);
Picture boards(ScaffoldType type, ScaffoldBoards boards);
/// States no figure: the tower's pictures also serve free-standing towers, whose heavy duty is lower.
Picture workingLoad(ScaffoldType type, ScaffoldUsage usage);
Picture transom(TransomType transom);
Picture cladding(ScaffoldType type, ScaffoldCladding cladding);
Picture facade(FacadePermeability permeability);
/// A tower has only `None`, `PavementLift` and `CantileverFan`.
Picture addOn(ScaffoldType type, ScaffoldAddOnType addOn);
Picture pavementLift(PavementLiftStabilisation stabilisation);
/// A bridge over 2 or 3 bays that carries 1 to 10 lifts on one beam, 9 or 10 on two, or 10 on three.
Picture bridge(int bays, int lifts, int beams);
Picture attachedTower(AttachedTowerScaffoldType tower);
/// `StandardDutyClassA`, `StandardDutyClassB` or `HeavyDuty`.
Picture tie(TieDutyClassification duty);

// The other scaffolds.

Picture chimney(ChimneyLocationType location);
/// Any load but `HeavyDuty`.
Picture birdcageLoad(ScaffoldUsage usage);
Picture birdcageBoarding(PerimeterBoardingType boarding);
Picture birdcageStabilisation(StabilisationMethodType method);
Picture freeStandingTowerLocation(Location location);
/// 1 to 5 lifts.
Picture freeStandingTower(int lifts);
/// From above, with the length across the picture and the width up it.
Picture liftShaftPlan();
/// `GeneralPurpose` or `HeavyDuty`.
Picture putlog(ScaffoldUsage usage);

} // namespace lorvane::QuestionPictures
