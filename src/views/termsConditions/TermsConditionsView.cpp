/*
 * Fills the screen with the scrolling terms, which also take its keyboard focus, in a column to
 * which the accepting view adds its footer.
 */
#include "views/termsConditions/TermsConditionsView.h"

#include "views/termsConditions/TermsConditionsControl.h"

#include <QBoxLayout>

namespace lorvane {

TermsConditionsView::TermsConditionsView(const ScreenContext& context)
    : Screen(context, "Warranty Disclaimer and Software Licence")
{
    auto* terms = new TermsConditionsControl;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(terms, 1);
    setFocusProxy(terms);
}

} // namespace lorvane
