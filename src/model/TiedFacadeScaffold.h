#pragma once

#include "model/MainScaffoldAddOn.h"
#include "model/Scaffold.h"
#include "model/TowerScaffold.h"
#include "model/WindFactor.h"

namespace lorvane {

/// A scaffold tied to a building: the base of the two kinds that the design search handles.
class TiedFacadeScaffold : public Scaffold
{
public:
    explicit TiedFacadeScaffold(ScaffoldType type = ScaffoldType::TiedTower) : Scaffold(type) {}

    /// Does nothing unless `target` is tied too. The add-ons are copied; the wind record is shared.
    void copyTo(Scaffold& target) const override;
    /// A record of the same kind that shares only the wind record with this one.
    virtual std::shared_ptr<TiedFacadeScaffold> clone() const;

    /// Gives this record, but none of its copies, a new offline wind record that takes over only the surroundings.
    std::shared_ptr<OffLineWindMap> switchToOfflineWindMap();

    bool has(ScaffoldAddOnType type) const { return mainScaffoldAddOns->contains(type); }

    /// The chosen add-on of that kind, or null.
    template<typename AddOn>
    AddOn* addOn(ScaffoldAddOnType key = AddOn::Key) const
    {
        return has(key) ? dynamic_cast<AddOn*>(mainScaffoldAddOns->at(key).get()) : nullptr;
    }

    /// To the top lift, in metres.
    Field<double> height{this, "height", 16};
    Field<bool> reduceBayLength{this, "reduceBayLength"};
    /// Null until the wind step begins.
    Field<std::shared_ptr<WindFactor>> windFactor{this, "windFactor"};
    Field<MainScaffoldAddOns> mainScaffoldAddOns{this, "mainScaffoldAddOns"};
    Field<ScaffoldLift> liftHeight{this, "liftHeight", ScaffoldLift::UpTo2mLift};
    Field<TransomType> transomType{this, "transomType", TransomType::TubeAndfitting};
    Field<AnchorType> anchorType{this, "anchorType", AnchorType::A};
    Field<ScaffoldUsage> usage{this, "usage", ScaffoldUsage::GeneralPurpose};
    Field<ScaffoldBoards> boards{this, "boards", ScaffoldBoards::Five};
    Field<ScaffoldCladding> cladding{this, "cladding", ScaffoldCladding::Unclad};
    Field<FacadePermeability> permeability{this, "permeability", FacadePermeability::Impermeable};
};

class IndependentScaffold final : public TiedFacadeScaffold
{
public:
    IndependentScaffold() : TiedFacadeScaffold(ScaffoldType::Independent) {}

    std::shared_ptr<TiedFacadeScaffold> clone() const override;

    using TiedFacadeScaffold::has;
    bool has(AttachedTowerScaffoldType type) const { return attachedTowerScaffolds->contains(type); }

    /// The chosen tower of that kind, or null.
    template<typename Tower>
    Tower* tower() const
    {
        return has(Tower::Key) ? dynamic_cast<Tower*>(attachedTowerScaffolds->at(Tower::Key).get()) : nullptr;
    }

    Field<AttachedTowerScaffolds> attachedTowerScaffolds{this, "attachedTowerScaffolds"};
};

class TiedTower final : public TiedFacadeScaffold
{
public:
    std::shared_ptr<TiedFacadeScaffold> clone() const override;
};

} // namespace lorvane
