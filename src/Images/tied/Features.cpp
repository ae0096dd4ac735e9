#include "Images/tied/Features.h"

namespace lorvane::tied {

using namespace kit;
using SheetPictures::Standards;

FacadeScaffold sixMetresHigh(ScaffoldType type, ScaffoldLift lift, Standards standards)
{
    const int lifts = lift == ScaffoldLift::UpTo2mLift ? 3 : 2;
    FacadeScaffold scaffold =
        type == ScaffoldType::TiedTower ? FacadeScaffold::tower(lifts, lift) : FacadeScaffold::independent(lifts, lift);
    scaffold.lowestBoardedLift = 2;
    scaffold.doubledToLift = standards == Standards::Single ? 0 : lifts - 1;
    scaffold.hasFootLift = standards == Standards::DoubleWithFootLift;
    return scaffold;
}

} // namespace lorvane::tied
