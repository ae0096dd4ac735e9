#pragma once

#include "views/fixed/IllustratedView.h"

namespace lorvane {

/// The version, and links to those behind the application.
class AboutView : public IllustratedView
{
public:
    explicit AboutView(const ScreenContext& context);
};

} // namespace lorvane
