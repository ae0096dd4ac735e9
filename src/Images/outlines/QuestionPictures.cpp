#include "Images/QuestionPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::QuestionPictures {

Picture scaffoldType(ScaffoldType)
{
    return outline("QuestionPictures/scaffoldType");
}

Picture tubeMaterial(TubeMaterialType)
{
    return outline("QuestionPictures/tubeMaterial");
}

Picture height(ScaffoldType, int)
{
    return outline("QuestionPictures/height");
}

Picture liftHeight(ScaffoldType, ScaffoldLift)
{
    return outline("QuestionPictures/liftHeight");
}

Picture boards(ScaffoldType, ScaffoldBoards)
{
    return outline("QuestionPictures/boards");
}

Picture workingLoad(ScaffoldType, ScaffoldUsage)
{
    return outline("QuestionPictures/workingLoad");
}

Picture transom(TransomType)
{
    return outline("QuestionPictures/transom");
}

Picture cladding(ScaffoldType, ScaffoldCladding)
{
    return outline("QuestionPictures/cladding");
}

Picture facade(FacadePermeability)
{
    return outline("QuestionPictures/facade");
}

Picture addOn(ScaffoldType, ScaffoldAddOnType)
{
    return outline("QuestionPictures/addOn");
}

Picture pavementLift(PavementLiftStabilisation)
{
    return outline("QuestionPictures/pavementLift");
}

Picture bridge(int, int, int)
{
    return outline("QuestionPictures/bridge");
}

Picture attachedTower(AttachedTowerScaffoldType)
{
    return outline("QuestionPictures/attachedTower");
}

Picture tie(TieDutyClassification)
{
    return outline("QuestionPictures/tie");
}

Picture chimney(ChimneyLocationType)
{
    return outline("QuestionPictures/chimney");
}

Picture birdcageLoad(ScaffoldUsage)
{
    return outline("QuestionPictures/birdcageLoad");
}

Picture birdcageBoarding(PerimeterBoardingType)
{
    return outline("QuestionPictures/birdcageBoarding");
}

Picture birdcageStabilisation(StabilisationMethodType)
{
    return outline("QuestionPictures/birdcageStabilisation");
}

Picture freeStandingTowerLocation(Location)
{
    return outline("QuestionPictures/freeStandingTowerLocation");
}

Picture freeStandingTower(int)
{
    return outline("QuestionPictures/freeStandingTower");
}

Picture liftShaftPlan()
{
    return outline("QuestionPictures/liftShaftPlan");
}

Picture putlog(ScaffoldUsage)
{
    return outline("QuestionPictures/putlog");
}

} // namespace lorvane::QuestionPictures
