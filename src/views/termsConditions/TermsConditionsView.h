#pragma once

#include "views/Screen.h"

namespace lorvane {

/// The terms, to read.
class TermsConditionsView : public Screen
{
public:
    explicit TermsConditionsView(const ScreenContext& context);
};

} // namespace lorvane
