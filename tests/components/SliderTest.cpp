#include "components/SliderGroup.h"
#include "events/SliderTickClickedEvent.h"
#include "support/Testing.h"

#include <QTest>

using namespace lorvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A window with a slider over 0 to 10 m, labelled every 5 m, that starts at 3 m.
class SliderWindow : public QWidget
{
public:
    explicit SliderWindow(const SliderItemRenderer& renderer) : group("Height", renderer, this), slider(*group.slider())
    {
        SliderStops stops;
        for (int metres = 0; metres <= 10; ++metres) {
            const QString text = QString("%1 m").arg(metres);
            stops.push_back({metres, text, metres % 5 == 0 ? text : "", text});
        }
        group.setStops(stops);
        slider.setValue(3);

        resize(600, 600);
        const QSize least = group.minimumSizeHint();
        group.setGeometry(
            {{50, 50}, renderer.orientation == Qt::Vertical ? QSize(least.width(), 500) : QSize(500, least.height())});
        show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    QPoint at(int position) const { return slider.mapTo(this, slider.centreOf(position).toPoint()); }
    void tapGroup(QPointF point)
    {
        QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, group.pos() + point.toPoint());
    }

    QString tip() const
    {
        const auto* tip = findChild<QWidget*>("dataTip");
        return tip ? tip->accessibleDescription() : "";
    }

    SliderGroup group;
    Slider& slider;
    std::vector<int> tappedTicks;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == SliderTickClickedEvent::EventType)
            tappedTicks.push_back(static_cast<SliderTickClickedEvent*>(event)->tickIndex);
    }
};

} // namespace

TEST(Slider, FollowsAFingerAndTipsUnlabelledStops)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const auto& renderer : {VSliderItemRenderer, HSliderItemRenderer}) {
        SliderWindow window(renderer);
        const auto finger = [&] { return QTest::touchEvent(window.windowHandle(), screen.get()); };
        const QPoint offCentre(23, 23);

        finger().press(0, window.at(3) + offCentre);
        EXPECT_EQ(window.slider.value(), 3) << "grasping the thumb's edge does not move it";
        finger().move(0, window.at(7) + offCentre);
        EXPECT_EQ(window.tip(), "7 m");
        finger().move(0, window.at(5) + offCentre);
        EXPECT_EQ(window.tip(), "");
        finger().move(0, window.at(8) + offCentre);
        finger().release(0, window.at(8) + offCentre);
        EXPECT_EQ(window.slider.value(), 8);
        EXPECT_EQ(window.tip(), "");
    }
}

TEST(Slider, JumpsToAPressOnTheTrackStepsByKeyAndStaysInRange)
{
    SliderWindow window(VSliderItemRenderer);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.at(9));
    EXPECT_EQ(window.slider.value(), 9);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(window.slider.accessibleDescription(), "8 m");

    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, window.at(8));
    QTest::mouseMove(window.windowHandle(), {1, 1});
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(window.slider.value(), 10);

    SliderStops shorter = window.slider.stops();
    shorter.resize(5);
    window.group.setStops(shorter);
    EXPECT_EQ(window.slider.currentStop().title, "4 m");
}

TEST(SliderGroup, TapOnTheBackgroundMovesOneStepTowardsIt)
{
    for (auto [renderer, point, expected] : {std::tuple{VSliderItemRenderer, QPointF(4, 10), 4},
                                             {VSliderItemRenderer, {4, 490}, 2},
                                             {VSliderItemRenderer, {4, 350}, 3},
                                             {HSliderItemRenderer, {490, 4}, 4},
                                             {HSliderItemRenderer, {10, 4}, 2}}) {
        SliderWindow window(renderer);
        window.tapGroup(point);
        EXPECT_EQ(window.slider.value(), expected) << point.x() << ", " << point.y();
    }
}

TEST(SliderGroup, EntriesStandLevelWithTheirStopsAndOnlyReportTaps)
{
    SliderWindow window(VSliderItemRenderer);
    const int fiveMetres = static_cast<int>(window.group.entries().indexOf("5 m"));
    EXPECT_EQ(window.group.entryRect(0).center().y(), window.slider.centreOf(10).y());
    EXPECT_EQ(window.group.entryRect(fiveMetres).center().y(), window.slider.centreOf(5).y());

    window.tapGroup(window.group.entryRect(0).center());
    window.tapGroup(window.group.entryRect(9).center());
    EXPECT_THAT(window.tappedTicks, ElementsAre(0, 9));
    EXPECT_EQ(window.slider.value(), 3);

    SliderWindow dense(VSliderItemRenderer2);
    dense.tapGroup(dense.group.entryRect(0).center());
    EXPECT_THAT(dense.tappedTicks, IsEmpty());
    EXPECT_EQ(dense.slider.value(), 3);
}
