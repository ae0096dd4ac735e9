#pragma once

#include "Images/DiagramCatalogue.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

namespace lorvane {

const DiagramCatalogue& TiedTowerImageAssets();
const DiagramCatalogue& TiedTowerImageAssetsWithStamp();

/// Picks the diagram of a tied tower that is built to a design.
class TiedTowerImageHandler
{
public:
    /// Later changes to the scaffold do not reach the handler.
    explicit TiedTowerImageHandler(const TiedFacadeScaffold& scaffold);

    /// None for a clad tower before a permeable façade, and for sheeting without ledger bracing.
    std::optional<Picture> getImageClass(const VelkDesignResult& designResult, bool withStamp) const;

private:
    TransomType _transomType;
    FacadePermeability _permeability;
    ScaffoldLift _liftHeight;
    ScaffoldCladding _cladding;
};

} // namespace lorvane
