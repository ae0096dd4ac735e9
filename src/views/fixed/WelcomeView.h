#pragma once

#include "views/fixed/IllustratedView.h"

namespace lorvane {

/// The first screen. It asks for the company name and starts a walk-through.
class WelcomeView : public IllustratedView
{
public:
    explicit WelcomeView(const ScreenContext& context);

private:
    void StartButton_clickHandler();
    void onClickTermsAndConditions();
};

} // namespace lorvane
