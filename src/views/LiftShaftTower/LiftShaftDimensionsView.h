#pragma once

#include "views/LiftShaftTower/ShaftPlan.h"
#include "views/sliders/SliderView.h"

namespace lorvane {

/// Asks a lift-shaft tower's plan: the length on a slider under the picture, the width on one beside it.
class LiftShaftDimensionsView final : public SliderView
{
public:
    explicit LiftShaftDimensionsView(const ScreenContext& context);

private:
    void nextView() override;
    void SetImageSize() override;
    SliderStops lengths() const;
    SliderStops widths() const;

    ShaftPlan _plan;
    SliderGroup* _length;
    SliderGroup* _width;
};

} // namespace lorvane
