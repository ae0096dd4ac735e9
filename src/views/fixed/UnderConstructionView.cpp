/*
 * Shows a picture and a heading over a single button, which pops this view and so brings back the
 * screen that led here.
 */
#include "views/fixed/UnderConstructionView.h"

#include "Images/ShellPictures.h"
#include "components/Label.h"
#include "components/PushButton.h"

#include <QBoxLayout>

namespace lorvane {

UnderConstructionView::UnderConstructionView(const ScreenContext& context)
    : IllustratedView(context, "Under construction", ShellPictures::underConstruction())
{
    auto* back = new PushButton("Go back", BackButtonSkin);
    connect(back, &PushButton::clicked, this, [this] { navigator().popView(); });

    column()->addWidget(new Label("There is no way through here", TextStyle::heading));
    addButtons({back});
}

} // namespace lorvane
