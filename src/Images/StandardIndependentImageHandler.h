#pragma once

#include "Images/DiagramCatalogue.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

namespace lorvane {

const DiagramCatalogue& StandardIndependentImageAssets();
const DiagramCatalogue& StandardIndependentImageAssetsWithStamp();

/// Picks the diagram of a tied independent scaffold that is built to a design.
class StandardIndependentImageHandler
{
public:
    /// Later changes to the scaffold do not reach the handler.
    explicit StandardIndependentImageHandler(const TiedFacadeScaffold& scaffold);

    /// None where the diagram depends on the bay length and that is not exactly 1.5, 1.8, 2 or 2.4 m.
    std::optional<Picture> getImageClass(const VelkDesignResult& designResult, bool withStamp) const;

private:
    TransomType _transomType;
    ScaffoldLift _liftHeight;
    FacadePermeability _permeability;
    ScaffoldCladding _cladding;
};

} // namespace lorvane
