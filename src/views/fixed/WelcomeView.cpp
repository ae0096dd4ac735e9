/*
 * Shows an introduction, a field for the company name and the buttons that lead on. Each edit of
 * the name goes into a map that lasts as long as the program runs and into the settings, and the
 * map wins when the screen is built again. Start puts the name into a new Scaffold and pushes the
 * scaffold-type screen, or the terms screen first if the terms aren't yet accepted.
 */
#include "views/fixed/WelcomeView.h"

#include "Images/ShellPictures.h"
#include "Utilities/UserPreference.h"
#include "components/Label.h"
#include "components/PushButton.h"
#include "components/TextInput.h"
#include "platform/Platform.h"
#include "views/BarPictures.h"

#include <QBoxLayout>
#include <QHash>

namespace lorvane {

namespace {

bool termsAccepted()
{
    // If no preference can be read, a default-constructed one decides.
    return UserPreference::Read().value_or(UserPreference()).agreeTermsAndConditions;
}

/// What was typed in this run, by the folder where it would be kept. The settings may be unable to keep it, and the
/// screen is built anew each time the user comes back to it.
QHash<QString, QString>& typedInThisRun()
{
    static QHash<QString, QString> names;
    return names;
}

QLayout* companyNameField(TextInput* input)
{
    auto* label = new Label("Your company", TextStyle::strongText);
    input->setObjectName("companyName");
    input->setAccessibleName(label->text());
    input->setPlaceholderText("Printed on every sheet");
    const QString folder = Platform::current().storageFolder();
    // The setting counts only if this folder has no entry yet. A name that was cleared in this run
    // is an entry too, so the old one doesn't come back.
    input->setText(typedInThisRun().value(folder, Settings::companyName()));
    QObject::connect(input, &TextInput::textEdited, [folder](const QString& name) {
        const QString company = name.trimmed();
        typedInThisRun().insert(folder, company);
        Settings::setCompanyName(company);
    });

    auto* field = new QVBoxLayout;
    field->setSpacing(4);
    field->addWidget(label);
    field->addWidget(input);
    return field;
}

} // namespace

WelcomeView::WelcomeView(const ScreenContext& context)
    : IllustratedView(context, "Welcome to the Velk:13 Lorvane", ShellPictures::guidanceCovers()),
      _companyName(new TextInput)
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
    column()->addLayout(companyNameField(_companyName));
    addButtons({start});
    column()->addWidget(terms);
}

void WelcomeView::StartButton_clickHandler()
{
    const auto scaffold = std::make_shared<Scaffold>();
    // Trimmed again, as the field still holds the text just as it was typed.
    scaffold->customerCompany = _companyName->text().trimmed();
    if (termsAccepted()) {
        navigator().pushView(ViewType::ScaffoldTypeView, scaffold);
    } else {
        // The terms screen gets the next view and its data packed together, so that it can lead on
        // to the same place with the same scaffold.
        const TermsAndConditionsData onward{ViewType::ScaffoldTypeView, scaffold};
        navigator().pushView(ViewType::TermsConditionsAcceptView, std::make_shared<TermsAndConditionsData>(onward));
    }
}

void WelcomeView::onClickTermsAndConditions()
{
    // Unlike Start, this passes no onward view or scaffold.
    navigator().pushView(termsAccepted() ? ViewType::TermsConditionsView : ViewType::TermsConditionsAcceptView, {});
}

} // namespace lorvane
