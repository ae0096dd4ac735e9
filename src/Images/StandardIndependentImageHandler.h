#pragma once

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"
#include "platform/Picture.h"

namespace lorvane {

/// Picks the diagram of a tied independent scaffold that is built to a design.
class StandardIndependentImageHandler
{
public:
    explicit StandardIndependentImageHandler(const TiedFacadeScaffold& scaffold);

    std::optional<Picture> getImageClass(const VelkDesignResult& designResult, bool withStamp) const;
};

} // namespace lorvane
