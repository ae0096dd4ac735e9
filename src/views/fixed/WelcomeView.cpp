#include "views/fixed/WelcomeView.h"

#include "Images/ShellPictures.h"
#include "Utilities/UserPreference.h"
#include "components/Label.h"
#include "components/PushButton.h"
#include "components/TextInput.h"
#include "views/BarPictures.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

bool termsAccepted()
{
    return UserPreference::Read().value_or(UserPreference()).agreeTermsAndConditions;
}

QLayout* companyNameField()
{
    auto* label = new Label("Your company", TextStyle::strongText);
    auto* input = new TextInput;
    input->setObjectName("companyName");
    input->setAccessibleName(label->text());
    input->setPlaceholderText("Printed on every sheet");
    input->setText(Settings::companyName());
    QObject::connect(input, &TextInput::textEdited,
                     [](const QString& name) { Settings::setCompanyName(name.trimmed()); });

    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    field->addWidget(label);
    field->addWidget(input);
    return field;
}

} // namespace

WelcomeView::WelcomeView(const ScreenContext& context)
    : IllustratedView(context, "Welcome to the Velk:13 Lorvane", ShellPictures::guidanceCovers())
{
    navigationContent = BarActions{};
    actionContent = BarActions{BarPictures::about([this] { navigator().pushView(ViewType::AboutView, {}); })};

    auto* start = new PushButton("Start", NextButtonSkin);
    start->setObjectName("startButton");
    connect(start, &PushButton::clicked, this, &WelcomeView::StartButton_clickHandler);
    setForwardButton(start);

    auto* terms = new PushButton("Terms and conditions", Styles::link);
    terms->setObjectName("termsLink");
    connect(terms, &PushButton::clicked, this, &WelcomeView::onClickTermsAndConditions);

    column()->addWidget(new Label("Is your scaffold a standard design?", TextStyle::heading));
    column()->addWidget(new Label("Answer a few questions about a tube-and-fitting scaffold. If Velk:13 covers it, you "
                                  "get a compliance sheet to sign and save. If not, you will know to ask a designer."));
    column()->addLayout(companyNameField());
    addButtons({start});
    column()->addWidget(terms);
}

void WelcomeView::StartButton_clickHandler()
{
    const auto scaffold = std::make_shared<Scaffold>();
    scaffold->customerCompany = Settings::companyName();
    if (termsAccepted()) {
        navigator().pushView(ViewType::ScaffoldTypeView, scaffold);
    } else {
        const TermsAndConditionsData onward{ViewType::ScaffoldTypeView, scaffold};
        navigator().pushView(ViewType::TermsConditionsAcceptView, std::make_shared<TermsAndConditionsData>(onward));
    }
}

void WelcomeView::onClickTermsAndConditions()
{
    navigator().pushView(termsAccepted() ? ViewType::TermsConditionsView : ViewType::TermsConditionsAcceptView, {});
}

} // namespace lorvane
