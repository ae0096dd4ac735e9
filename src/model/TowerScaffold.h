#pragma once

#include "model/Cloneable.h"
#include "model/Enum/Enumerations.h"
#include "model/Observable.h"

#include <map>
#include <memory>

namespace lorvane {

/// A tower attached to a tied independent scaffold. Each kind names its key in the scaffold's map as `Key`.
class TowerScaffold : public Observable
{
public:
    using Family = TowerScaffold;

    /// A new tower of that kind; null for `None`.
    static std::shared_ptr<TowerScaffold> create(AttachedTowerScaffoldType type);

    virtual std::shared_ptr<TowerScaffold> clone() const = 0;
};

using AttachedTowerScaffolds = std::map<AttachedTowerScaffoldType, std::shared_ptr<TowerScaffold>>;

class LadderAccessTower final : public Cloneable<LadderAccessTower, TowerScaffold>
{
public:
    static constexpr auto Key = AttachedTowerScaffoldType::LadderAccess;
};

class LoadingBayTower final : public Cloneable<LoadingBayTower, TowerScaffold>
{
public:
    static constexpr auto Key = AttachedTowerScaffoldType::LoadingBay;
};

} // namespace lorvane
