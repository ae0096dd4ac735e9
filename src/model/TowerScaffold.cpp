/*
 * Creates the attached tower whose class has the given kind as its `Key`; any value without a
 * class gives null.
 */
#include "model/TowerScaffold.h"

namespace lorvane {

std::shared_ptr<TowerScaffold> TowerScaffold::create(AttachedTowerScaffoldType type)
{
    switch (type) {
    case LadderAccessTower::Key: return std::make_shared<LadderAccessTower>();
    case LoadingBayTower::Key: return std::make_shared<LoadingBayTower>();
    case AttachedTowerScaffoldType::None: break;
    }
    return nullptr;
}

} // namespace lorvane
