/*
 * Shows a heading and two paragraphs of advice over two buttons, one of which pops this view while
 * the other returns to the first one.
 */
#include "views/fixed/DesignRequiredView.h"

#include "Images/ShellPictures.h"
#include "components/Label.h"
#include "components/PushButton.h"

#include <QBoxLayout>

namespace lorvane {

DesignRequiredView::DesignRequiredView(const ScreenContext& context)
    : IllustratedView(context, "Design advice is required", ShellPictures::notCompliant())
{
    auto* back = new PushButton("Go back", BackButtonSkin);
    connect(back, &PushButton::clicked, this, [this] { navigator().popView(); });
    auto* startAgain = new PushButton("Start again");
    connect(startAgain, &PushButton::clicked, this, [this] { navigator().popToFirstView(); });

    column()->addWidget(new Label("No standard design covers this scaffold", TextStyle::heading));
    column()->addWidget(new Label("It falls outside Velk:13, so there is no compliance sheet for it. Have it designed "
                                  "by a competent scaffold designer before it is erected."));
    column()->addWidget(new Label("If the job allows, go back and try a lower height, a lighter load, less cladding or "
                                  "fewer add-ons."));
    // addButtons() appends to the end of the column, so it comes after the texts that are to stand
    // above the row.
    addButtons({back, startAgain});
}

} // namespace lorvane
