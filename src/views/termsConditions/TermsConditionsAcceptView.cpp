/*
 * Puts a tick box and a button in the footer of the terms. The button shows only while the box is
 * ticked, and a click stores the agreement and leaves the screen.
 */
#include "views/termsConditions/TermsConditionsAcceptView.h"

#include "Utilities/UserPreference.h"
#include "components/CheckBox.h"
#include "components/Footer.h"
#include "components/PushButton.h"

#include <QLayout>

namespace lorvane {

TermsConditionsAcceptView::TermsConditionsAcceptView(const ScreenContext& context) : TermsConditionsView(context)
{
    auto* isAgreedCheckBox = new CheckBox("I have read and accept these terms");
    isAgreedCheckBox->setObjectName("isAgreedCheckBox");
    auto* agreeButton = new PushButton("Agree", NextButtonSkin);
    agreeButton->setObjectName("agreeButton");
    layout()->addWidget(new Footer(isAgreedCheckBox, agreeButton));
    setForwardButton(agreeButton);

    agreeButton->hide();
    connect(isAgreedCheckBox, &CheckBox::toggled, agreeButton, &PushButton::setVisible);
    connect(agreeButton, &PushButton::clicked, this, &TermsConditionsAcceptView::onClickAgreeButton);
}

void TermsConditionsAcceptView::onClickAgreeButton()
{
    // Reads the stored preference first, so that the write changes the agreement alone; where
    // nothing can be read, it starts from a default one.
    UserPreference preference = UserPreference::Read().value_or(UserPreference());
    preference.agreeTermsAndConditions = true;
    preference.Write(); // If this fails, the terms are simply asked again.

    // Without data, or with data that names no next view, the screen just closes.
    if (const auto onward = record<TermsAndConditionsData>(); onward && onward->nextView)
        navigator().replaceView(*onward->nextView, onward->data);
    else
        navigator().popView();
}

} // namespace lorvane
