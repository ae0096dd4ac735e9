#pragma once

#include "views/fixed/IllustratedView.h"

namespace lorvane {

/// The end of a walk-through that no standard design covers.
class DesignRequiredView : public IllustratedView
{
public:
    explicit DesignRequiredView(const ScreenContext& context);
};

} // namespace lorvane
