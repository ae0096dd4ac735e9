/*
 * Turns a screen's name and data into a factory from which the view stack can build it.
 */
#include "views/ViewNavigator.h"

#include "views/ScreenTable.h"

namespace lorvane {

ViewStack::Factory ViewNavigator::factoryOf(ViewType view, ViewData data)
{
    // The data sits behind a shared pointer, so each screen built by this factory works on the
    // same data.
    const ScreenContext context{*this, view, std::make_shared<ViewData>(std::move(data))};
    return [context] { return createView(context); };
}

} // namespace lorvane
