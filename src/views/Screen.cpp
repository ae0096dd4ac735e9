/*
 * Passes the navigator, this screen's type and its data to the workflow, which opens the next
 * screen.
 */
#include "views/Screen.h"

#include "Procedure/TiedFacadeScaffoldWorkFlow.h"

namespace lorvane {

void Screen::moveOn() const
{
    TiedFacadeScaffoldWorkFlow::pushView(navigator(), type(), viewData());
}

void Screen::moveOnWithCopy() const
{
    TiedFacadeScaffoldWorkFlow::pushViewWithCopy(navigator(), type(), viewData());
}

} // namespace lorvane
