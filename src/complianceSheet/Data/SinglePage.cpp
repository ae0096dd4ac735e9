/*
 * Passes the result, location and criteria blocks through updateSuffixInBlock, leaving the Images
 * list out of it.
 */
#include "complianceSheet/Data/SinglePage.h"

namespace lorvane {

void SinglePage::updateSuffix()
{
    for (auto* list : {&ResultBlocks, &LocationLeftArray, &LocationRightArray}) {
        for (Block& block : *list)
            block.updateSuffixInBlock();
    }
    Criteria.updateSuffixInBlock();
}

} // namespace lorvane
