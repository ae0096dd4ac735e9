#pragma once

#include "complianceSheet/Data/Signature.h"

namespace lorvane {

class PageFlow;

/// The grey sign-off panel and the footnotes under it, which end a sheet page.
void CreateSignaturePane(PageFlow& flow, const Signature& signOff, bool includeChecker);

} // namespace lorvane
