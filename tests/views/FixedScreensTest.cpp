/*
 * Walks through the welcome, terms, about and dead-end screens as a user would, and checks the
 * titles, texts, records and opened links that result. The fixture gives each test its own
 * ScriptedPlatform, which holds storage, messages and opened addresses, and a Driver that taps,
 * types and presses keys on it. A false from tap() or next() is read as a step that the screen
 * does not allow. Tests that go on to the scaffold types pass the terms with agree() first.
 */
#include "Utilities/UserPreference.h"
#include "components/PictureView.h"
#include "components/ScrollPanel.h"
#include "harness/driver/Driver.h"
#include "support/Testing.h"
#include "views/Screen.h"
#include "views/ViewNavigator.h"

#include <QDir>
#include <QLabel>

using namespace lorvane;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Titles tell the tests which screen is shown, and are compared whole, so they must match the
// screens' own exactly.
const QString Welcome = "Welcome to the Velk:13 Lorvane";
const QString Terms = "Warranty Disclaimer and Software Licence";
const QString ScaffoldTypes = "Select the scaffold type";

class FixedScreens : public testing::Test
{
protected:
    // Needs the terms on screen with the box unticked, for a tap on a ticked box clears it.
    bool agree() { return driver.tap("isAgreedCheckBox") && driver.next(); }

    // Declared before the driver, which is built from it and destroyed before it.
    ScriptedPlatform platform;
    Driver driver{platform};
};

} // namespace

TEST_F(FixedScreens, TheTermsAreAskedOnceAndLeaveTheStack)
{
    // Starts from a stored refusal, which must not count as an agreement.
    ASSERT_TRUE(UserPreference{false}.Write());
    ASSERT_TRUE(driver.next());
    EXPECT_EQ(driver.title(), Terms);
    EXPECT_FALSE(driver.next());
    // Ticks the box and clears it again, so next() must still be refused.
    ASSERT_TRUE(driver.tap("isAgreedCheckBox") && driver.tap("isAgreedCheckBox"));
    EXPECT_FALSE(driver.next());
    // The Return key must not offer a way past the terms either.
    driver.press(Qt::Key_Return);
    EXPECT_EQ(driver.title(), Terms);

    ASSERT_TRUE(agree());
    EXPECT_EQ(driver.title(), ScaffoldTypes);
    // Welcome and the scaffold types. Had the terms stayed on the stack, it would be 3.
    EXPECT_EQ(driver.window().navigator().depth(), 2);

    ASSERT_TRUE(driver.back() && driver.next());
    EXPECT_EQ(driver.title(), ScaffoldTypes);
}

TEST_F(FixedScreens, TheTermsLinkAsksForAgreementOnlyUntilItIsGiven)
{
    // Reached by the link, the terms lead back to the welcome screen once agreed to, not on to the
    // scaffold types.
    ASSERT_TRUE(driver.tap("termsLink") && agree());
    EXPECT_EQ(driver.title(), Welcome);

    ASSERT_TRUE(driver.tap("termsLink"));
    EXPECT_EQ(driver.title(), Terms);
    EXPECT_FALSE(driver.tap("isAgreedCheckBox"));
}

TEST_F(FixedScreens, AnAgreementThatCannotBeStoredStillLetsTheUserOn)
{
    // Makes a folder by the name of the preference file, so that no file can be written there.
    putFile(platform.storage + "/UserPreference.txt/in the way", "");
    ASSERT_TRUE(driver.next() && agree());
    EXPECT_EQ(driver.title(), ScaffoldTypes);
    EXPECT_TRUE(platform.messages.isEmpty());

    // The agreement was not kept, so the next way through asks for it again, though no message
    // told of the failure.
    ASSERT_TRUE(driver.home() && driver.next());
    EXPECT_EQ(driver.title(), Terms);
}

TEST_F(FixedScreens, TheTermsScrollByATenthAndShowOnlyTheArrowsThatLeadSomewhere)
{
    ASSERT_TRUE(driver.next());
    const auto* panel = driver.screen().findChild<ScrollPanel*>();
    // At the top there is nothing above, so neither the arrow nor the key may move the text.
    EXPECT_FALSE(driver.tap("upButton"));
    driver.press(Qt::Key_Up);
    EXPECT_EQ(panel->area()->position(), 0);

    // Two steps down and one up leave one step: in a panel 500 high, 50, 100 and then 50.
    ASSERT_TRUE(driver.tap("downButton") && driver.tap("downButton") && driver.tap("upButton"));
    EXPECT_EQ(panel->area()->position(), panel->height() / 10);
    // Dragging up by 100 moves the text on by 100, pixel for pixel, from where the arrows left it.
    driver.drag(panel, {300, 300}, {0, -100});
    EXPECT_EQ(panel->area()->position(), panel->height() / 10 + 100);

    driver.press(Qt::Key_Home);
    driver.press(Qt::Key_End);
    EXPECT_FALSE(panel->downButton()->isVisible());
    EXPECT_TRUE(panel->upButton()->isVisible());
}

TEST_F(FixedScreens, TheCompanyNameIsKeptAndReachesEveryNewRecord)
{
    // The outer spaces must go, while the comma and the letter beyond Latin-1 must survive.
    ASSERT_TRUE(driver.type("companyName", " Ŵyn, Scaffolding ") && driver.next() && agree());
    // Two records are begun one after the other, and the second must carry the name as well.
    ASSERT_TRUE(driver.choose("Birdcage") && driver.back() && driver.choose("Putlog"));
    EXPECT_EQ(static_cast<Screen&>(driver.screen()).record<Scaffold>()->customerCompany.get(), "Ŵyn, Scaffolding");
    // A second driver on the same platform must show the name without its being typed again.
    EXPECT_THAT(Driver(platform).texts(), Contains("Ŵyn, Scaffolding"));
}

TEST_F(FixedScreens, ACompanyNameThatCannotBeKeptStillReachesTheRecords)
{
    // A folder in the place of the settings file keeps the name from being stored.
    ASSERT_TRUE(QDir().mkpath(platform.storage + "/preferences.ini"));
    ASSERT_TRUE(driver.type("companyName", "Ŵyn Scaffolding") && driver.next() && agree() && driver.choose("Putlog"));
    EXPECT_EQ(static_cast<Screen&>(driver.screen()).record<Scaffold>()->customerCompany.get(), "Ŵyn Scaffolding");

    // The welcome screen is built anew on the way back, and still shows what was typed in this run.
    ASSERT_TRUE(driver.home() && driver.next() && driver.choose("Putlog"));
    EXPECT_EQ(static_cast<Screen&>(driver.screen()).record<Scaffold>()->customerCompany.get(), "Ŵyn Scaffolding");
}

TEST_F(FixedScreens, AboutOpensWebPagesAndNothingElse)
{
    // Set before the screen is opened: two web addresses, and one that names a program on the
    // disk, which must not be opened.
    const ScopedSetting publisher("LORVANE_PUBLISHER_URL", "https://publisher.example/");
    const ScopedSetting videos("LORVANE_VIDEO_CHANNEL_URL", "http://videos.example/zelbar");
    const ScopedSetting partner("LORVANE_PARTNER_URL", "file://localhost/usr/bin/xterm");
    ASSERT_TRUE(driver.tap("aboutButton"));
    // MatchesRegex cannot read a QString, so each text is converted first.
    EXPECT_THAT(
        driver.texts(),
        Contains(testing::ResultOf([](const QString& text) { return text.toStdString(); },
                                   testing::MatchesRegex("This is version [0-9.]+ of the Zelbar Velk:13 Lorvane .*"))));

    EXPECT_TRUE(driver.tap("publisherLogo") && driver.tap("Published by Zelbar") && driver.tap("videoIcon"));
    // The partner's logo and text have only the file address behind them, and no address is set
    // here for the developer.
    for (const char* notALink : {"partnerLogo", "Supported by Fendral", "developerLogo"})
        EXPECT_FALSE(driver.tap(notALink)) << notALink;
    // The list is exact and in order: the publisher comes twice, for its logo and its text, and no
    // refused tap adds to it.
    EXPECT_THAT(
        QUrl::toStringList(platform.opened),
        ElementsAre("https://publisher.example/", "https://publisher.example/", "http://videos.example/zelbar"));
}

TEST_F(FixedScreens, AboutShowsEveryLogoAtTheSameSize)
{
    ASSERT_TRUE(driver.tap("aboutButton"));
    // Measures the picture as fitted into its view, not the view itself. A missing view or picture
    // gives an invalid size.
    const auto shownSize = [&](const char* logo) {
        const auto* view = driver.screen().findChild<PictureView*>(logo);
        return view && view->picture() ? view->picture()->fittedInto(view->contentsRect()).size().toSize() : QSize();
    };
    const QSize publisher = shownSize("publisherLogo");
    // Without this, logos that are all missing would count as equal, their invalid sizes having a
    // height of -1.
    ASSERT_GT(publisher.height(), 30);
    for (const char* logo : {"partnerLogo", "developerLogo", "trainingBodyLogo"})
        EXPECT_EQ(shownSize(logo), publisher) << logo;
}

TEST_F(FixedScreens, TextsAreNeverSqueezedWhateverTheWindow)
{
    for (const auto view : {ViewType::WelcomeView, ViewType::AboutView, ViewType::DesignRequiredView,
                            ViewType::TermsConditionsAcceptView}) {
        // Narrow, wide, tall and low windows, since a narrower label wraps into more lines and a
        // lower window leaves less room for them.
        for (const QSize size : {QSize(360, 400), QSize(810, 480), QSize(480, 810), QSize(600, 400)}) {
            driver.resize(size);
            driver.window().navigator().pushView(view, {});
            // The heights mean something only once the new screen has been laid out.
            driver.settle();
            for (const QLabel* label : driver.screen().findChildren<QLabel*>()) {
                // heightForWidth() is what the wrapped text needs at the label's present width;
                // any less would cut lines off.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << label->text().left(30) << " at " << size.width();
            }
        }
    }
}

TEST_F(FixedScreens, DeadEndsLeadBackOrToTheStart)
{
    struct Case
    {
        ViewType view;
        const char* button;
        QString leadsTo;
    };
    for (const auto& [view, button, leadsTo] :
         {Case{ViewType::UnderConstructionView, "Go back", Terms}, Case{ViewType::DesignRequiredView, "Go back", Terms},
          Case{ViewType::DesignRequiredView, "Start again", Welcome}}) {
        // The terms lie beneath each dead end so that going back and starting again lead to
        // different titles. The stack is not cleared between cases, but each pushes its own pair
        // on top.
        driver.window().navigator().pushView(ViewType::TermsConditionsView, {});
        driver.window().navigator().pushView(view, {});
        ASSERT_TRUE(driver.tap(button));
        EXPECT_EQ(driver.title(), leadsTo) << button;
    }
}
