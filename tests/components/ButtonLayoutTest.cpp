/*
 * Drives a ButtonLayout inside a real window with mouse, wheel, touch and keys, and checks where
 * the tiles end up and which taps are reported. GridWindow builds the grid, sends input through
 * the window handle so that Qt finds the widget under the point, and records incoming layout
 * events in taps. Tests then compare taps, the scroll position and the two scroll pictures. Tile
 * places change with scrolling and with a new list, so they are read again after such a step.
 */
#include "components/ButtonLayout.h"

#include "components/ButtonLayoutEvent.h"
#include "components/ScrollArea.h"
#include "components/Tile.h"
#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

#include <QTest>

using namespace lorvane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A window around a grid of numbered tiles. At 960 × 720 two tiles of 400 fit side by side.
class GridWindow : public QWidget
{
public:
    explicit GridWindow(int count, QSize size = {960, 720})
    {
        // Set before the grid is made, so that the grid is built under this density.
        platform.dpi = 320;
        // Title, value and index agree at first, so a recorded value tells which tile was tapped.
        for (int number = 0; number < count; ++number)
            items.push_back({.title = QString::number(number), .value = number});
        grid = new ButtonLayout(this);
        grid->setButtonData(items);
        grid->resize(size);
        resize(size);
        show();
        // Key tests need the grid to have focus and the window to be active, or their key presses
        // would not reach it.
        grid->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    QWidget* previous() const { return findChild<QWidget*>("scrollButtonPrevious"); }
    QWidget* next() const { return findChild<QWidget*>("scrollButtonNext"); }
    std::pair<bool, bool> picturesShown() const { return {previous()->isVisible(), next()->isVisible()}; }
    int position() const { return findChild<ScrollArea*>()->position(); }
    QRect placeOf(const QWidget* widget) const { return {widget->mapTo(this, QPoint()), widget->size()}; }
    QRect tile(int index) const { return placeOf(findChildren<Tile*>().at(index)); }

    void tap(const QRect& place) { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, place.center()); }
    void wheel(int delta)
    {
        // Only the angle delta is filled in. The event goes straight to the viewport, so the
        // pointer's place does not matter. A delta of -120 steps forward through the list and 120
        // steps back.
        QWheelEvent event({}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(findChild<ScrollArea*>()->viewport(), &event);
    }

    ScriptedPlatform platform;
    OptionList items;
    ButtonLayout* grid;
    std::vector<std::pair<int, bool>> taps; ///< The value and highlight that each event carried.

private:
    // The cast is unchecked: every custom event sent to this window must be a ButtonLayoutEvent.
    // The value and highlight are copied out because the event does not outlive the call.
    void customEvent(QEvent* event) override
    {
        const OptionItem& item = static_cast<ButtonLayoutEvent*>(event)->clickedButtonData;
        taps.emplace_back(item.value.toInt(), item.IsHighlight);
    }
};

} // namespace

TEST(ButtonLayout, EachTapFlipsTheHighlightBeforeTheScreenHearsOfIt)
{
    GridWindow window(2);
    // A double click holds two presses and releases, and both must count as taps. The first event
    // already carries true, so the flip comes before the event; the second carries false.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.tile(1).center());
    EXPECT_THAT(window.taps, ElementsAre(Pair(1, true), Pair(1, false)));
}

TEST(ButtonLayout, ShowsNoScrollPicturesWhenAllTilesFit)
{
    for (const int count : {0, 2}) {
        GridWindow window(count);
        window.wheel(-120);
        EXPECT_THAT(window.picturesShown(), Pair(false, false)) << count;
    }
}

TEST(ButtonLayout, StepsBringTheNextTileJustIntoView)
{
    GridWindow window(4);
    EXPECT_THAT(window.picturesShown(), Pair(false, true));

    window.tap(window.placeOf(window.next()));
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge that
    // touches the scroll picture.
    EXPECT_EQ(window.tile(2).right() + 1, window.next()->x());
    EXPECT_THAT(window.picturesShown(), Pair(true, true));

    // A wheel event with no vertical delta is expected to step forward too, here to the last tile.
    window.wheel(0);
    EXPECT_TRUE(window.rect().contains(window.tile(3)));
    EXPECT_THAT(window.picturesShown(), Pair(true, false));

    window.wheel(120);
    EXPECT_EQ(window.tile(1).left(), window.previous()->width());
    window.tap(window.placeOf(window.previous()));
    EXPECT_EQ(window.position(), 0);
    // Taps on the scroll pictures move the list and must not be reported as taps on a tile.
    EXPECT_THAT(window.taps, IsEmpty());
}

TEST(ButtonLayout, ANewListKeepsInPlaceOnlyTheTileThatTheScreenNames)
{
    GridWindow window(4);
    window.tap(window.tile(1)); // A tap that rebuilds nothing.
    window.wheel(-120);
    const int position = window.position();
    // At position 0 the next check could not tell a kept position from a reset one.
    ASSERT_GT(position, 0);
    window.grid->setButtonData(window.items);
    EXPECT_EQ(window.position(), position);

    // A tile before it pushes the tile of 2 one place on, and the list follows.
    const QRect place = window.tile(2);
    window.items.insert(window.items.begin(), {.title = "New", .value = 9});
    // The 2 is a value, not an index: after the insertion that tile is at index 3, and it must
    // stand exactly where index 2 stood before.
    window.grid->setButtonData(window.items, 2);
    EXPECT_EQ(window.tile(3), place);
}

TEST(ButtonLayout, StepsReachBothEndsEvenWhenATileIsLargerThanTheView)
{
    // One tile of 400 takes the full width, so it cannot fit beside a scroll picture. Steps must
    // still advance past it, and three are enough to reach either end.
    GridWindow window(3, {400, 420});
    for (int step = 0; step < 3; ++step)
        window.wheel(-120);
    EXPECT_THAT(window.picturesShown(), Pair(true, false));
    for (int step = 0; step < 3; ++step)
        window.wheel(120);
    EXPECT_THAT(window.picturesShown(), Pair(false, true));
}

TEST(ButtonLayout, ADragScrollsAndIsNeverATap)
{
    GridWindow window(4);
    const QPoint start = window.tile(1).center();
    // Presses at the centre of tile 1, moves through the offsets and releases at the last one, so
    // the list must not be empty. The 200 ms wait before the release lets the finger rest, so that
    // the drag does not end as a flick.
    const auto dragThrough = [&](std::initializer_list<QPoint> offsets) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, start);
        for (const QPoint offset : offsets)
            QTest::mouseMove(window.windowHandle(), start + offset);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, start + *std::rbegin(offsets), 200);
    };

    // The first drag ends where it began and the second goes only downwards. Neither may tap or
    // leave the list shifted, so the third alone accounts for the position of 90.
    dragThrough({{-100, 0}, {0, 0}});
    dragThrough({{0, 60}});
    dragThrough({{-40, 0}, {-90, 0}});
    EXPECT_EQ(window.position(), 90);
    EXPECT_THAT(window.picturesShown(), Pair(true, true));
    EXPECT_THAT(window.taps, IsEmpty());

    dragThrough({{-5, 4}}); // A finger that rolls a little.
    // The highlight is true, as after a first tap, which confirms that the drags flipped nothing.
    EXPECT_THAT(window.taps, ElementsAre(Pair(1, true)));
}

TEST(ButtonLayout, TheFingerThatCatchesAFlickTapsNothing)
{
    // Twenty tiles leave the list plenty of room to keep moving after the quick release.
    GridWindow window(20);
    const QPoint start = window.tile(1).center();
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window.windowHandle(), start - QPoint(50, 0), 10);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, start - QPoint(50, 0), 10);

    // Follows the flick without a wait, so the press lands while the list is still moving and
    // should only stop it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, start);
    EXPECT_THAT(window.taps, IsEmpty());
}

TEST(ButtonLayout, AFingerTapsAndDrags)
{
    GridWindow window(7);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A touch sequence sends its events when it is destroyed. Returning a new one for each call
    // makes every statement below deliver its step at once.
    const auto touch = [&] { return QTest::touchEvent(window.windowHandle(), screen.get()); };
    const QPoint start = window.tile(1).center();

    touch().press(0, start);
    touch().release(0, start);
    EXPECT_THAT(window.taps, ElementsAre(Pair(1, true)));

    touch().press(0, start);
    for (int move = 1; move <= 4; ++move)
        touch().move(0, start - QPoint(50 * move, 0));
    touch().release(0, start - QPoint(200, 0));
    // At least 200, since the list may run on after the finger lifts.
    EXPECT_GE(window.position(), 200);
    EXPECT_EQ(window.taps.size(), 1);
}

TEST(ButtonLayout, ArrowKeysReachEveryTileAndEnterTapsIt)
{
    GridWindow window(4);
    // Five presses are more than four tiles need, so the focus must stop at tile 3 instead of
    // wrapping round. Left then leads to tile 2, which Enter taps.
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    EXPECT_TRUE(window.rect().contains(window.tile(3)));
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_THAT(window.taps, ElementsAre(Pair(2, true)));
}
