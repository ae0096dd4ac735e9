#include "Images/TiedTowerImageHandler.h"

#include "Images/outlines/Outline.h"

namespace lorvane {

TiedTowerImageHandler::TiedTowerImageHandler(const TiedFacadeScaffold&) {}

std::optional<Picture> TiedTowerImageHandler::getImageClass(const VelkDesignResult&, bool) const
{
    return outline("TiedTower");
}

} // namespace lorvane
