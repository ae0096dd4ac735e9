/*
 * Supplies the question pictures as plain frames, each with its own path written in the middle.
 * The arguments are ignored, so all variants of a question look alike, at the default size of 400
 * by 400. Painting happens later, when the function held by the returned picture is run.
 */
#include "Images/QuestionPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::QuestionPictures {

// Like boards, transom and tie, also defined in src/Images/tied/CloseUps.cpp, so a program can
// link only one of the two files.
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

} // namespace lorvane::QuestionPictures
