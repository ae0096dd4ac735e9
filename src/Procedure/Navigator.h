#pragma once

#include "Procedure/ViewData.h"

namespace lorvane {

/// The stack of screens, as screens and workflows see it. A screen is built anew from its data each time it comes to
/// the top.
class Navigator
{
public:
    virtual ~Navigator() = default;

    virtual void pushView(ViewType view, ViewData data) = 0;
    virtual void replaceView(ViewType view, ViewData data) = 0;
    virtual void popView() = 0;
    virtual void popToFirstView() = 0;
};

} // namespace lorvane
