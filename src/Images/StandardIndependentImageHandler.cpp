#include "Images/StandardIndependentImageHandler.h"

#include "Images/outlines/Outline.h"

namespace lorvane {

StandardIndependentImageHandler::StandardIndependentImageHandler(const TiedFacadeScaffold&) {}

std::optional<Picture> StandardIndependentImageHandler::getImageClass(const VelkDesignResult&, bool) const
{
    return outline("StandardIndependent");
}

} // namespace lorvane
