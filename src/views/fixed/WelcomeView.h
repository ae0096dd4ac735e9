#pragma once

#include "views/fixed/IllustratedView.h"

namespace lorvane {

class TextInput;

/// The first screen. It asks for the company name and starts a walk-through.
class WelcomeView : public IllustratedView
{
public:
    explicit WelcomeView(const ScreenContext& context);

private:
    void StartButton_clickHandler();
    void onClickTermsAndConditions();

    /// What it shows is what every new record gets, whether or not the setting could be kept.
    TextInput* _companyName;
};

} // namespace lorvane
