#pragma once

#include "views/fixed/IllustratedView.h"

namespace lorvane {

/// Where the workflows lead when no rule covers a screen and its data.
class UnderConstructionView : public IllustratedView
{
public:
    explicit UnderConstructionView(const ScreenContext& context);
};

} // namespace lorvane
