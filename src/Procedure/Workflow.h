#pragma once

#include "Procedure/ViewData.h"

#include <initializer_list>

namespace lorvane {

/// How the walk-through of one type of scaffold goes. The dispatcher gives it only data of that type.
struct Workflow
{
    ViewType (*NextView)(ViewType current, const ViewData& data);
    ViewData (*GetData)(ViewType next, const ViewData& data);
};

/// One screen in a walk-through.
struct Step
{
    Step(ViewType view, bool isAsked = true) : view(view), isAsked(isAsked) {}

    ViewType view;
    bool isAsked;
};

/// The first step after `current` that is asked; `UnderConstructionView` if there is none.
ViewType stepAfter(ViewType current, std::initializer_list<Step> steps);

/// The scaffold that the data is, or that it is the result set of; otherwise null.
std::shared_ptr<Scaffold> recordOf(const ViewData& data);

} // namespace lorvane
