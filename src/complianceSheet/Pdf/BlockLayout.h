#pragma once

#include "complianceSheet/Data/Block.h"

namespace lorvane {

class PageFlow;

// Each of these fills a column that starts `x` mm from the left of the page.

void addBlock(PageFlow& flow, const Block& block, double x);
void addParagraph(PageFlow& flow, const Para& paragraph, double x);

} // namespace lorvane
