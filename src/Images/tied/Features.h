#pragma once

#include "Images/SheetPictures.h"
#include "Images/kit/FacadeScaffold.h"

/// What the question pictures and the sheet diagrams of tied scaffolds share.
namespace lorvane::tied {

/// The scaffold of the diagrams: three lifts of 2 m or two of 3 m, with any double standards under the top lift.
kit::FacadeScaffold sixMetresHigh(ScaffoldType type, ScaffoldLift lift = ScaffoldLift::UpTo2mLift,
                                  SheetPictures::Standards standards = SheetPictures::Standards::Single);

} // namespace lorvane::tied
