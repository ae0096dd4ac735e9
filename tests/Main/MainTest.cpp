/*
 * Drives the whole application through its window with clicks, touches, keys and scripted steps,
 * and tells by the title which screen has come up. The fixture brings each test to the
 * scaffold-type screen, with a driver built on a scripted platform. From there the tests go
 * forward and back, watching for a tap that is heard twice, a screen that lingers after it is left
 * and a list that shifts under the finger.
 */
#include "Main/Main.h"

#include "Utilities/UserPreference.h"
#include "components/Tile.h"
#include "harness/driver/Steps.h"
#include "support/Testing.h"
#include "views/ViewNavigator.h"

#include <QLabel>
#include <QTest>

#include <functional>

using namespace lorvane;

namespace {

/// The application on the scaffold-type screen.
class Application : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UserPreference{true}.Write());
        ASSERT_TRUE(driver.next());
    }

    QWindow* window() { return driver.window().windowHandle(); }
    QPoint centreOf(const QWidget* widget) { return widget->mapTo(&driver.window(), widget->rect().center()); }

    // Declared before the driver, which is built on it, and so destroyed after it.
    ScriptedPlatform platform;
    Driver driver{platform};
};

} // namespace

TEST_F(Application, TheSecondHalfOfADoubleTapDoesNotAnswerTheNextScreen)
{
    ASSERT_TRUE(driver.choose("Putlog"));
    const QPoint place = centreOf(driver.screen().findChild<Tile*>());

    // The first click answers the screen at hand, so the second lands where the next screen
    // already has a tile.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, place);
    EXPECT_EQ(driver.title(), "Select the tube material");

    // The place does hold a tile, and a tap of its own is heard.
    QTest::mouseClick(window(), Qt::LeftButton, {}, place);
    EXPECT_NE(driver.title(), "Select the tube material");
}

TEST_F(Application, NorDoesThatOfAFingerWhichLandsALittleAside)
{
    ASSERT_TRUE(driver.choose("Putlog"));
    const QPoint place = centreOf(driver.screen().findChild<Tile*>());
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());

    // The second touch lands 25 pixels from the first (20 across and 15 down), yet still has to
    // count as the rest of a double tap.
    for (const QPoint each : {place, place + QPoint(20, 15)}) {
        QTest::touchEvent(window(), touchScreen.get()).press(0, each);
        QTest::touchEvent(window(), touchScreen.get()).release(0, each);
    }
    EXPECT_EQ(driver.title(), "Select the tube material");
}

TEST_F(Application, TwoQuickTapsOnTheBackArrowGoBackTwice)
{
    ASSERT_TRUE(driver.choose("Putlog") && driver.choose("HeavyDuty"));
    // Two answers were given, and both clicks land where the arrow was on the last screen. Going
    // back must therefore stay free of the rule that mutes the second half of a double tap.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf(driver.named("backButton")));
    EXPECT_EQ(driver.title(), "Select the scaffold type");
}

TEST_F(Application, TheKeyboardAloneAnswersAndGoesBack)
{
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(driver.window().windowTitle(), "Lorvane - Welcome to the Velk:13 Lorvane");
    // Nothing comes before the welcome screen. Another Escape has to leave it working, since
    // Return must still lead on from it.
    driver.press(Qt::Key_Escape);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(driver.title(), "Select the scaffold type");

    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return})
        driver.press(key);
    EXPECT_EQ(driver.title(), "Select the tower location");
    driver.press(Qt::Key_Back);
    EXPECT_EQ(driver.title(), "Select the scaffold type");
}

TEST_F(Application, ScreensThatAreLeftAreDestroyed)
{
    // Hidden objects count too, so a screen that was merely hidden would show up. The walk has to
    // end on the screen it began on, or the two counts could not be compared.
    const qsizetype objects = driver.window().findChildren<QObject*>().size();
    ASSERT_TRUE(driver.choose("Birdcage") && driver.choose("LightDuty") && driver.home() && driver.next());
    EXPECT_EQ(driver.window().findChildren<QObject*>().size(), objects);
}

TEST_F(Application, AWalkPlaysItsStepsAndRefusesThoseThatCannotBeDone)
{
    QString printed;
    QTextStream out(&printed);
    for (const char* step : {"# A phone.", "size 480 810", "choose Birdcage", "tap Light duty", "", "back", "home",
                             "type companyName Łukasz & <b>Sŷn</b> 足場 🏗", "wait standard design", "dump"})
        ASSERT_TRUE(playStep(driver, step, out)) << step;
    EXPECT_TRUE(printed.startsWith("== Welcome to the Velk:13 Lorvane\n")) << printed;
    EXPECT_TRUE(printed.contains("\nŁukasz & <b>Sŷn</b> 足場 🏗\n")) << printed;

    // The walk above ended on the welcome screen, where there is nothing to go back to and no
    // Putlog to choose. Among the others, "tap" and "size 800" lack an argument, and the folder of
    // the shot does not exist.
    for (const char* step : {"back", "home", "choose Putlog", "tap Sta", "tap", "type nothing x", "size 800",
                             "pause soon", "shot /no/such/folder/x.png", "jump"})
        EXPECT_FALSE(playStep(driver, step, out)) << step;
}

TEST_F(Application, AWaitKeepsUpWithWorkThatEachEventHandsOnToTheNext)
{
    // As the browser engine does with a page's load. Each link takes the application's loop a moment, so this ends in
    // well under a second there, and a wait that slept 10 ms after each pass over the events would take 40 s.
    constexpr int Links = 4'000;
    std::function<void(int)> link = [&](int left) {
        if (left == 0)
            (new QLabel("Chain ended", &driver.screen()))->show();
        else
            QMetaObject::invokeMethod(
                qApp, [&link, left] { link(left - 1); }, Qt::QueuedConnection);
    };
    link(Links);
    EXPECT_TRUE(driver.wait("Chain ended"));
}

TEST_F(Application, TapsOnOneSpotActOnOneTileEvenWhenTheListIsRebuilt)
{
    ASSERT_TRUE(driver.resize({480, 810}));
    ASSERT_TRUE(
        playSteps(driver, {"choose Independent", "next", "choose UpTo2mLift", "next", "choose GeneralPurpose",
                           "choose TubeAndfitting", "choose Steel4mm235", "choose Unclad", "choose Impermeable"}));
    const auto tileAt = [&](QPoint place) { return qobject_cast<Tile*>(driver.window().childAt(place)); };
    Tile* platform =
        driver.find<Tile>([](const Tile& tile) { return tile.answer().toString() == "CantileverPlatform"; });
    ASSERT_TRUE(platform);
    driver.scrollIntoView(platform);
    // Taken once, after the scrolling, and used for all three clicks: the list has to keep the
    // tile under this point.
    const QPoint place = centreOf(platform);

    // Choosing the platform takes the bridges away, and taking it back brings them back above it.
    for (const bool chosen : {true, false, true}) {
        QTest::mouseClick(window(), Qt::LeftButton, {}, place);
        driver.settle();
        // Looked up afresh by its place, as the tile found before the first click may have gone
        // with the list it was in.
        const Tile* tapped = tileAt(place);
        ASSERT_TRUE(tapped);
        EXPECT_EQ(tapped->answer().toString(), "CantileverPlatform");
        EXPECT_EQ(tapped->isChecked(), chosen);
    }
}
