/*
 * Drives the real slider and wind map screens through a scripted platform, by values, taps, keys,
 * touch and wheel, and checks what they show and what reaches the record. A test usually opens a
 * view with a record it keeps hold of, changes the slider, and looks at the record both before and
 * after accepting. Keeping that pointer lets it tell whether the next screen got the same record
 * or a copy, which differs from screen to screen. The last test takes the screens through a range
 * of window sizes and examines the layout of every visible text and control.
 */
#include "Images/QuestionPictures.h"
#include "components/PictureView.h"
#include "components/SliderGroup.h"
#include "components/SwatchButton.h"
#include "components/ZoomablePicture.h"
#include "harness/driver/Driver.h"
#include "model/FreeStandingTower.h"
#include "model/LiftShaftTower.h"
#include "model/TiedFacadeScaffold.h"
#include "support/Testing.h"
#include "views/Screen.h"
#include "views/ViewNavigator.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace lorvane;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Both bridges are new objects whose lift counts are left at their defaults, so a test can see
// what a screen itself makes of them.
std::shared_ptr<IndependentScaffold> withBothBridges(double height, ScaffoldLift lift = ScaffoldLift::UpTo2mLift)
{
    auto scaffold = std::make_shared<IndependentScaffold>();
    scaffold->height = height;
    scaffold->liftHeight = lift;
    scaffold->mainScaffoldAddOns = {{AddOnTwoBayBridge::Key, std::make_shared<AddOnTwoBayBridge>()},
                                    {AddOnThreeBayBridge::Key, std::make_shared<AddOnThreeBayBridge>()}};
    return scaffold;
}

class SliderScreens : public testing::Test
{
protected:
    // Returns the very record that was pushed, so that tests can compare it with the record of a
    // later screen. The default argument gives each call a new one.
    template<typename Record>
    std::shared_ptr<Record> open(ViewType view, std::shared_ptr<Record> record = std::make_shared<Record>())
    {
        driver.window().navigator().pushView(view, std::shared_ptr<Scaffold>(record));
        driver.settle();
        return record;
    }

    // The cast is unchecked: call this only while the driver's current screen is a Screen.
    Screen& screen() { return static_cast<Screen&>(driver.screen()); }
    QString picture() { return driver.named<PictureView>("picture")->picture()->name(); }
    // Gives the area in the screen's coordinates, so that widgets with different parents can be
    // compared. The widget must be a descendant of the current screen.
    QRect areaOf(const QWidget* widget) { return {widget->mapTo(&screen(), QPoint()), widget->size()}; }

    /// Every text and control can be seen whole, and is clear of the others.
    void expectTidy()
    {
        QWidgetList checked;
        for (QWidget* widget : screen().findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const bool isControl = qobject_cast<const Tappable*>(widget) || qobject_cast<const SliderGroup*>(widget);
            if (!widget->isVisible() || !(label || isControl))
                continue;

            SCOPED_TRACE(label ? label->text() : widget->metaObject()->className());
            // Scrolling has to come before any area is taken, since it moves the widgets. The
            // areas of those already checked are worked out again in the loop below for the same
            // reason.
            driver.scrollIntoView(widget);
            const QRect area = areaOf(widget);
            // A widget cut off by an ancestor has a visible region smaller than its own rectangle.
            EXPECT_EQ(widget->visibleRegion().boundingRect(), widget->rect());
            // Each widget is compared with those before it, which covers every pair once. One that
            // has been scrolled out of sight has an empty visible region and can't overlap
            // anything.
            for (const QWidget* other : std::as_const(checked))
                EXPECT_FALSE(other->visibleRegion().translated(areaOf(other).topLeft()).intersects(area));
            checked << widget;

            // The height that a wrapped text needs depends on its width, so its size hint won't
            // do. Other texts and swatches must be at least as large as their hint in both
            // directions: 100 × 20 with a hint of 90 × 24 expands to 100 × 24 and fails. The
            // remaining controls need 48 pixels each way.
            if (label && label->wordWrap())
                EXPECT_GE(area.height(), label->heightForWidth(area.width()));
            else if (label || qobject_cast<const SwatchButton*>(widget))
                EXPECT_EQ(area.size().expandedTo(widget->sizeHint()), area.size());
            else
                EXPECT_GE(std::min(area.width(), area.height()), 48);
        }
    }

    // Must stay declared before the driver, which is built with a reference to it and is destroyed
    // first.
    ScriptedPlatform platform;
    Driver driver{platform};
};

} // namespace

TEST_F(SliderScreens, TheHeightIsShownStoredAndFoundAgain)
{
    const auto record = open<TiedTower>(ViewType::ScaffoldHeightView);
    EXPECT_THAT(driver.texts(), Contains("16 m"));
    ASSERT_TRUE(driver.slide({"4"}));
    EXPECT_EQ(picture(), QuestionPictures::height(ScaffoldType::TiedTower, 4).name());
    // None of these can be set: heights go in steps of 2 m, end at 50 m, and the screen has one
    // slider, not two.
    EXPECT_FALSE(driver.slide({"5"}) || driver.slide({"52"}) || driver.slide({"4", "4"}));

    ASSERT_TRUE(driver.slide({"22"}));
    driver.press(Qt::Key_Up);
    // Up has moved the height from 22 m to 24 m, which shows the same picture as 16 m.
    EXPECT_EQ(picture(), QuestionPictures::height(ScaffoldType::TiedTower, 16).name());
    EXPECT_EQ(record->height, 16) << "nothing is stored before it is accepted";
    driver.press(Qt::Key_Return);

    EXPECT_EQ(screen().type(), ViewType::ScaffoldLiftHeightView);
    EXPECT_EQ(screen().record<TiedTower>()->height, 24);
    // The next screen works on a copy, not on the record that was opened.
    EXPECT_NE(screen().record<TiedTower>(), record);
    ASSERT_TRUE(driver.back());
    EXPECT_THAT(driver.texts(), Contains("24 m"));
}

TEST_F(SliderScreens, TheScaffoldsHeightLabelsAreThereOnlyToBeRead)
{
    open<TiedTower>(ViewType::ScaffoldHeightView);
    const auto* group = screen().findChild<SliderGroup*>();
    // The entry is looked up by its text, so the test doesn't depend on where the label stands.
    // Its rectangle is in the group's coordinates and has to be mapped to the window for the
    // click.
    const QPoint label = group->entryRect(static_cast<int>(group->entries().indexOf("30 m"))).center().toPoint();
    QTest::mouseClick(driver.window().windowHandle(), Qt::LeftButton, {}, group->mapTo(&driver.window(), label));
    driver.settle();
    EXPECT_EQ(group->slider()->currentStop().title, "16 m");
}

TEST_F(SliderScreens, EachWidthIsNamedAndATapOnThePictureAcceptsIt)
{
    const auto record = open<IndependentScaffold>(ViewType::BoardsView);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Five boards wide", "to provide a platform width of 1.2 m."}));
    // This slider's stops are named after the members of the enum, so it is set by such a name and
    // refuses a number.
    EXPECT_FALSE(driver.slide({"3"})) << "a number names no member";

    ASSERT_TRUE(driver.slide({"FourPlusTwo"}));
    EXPECT_THAT(driver.texts(),
                IsSupersetOf({"Four boards plus two inside boards", "to provide a platform width of 1.4 m."}));
    EXPECT_EQ(picture(), QuestionPictures::boards(ScaffoldType::Independent, ScaffoldBoards::FourPlusTwo).name());

    ASSERT_TRUE(driver.tap("picture"));
    EXPECT_EQ(screen().type(), ViewType::UsageView);
    // The choice is written to the opened record as well as to the copy that is handed on.
    EXPECT_EQ(record->boards, ScaffoldBoards::FourPlusTwo);
    EXPECT_NE(screen().record<IndependentScaffold>(), record);
}

TEST_F(SliderScreens, EachBridgeKeepsItsOwnCount)
{
    open(ViewType::AddonNoOfLiftSupportedForTwoBayBridge, withBothBridges(30));
    // 30 m in 2 m lifts makes 15 lifts, so 16 is beyond the end of the scale.
    EXPECT_FALSE(driver.slide({"16"}));
    ASSERT_TRUE(driver.slide({"12"}) && driver.next());
    EXPECT_EQ(driver.title(), "Lifts supported by the three bay bridge");
    // The three bay bridge starts from its own count and not from the 12 just chosen for the other
    // one.
    EXPECT_THAT(driver.texts(), Contains("8 lifts"));
    ASSERT_TRUE(driver.slide({"3"}));
    EXPECT_EQ(picture(), QuestionPictures::bridge(3, 3, 1).name());
    ASSERT_TRUE(driver.next());

    // Both counts are read from the record that the last screen received, so the first has to
    // survive being handed on twice.
    const auto record = screen().record<IndependentScaffold>();
    EXPECT_EQ(record->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported, 12);
    EXPECT_EQ(record->addOn<AddOnThreeBayBridge>()->maxNoOfLiftSupported, 3);
    ASSERT_TRUE(driver.back() && driver.back());
    EXPECT_THAT(driver.texts(), Contains("12 lifts"));
}

TEST_F(SliderScreens, ABridgeUnderALowScaffoldStartsAtItsLargestCount)
{
    // A bridge's count starts at 8, as seen under a 30 m scaffold, but these scaffolds have fewer
    // lifts: 20 m in 3 m lifts gives 7, and 2 m gives 1.
    for (auto [height, lifts] : {std::pair{20, 7}, {2, 1}}) {
        const auto record =
            open(ViewType::AddonNoOfLiftSupportedForTwoBayBridge, withBothBridges(height, ScaffoldLift::UpTo3mLift));
        // Opening the screen has already brought the record's count down. Moving on without
        // touching the slider must leave it there.
        EXPECT_EQ(record->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported, lifts);
        ASSERT_TRUE(driver.next());
        EXPECT_EQ(record->addOn<AddOnTwoBayBridge>()->maxNoOfLiftSupported, lifts);
    }

    // With no bridge to read from or write to, the screen still has to show a value and let the
    // user move on.
    open<IndependentScaffold>(ViewType::AddonNoOfLiftSupportedForTwoBayBridge);
    EXPECT_THAT(driver.texts(), Contains("1 lift")) << "a record without the bridge";
    ASSERT_TRUE(driver.next());
    EXPECT_EQ(screen().type(), ViewType::AttachedScaffoldView);
}

TEST_F(SliderScreens, ATowersHeightIsExactEvenOnTheShortestSlider)
{
    // At this height the 88 steps between 2.0 m and 10.8 m have less than 6 pixels each, so a
    // small error in turning a position into a value would select a neighbouring stop.
    ASSERT_TRUE(driver.resize({810, 480}));
    const auto tower = open<FreeStandingTower>(ViewType::FreeStandingTowerHeightView);
    // The picture shows the height in 2 m lifts, rounded up and at most 5: 8.0 m is 4 lifts, 8.1 m
    // is 5, and 10.8 m stays at 5. A height slightly above 8.0 through rounding would already show
    // the wrong picture.
    for (auto [height, lifts] : {std::pair{"2.0", 1}, {"2.1", 2}, {"8.1", 5}, {"8.0", 4}, {"10.8", 5}, {"6", 3}}) {
        ASSERT_TRUE(driver.slide({height})) << height;
        EXPECT_EQ(picture(), QuestionPictures::freeStandingTower(lifts).name()) << height;
    }
    ASSERT_TRUE(driver.next());
    EXPECT_EQ(tower->height, 6.0);
    // Unlike the scaffold's height, the tower's is handed on in the same record.
    EXPECT_EQ(screen().record<FreeStandingTower>(), tower);
}

TEST_F(SliderScreens, ATowersHeightIsSetWithAFingerByItsLabelsAndByOneStepTaps)
{
    // A phone, and a tablet on which 7 mm is more than the least size of a control.
    for (const auto& [size, dpi] : {std::pair{QSize(480, 810), 96.0}, {QSize(1280, 800), 240.0}}) {
        SCOPED_TRACE(dpi);
        platform.dpi = dpi;
        ASSERT_TRUE(driver.resize(size));
        const auto tower = open<FreeStandingTower>(ViewType::FreeStandingTowerHeightView);
        const auto* group = screen().findChild<SliderGroup*>();
        const Slider* slider = group->slider();
        // Takes a point in the group's coordinates and returns the stop that the slider stands at
        // once the tap has taken effect.
        const auto tapAt = [&](QPointF point) {
            QTest::mouseClick(driver.window().windowHandle(), Qt::LeftButton, {},
                              group->mapTo(&driver.window(), point.toPoint()));
            driver.settle();
            return slider->currentStop().title;
        };
        // Worked out anew at each call, since every step moves the thumb.
        const auto thumb = [&] { return slider->pos() + slider->centreOf(slider->value()); };
        // 7 mm in pixels: about 26 at 96 dpi, and about 66 at 240 dpi, which is more than the 48
        // that a control needs at least.
        const double finger = 7 / 25.4 * dpi;

        // Anywhere within a finger's reach of a label, or halfway to the next where they stand closer.
        const auto labelled = [&](const char* text) {
            return group->entryRect(static_cast<int>(group->entries().indexOf(text))).center();
        };
        const QPointF label = labelled("5.0 m");
        // Half the smaller of a finger's width and the distance between labels, less one pixel to
        // stay inside the edge. Higher values stand further up, so the label for 6.0 m has the
        // smaller y.
        const double reach = std::min(finger, label.y() - labelled("6.0 m").y()) / 2 - 1;
        EXPECT_EQ(tapAt(label + QPointF(0, reach)), "5.0 m");
        EXPECT_EQ(tapAt(label - QPointF(0, reach)), "5.0 m");
        EXPECT_EQ(tapAt({group->width() - 1.0, label.y()}), "5.0 m");

        // One step, across a finger's width of the slider's lane, on the track or beside it.
        EXPECT_EQ(tapAt({thumb().x(), thumb().y() - 150}), "5.1 m") << "the track";
        EXPECT_EQ(tapAt({1, thumb().y() - 150}), "5.2 m");
        EXPECT_EQ(tapAt({finger - 1, thumb().y() + 150}), "5.1 m");
        EXPECT_EQ(tower->height, 2.0) << "nothing is stored before it is accepted";
    }
}

TEST_F(SliderScreens, ATapThatJumpsOverTheShaftTableKeepsTheLimitThatItHad)
{
    ASSERT_TRUE(driver.resize({480, 810}));
    open<LiftShaftTower>(ViewType::LiftShaftDimensionsView);
    // A length of 3.0 m is reached because the width stops at 2.2 m, and in turn it limits the
    // width to 2.2 m.
    ASSERT_TRUE(driver.slide({"3.0", "2.2"}));
    const auto along = [&](Qt::Orientation orientation) {
        return driver.find<SliderGroup>(
            [&](const SliderGroup& group) { return group.slider()->orientation() == orientation; });
    };
    const SliderGroup* length = along(Qt::Horizontal);
    // The first entry of a horizontal scale is its smallest value, here 1.2 m.
    const QPoint label = length->entryRect(0).center().toPoint();

    QTest::mouseClick(driver.window().windowHandle(), Qt::LeftButton, {}, length->mapTo(&driver.window(), label));
    driver.settle();
    EXPECT_EQ(length->slider()->currentStop().title, "1.2 m");
    // A vertical scale begins with its upper limit, so its first label shows how far the width may
    // go. It still reads 2.2 because 1.2 m is not a length in the table.
    EXPECT_EQ(along(Qt::Vertical)->entries().first(), "2.2");
}

TEST_F(SliderScreens, TheShaftAcceptsWhatItShowsAndOnlyPermittedPairs)
{
    // The length reaches 3 m once the width has stopped at 2.2 m on its way down.
    for (auto [length, width, permitted, via] : {std::tuple{"3.0", "2.2", true, ""},
                                                 {"2.5", "3.0", true, ""},
                                                 {"3.0", "1.2", true, "2.2"},
                                                 {"3.0", "1.2", false, ""},
                                                 {"2.8", "2.4", true, ""},
                                                 {"2.9", "2.4", false, ""},
                                                 {"3.0", "3.0", false, ""}}) {
        SCOPED_TRACE(QString("%1 × %2 by %3").arg(length, width, via));
        const auto tower = open<LiftShaftTower>(ViewType::LiftShaftDimensionsView);
        // Tests the first character, so an empty string means that there is no stop on the way.
        if (*via) {
            ASSERT_TRUE(driver.slide({"2.7", via}));
        }
        EXPECT_EQ(driver.slide({length, width}), permitted);

        // Read before moving on, because afterwards the driver shows another screen. A refused
        // pair is accepted too, at whatever values the sliders did reach, and those must match
        // what was shown.
        const QStringList texts = driver.texts();
        ASSERT_TRUE(driver.next());
        EXPECT_EQ(texts.at(texts.indexOf("Length") + 1), QString::number(tower->length, 'f', 1) + " m");
        EXPECT_EQ(texts.at(texts.indexOf("Width") + 1), QString::number(tower->width, 'f', 1) + " m");
        EXPECT_EQ(tower->length == QString(length).toDouble() && tower->width == QString(width).toDouble(), permitted);
    }
}

TEST_F(SliderScreens, TheShaftsKeysStopAtTheLimitsThatTheValuesReachedSet)
{
    const auto tower = open<LiftShaftTower>(ViewType::LiftShaftDimensionsView);
    // The width steps down through the table to 2.2 m, and the length goes to its end, 3 m. Home then jumps the length
    // over the table's lengths, which leaves the width's limit at 2.2 m.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                              Qt::Key_Backtab, Qt::Key_End, Qt::Key_Home, Qt::Key_Tab, Qt::Key_End, Qt::Key_Return})
        driver.press(key);
    // End has taken the width to its limit. It stops at 2.2 m and not at the 2.7 m that a new
    // tower allows.
    EXPECT_EQ(std::pair(tower->length.get(), tower->width.get()), std::pair(1.2, 2.2));
}

TEST_F(SliderScreens, TheWindMapPicksAZoneByColourOrCity)
{
    const auto record = std::make_shared<TiedTower>();
    // The record starts with the other kind of wind map, so choosing a zone has to replace the
    // object and not just set a field in it.
    const auto online = std::make_shared<OnLineWindMap>();
    online->siteWindShielding = WindSiteSurroundings::Sea;
    online->season = Season::Summer;
    record->windFactor = online;
    open(ViewType::WindMapOfflineView, record);

    ASSERT_TRUE(driver.choose("Orange"));
    EXPECT_EQ(screen().type(), ViewType::WindMapTopographyView);
    EXPECT_EQ(screen().record<TiedTower>(), record);
    const auto wind = std::dynamic_pointer_cast<OffLineWindMap>(record->windFactor.get());
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->windZone, WindZone::Orange);
    // The surroundings are carried over from the replaced map, but the season is not: it was
    // Summer and is now Winter.
    EXPECT_EQ(wind->siteWindShielding, WindSiteSurroundings::Sea);
    EXPECT_EQ(wind->season, Season::Winter);

    // Neighbouring rows have different zones, and the first differs from Orange, so a tap without
    // effect would be noticed. The checks go through the same pointer, which means that later
    // choices change the existing object.
    for (auto [city, zone] : {std::pair{"Belfast", WindZone::Yellow},
                              {"Cardiff", WindZone::Green},
                              {"Edinburgh", WindZone::Yellow},
                              {"Hull", WindZone::Green},
                              {"Glasgow", WindZone::Yellow}}) {
        ASSERT_TRUE(driver.back() && driver.tap(city));
        EXPECT_EQ(wind->windZone, zone) << city;
    }

    ASSERT_TRUE(driver.back());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return})
        driver.press(key);
    EXPECT_EQ(wind->windZone, WindZone::Red);
}

TEST_F(SliderScreens, TheWindMapFollowsPinchDragAndCtrlWheel)
{
    open<TiedTower>(ViewType::WindMapOfflineView);
    const auto* map = screen().findChild<ZoomablePicture*>();
    const QRectF fitted = map->pictureRect();
    const QPoint centre = map->mapTo(&driver.window(), map->rect().center());
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    // Each call returns a temporary sequence that sends its touch points when it is destroyed, at
    // the end of the statement. Points joined in one statement therefore arrive as one event.
    const auto fingers = [&] { return QTest::touchEvent(driver.window().windowHandle(), device.get()); };
    const QWidget* city = driver.find<SwatchButton>([](auto& button) { return button.text() == "Edinburgh"; });
    const QPoint onCity = city->mapTo(&driver.window(), city->rect().center());

    // The first finger rests on a city's button throughout, which would choose that city if the
    // pinch were taken for a tap.
    fingers().press(0, onCity);
    fingers().move(0, onCity).press(1, onCity + QPoint(100, 0));
    for (int span = 100; span <= 300; span += 20)
        fingers().move(0, onCity).move(1, onCity + QPoint(span, 0));
    fingers().release(0, onCity).release(1, onCity + QPoint(300, 0));
    ASSERT_EQ(screen().type(), ViewType::WindMapOfflineView) << "a pinch is no tap";
    // The fingers moved from 100 to 300 pixels apart, so the picture must be three times as wide.
    EXPECT_NEAR(map->pictureRect().width(), 3 * fitted.width(), 0.01);

    fingers().press(0, centre);
    // A single finger drags the enlarged map, whose centre must end as far below its fitted place
    // as the finger travelled.
    fingers().move(0, centre + QPoint(0, 80));
    fingers().release(0, centre + QPoint(0, 80));
    EXPECT_NEAR(map->pictureRect().center().y(), fitted.center().y() + 80, 0.01);

    QWheelEvent wheel(onCity, driver.window().mapToGlobal(onCity), {}, {0, -120}, {}, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, since it is built by hand here and not
    // sent by the platform.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(driver.window().windowHandle(), &wheel);
    EXPECT_LT(map->pictureRect().width(), 2.9 * fitted.width());
}

TEST_F(SliderScreens, NothingIsClippedOrOverlapsAtAnySize)
{
    // At this density 7 mm is only about 13 pixels, so the minimum of 48 pixels decides the size
    // of the controls.
    platform.dpi = 48; // A desktop monitor at scale factor 2.
    // 50 m in 2 m lifts gives the bridge screen a scale of 17 stops, up to 24 lifts.
    const auto widest = withBothBridges(50);
    widest->boards = ScaffoldBoards::FourPlusTwo;
    for (const auto& [view, record] : std::initializer_list<std::pair<ViewType, std::shared_ptr<Scaffold>>>{
             {ViewType::ScaffoldHeightView, widest},
             {ViewType::BoardsView, widest},
             {ViewType::AddonNoOfListSupportedForThreeBayBridge, widest},
             {ViewType::FreeStandingTowerHeightView, std::make_shared<FreeStandingTower>()},
             {ViewType::LiftShaftDimensionsView, std::make_shared<LiftShaftTower>()},
             {ViewType::WindMapOfflineView, widest},
         }) {
        open(view, record);
        // The same open screen is taken through all the sizes, so each layout must also come out
        // right when it follows a quite different one.
        for (const QSize size : {QSize(480, 810),
                                 {810, 480},
                                 {1920, 1080},
                                 {768, 1024},
                                 {640, 600},
                                 {360, 400},
                                 {360, 640},
                                 {1280, 800}}) {
            SCOPED_TRACE(QString("%1 at %2 × %3").arg(driver.title()).arg(size.width()).arg(size.height()));
            ASSERT_TRUE(driver.resize(size));
            expectTidy();
        }
    }
}
