/*
 * Drives a ZoomablePicture by touch, mouse, wheel and direct zoomBy() calls, and reads the outcome
 * from pictureRect(), which is in the view's own coordinates. ZoomWindow puts the view of 200 ×
 * 200 inside a larger area whose gestures it takes, so a pinch over the border zooms too. At rest
 * the picture lies at (50, 0) in its own size, and the expected numbers follow from there.
 */
#include "components/ZoomablePicture.h"

#include "components/PushButton.h"
#include "support/Testing.h"

#include <QPainter>
#include <QTest>

using namespace lorvane;

namespace {

/// A red picture of 100 × 200 in the middle of a window, with a border of 100 px that holds a button.
class ZoomWindow : public QWidget
{
public:
    ZoomWindow()
    {
        resize(400, 400);
        area.resize(size());
        button.setGeometry(0, 0, 60, 100);
        connect(&button, &PushButton::clicked, [this] { ++taps; });
        view.setGeometry(100, 100, 200, 200);
        view.takeZoomGesturesOf(&area);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    void drag(QPoint distance)
    {
        // The middle of the window is also the middle of the view, and a drag of 190 from there
        // still ends inside the window of 400.
        const QPoint start = rect().center();
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(windowHandle(), start + distance);
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, start + distance);
    }

    void wheel(int notches, Qt::KeyboardModifiers modifiers)
    {
        const QPointF place(50, 50);
        QWheelEvent event(place, mapToGlobal(place), {}, {0, 120 * notches}, {}, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&area, &event);
    }

    int taps = 0;
    // Declared before the button and the view, so that it exists when they take it as parent and
    // is destroyed after them. In the other order it would try to delete children that are
    // members.
    QWidget area{this};
    PushButton button{"x", SmallButtonSkin, &area};
    ZoomablePicture view{
        Picture("red", {100, 200}, [](QPainter& painter) { painter.fillRect(0, 0, 100, 200, Qt::red); }), &area};
};

} // namespace

TEST(ZoomablePicture, PinchesAnywhereMultiplyAboutTheCentre)
{
    ZoomWindow window;
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The temporary sequence sends its points when it is destroyed, so each statement that calls
    // this makes one touch event.
    const auto fingers = [&] { return QTest::touchEvent(window.windowHandle(), screen.get()); };

    // The fingers start 100 apart, so the pinches zoom by 2 and by 1.5, and the width goes from
    // 100 to 300.
    for (const int finalSpan : {200, 150}) {
        fingers().press(0, {20, 50});
        fingers().move(0, {20, 50}).press(1, {120, 50});
        for (int span = 100; span <= finalSpan; span += 10)
            fingers().move(0, {20, 50}).move(1, {20 + span, 50});
        fingers().release(0, {20, 50}).release(1, {20 + finalSpan, 50});
    }

    EXPECT_NEAR(window.view.pictureRect().width(), 300, 0.01);
    EXPECT_EQ(window.view.pictureRect().center(), QPointF(100, 100));
    EXPECT_EQ(window.taps, 0) << "a finger rested on the button throughout";

    fingers().press(0, {20, 50});
    fingers().release(0, {20, 50});
    EXPECT_EQ(window.taps, 1);
}

TEST(ZoomablePicture, DraggingReachesEachEdgeAndNoFurther)
{
    ZoomWindow window;
    window.drag({50, 50});
    EXPECT_EQ(window.view.pictureRect(), QRectF(50, 0, 100, 200)) << "it all shows already";

    window.view.zoomBy(3);
    window.drag({20, -30});
    EXPECT_EQ(window.view.pictureRect().center(), QPointF(120, 70));
    window.drag({190, 190});
    window.drag({190, 190});
    EXPECT_EQ(window.view.pictureRect(), QRectF(0, 0, 300, 600));
    // The top edge can go up to 200 − 600 = −400, and steps of 190 from 0 need three drags for
    // that.
    for (int drags = 0; drags < 3; ++drags)
        window.drag({-190, -190});
    EXPECT_EQ(window.view.pictureRect(), QRectF(-100, -400, 300, 600));

    window.view.zoomBy(1.0 / 3);
    EXPECT_EQ(window.view.pictureRect(), QRectF(50, 0, 100, 200));
}

TEST(ZoomablePicture, ADraggedPictureZoomsAboutItsOwnCentre)
{
    ZoomWindow window;
    window.view.zoomBy(3);
    window.drag({20, -30});
    ASSERT_EQ(window.view.pictureRect().center(), QPointF(120, 70));

    window.view.zoomBy(2);
    // The centre stays at (120, 70): 120 − 600 / 2 = −180 and 70 − 1200 / 2 = −530.
    EXPECT_EQ(window.view.pictureRect(), QRectF(-180, -530, 600, 1200));
}

TEST(ZoomablePicture, CtrlWheelComesBackFromAnyZoom)
{
    ZoomWindow window;
    window.wheel(1, Qt::NoModifier);
    EXPECT_EQ(window.view.pictureRect().width(), 100);

    window.wheel(500, Qt::ControlModifier);
    const QImage shot = window.grab().toImage();
    // The view begins at x = 100 in the window, so the enlarged picture must be cut off there.
    EXPECT_EQ(shot.pixelColor(101, 200), Qt::red);
    EXPECT_NE(shot.pixelColor(99, 200), Qt::red);

    // Together with the 500 notches above, these add up to zero.
    for (const int notches : {100'000, -1000, -100'000, 500})
        window.wheel(notches, Qt::ControlModifier);
    EXPECT_NEAR(window.view.pictureRect().width(), 100, 0.01);
}
