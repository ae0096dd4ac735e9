/*
 * Supplies the sheet pictures as empty frames that bear their own names. Arguments such as the
 * lift, the cladding or the bridge's numbers have no effect, so each function gives one picture
 * for all its cases.
 */
#include "Images/SheetPictures.h"

#include "Images/outlines/Outline.h"

namespace lorvane::SheetPictures {

Picture pavementLift(PavementLiftStabilisation)
{
    return outline("SheetPictures/pavementLift");
}

Picture cantileverFan()
{
    return outline("SheetPictures/cantileverFan");
}

Picture bridge(int, int, bool)
{
    return outline("SheetPictures/bridge");
}

Picture bridgeDetail(int)
{
    return outline("SheetPictures/bridgeDetail");
}

Picture ladderAccessTower(ScaffoldLift, Standards, ScaffoldCladding)
{
    return outline("SheetPictures/ladderAccessTower");
}

Picture loadingBay(bool)
{
    return outline("SheetPictures/loadingBay");
}

} // namespace lorvane::SheetPictures
