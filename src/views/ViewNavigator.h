/*
 * Lets the workflow move between screens by name, while the stack underneath deals only in
 * factories. Pushing and replacing go through factoryOf, and going back needs no factory.
 */
#pragma once

#include "Procedure/Navigator.h"
#include "platform/widgets/ViewStack.h"

namespace lorvane {

/// The view stack, moved by the names of screens.
class ViewNavigator final : public ViewStack, public Navigator
{
public:
    using ViewStack::ViewStack;

    void pushView(ViewType view, ViewData data) override { push(factoryOf(view, std::move(data))); }
    void replaceView(ViewType view, ViewData data) override { replace(factoryOf(view, std::move(data))); }
    void popView() override { pop(); }
    void popToFirstView() override { popToFirst(); }

private:
    // Takes over the data, so callers pass a clone if they need to keep their own apart.
    Factory factoryOf(ViewType view, ViewData data);
};

} // namespace lorvane
