/*
 * Checks how a slider and the list of labels beside it answer fingers, taps and keys, and that the
 * list's bars and labels do not crowd each other. SliderWindow shows a group with eleven stops,
 * and tests aim at a stop through at() or at a point of the group through tapGroup(), then read
 * the slider's value or the tip. A last test paints the list into an image and measures the
 * distance between the two kinds of ink.
 */
#include "components/SliderGroup.h"
#include "harness/ScriptedPlatform.h"
#include "skins/SliderSkins.h"
#include "support/Testing.h"

#include <QPainter>
#include <QTest>

using namespace lorvane;

namespace {

/// A window with a slider over 0 to 10 m, labelled every 5 m, that starts at 3 m.
class SliderWindow : public QWidget
{
public:
    // The reference is bound to the slider inside the group, which works because group is
    // declared, and so constructed, before it.
    explicit SliderWindow(const SliderItemRenderer& renderer) : group("Height", renderer, this), slider(*group.slider())
    {
        SliderStops stops;
        for (int metres = 0; metres <= 10; ++metres) {
            const QString text = QString("%1 m").arg(metres);
            // The third text is empty except at 0, 5 and 10 m. The list shows a placeholder there,
            // and the tip appears only for such stops.
            stops.push_back({metres, text, metres % 5 == 0 ? text : "", text});
        }
        group.setStops(stops);
        slider.setValue(3);

        resize(600, 600);
        const QSize least = group.minimumSizeHint();
        // The group is 500 long in the slider's direction and as narrow as it allows across it.
        // The points in the tests depend on these sizes.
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

    // Returns an empty text when there is no tip widget, so "no tip" and "a tip without text"
    // compare alike.
    QString tip() const
    {
        const auto* tip = findChild<QWidget*>("dataTip");
        return tip ? tip->accessibleDescription() : "";
    }

    ScriptedPlatform platform;
    // A member with the window as its parent: it is destroyed before the QWidget base, and so
    // leaves the window's children before the base would delete them.
    SliderGroup group;
    Slider& slider;
};

/// The pixels that a horizontal list inks for its bars, or for its labels.
std::vector<QPoint> inkOf(const SliderGroup& group, bool bars)
{
    QImage image(group.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int index = 0; index < group.entries().size(); ++index) {
        // A placeholder entry is the text "|". Comparing that test with the flag keeps the
        // placeholders when bars is true and the labels when it is false.
        if ((group.entries().at(index) == "|") == bars)
            HSliderItemRenderer.paint(painter, group.entryRect(index), group.entries().at(index));
    }
    // Painting must be finished before the pixels are read.
    painter.end();

    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The threshold leaves out the faintest edge pixels of smoothed shapes.
            if (qAlpha(image.pixel(x, y)) > 32)
                ink.emplace_back(x, y);
        }
    }
    return ink;
}

/// In whole pixels, across or down, whichever is more.
int gapBetween(const std::vector<QPoint>& some, const std::vector<QPoint>& others)
{
    int gap = std::numeric_limits<int>::max();
    for (const QPoint one : some) {
        // Takes the larger of the two distances, so (0, 0) and (6, 2) are 6 apart. Neighbouring
        // pixels count as 1.
        for (const QPoint other : others)
            gap = std::min(gap, std::max(std::abs(one.x() - other.x()), std::abs(one.y() - other.y())));
    }
    // With nothing painted on one side the result is 0, so that a check for a minimum gap fails
    // instead of passing on the largest int.
    return some.empty() || others.empty() ? 0 : gap;
}

} // namespace

TEST(Slider, FollowsAFingerAndTipsUnlabelledStops)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const auto& renderer : {VSliderItemRenderer, HSliderItemRenderer}) {
        SliderWindow window(renderer);
        const auto finger = [&] { return QTest::touchEvent(window.windowHandle(), screen.get()); };
        // Keeps the finger near the thumb's edge throughout. The thumb must keep this offset while
        // dragged, so moving to stop 7 plus the offset gives 7.
        const QPoint offCentre(23, 23);

        finger().press(0, window.at(3) + offCentre);
        EXPECT_EQ(window.slider.value(), 3) << "grasping the thumb's edge does not move it";
        finger().move(0, window.at(7) + offCentre);
        EXPECT_EQ(window.tip(), "7 m");
        // 5 m has a label in the list, so the tip goes away while the finger is still down.
        finger().move(0, window.at(5) + offCentre);
        EXPECT_EQ(window.tip(), "");
        finger().move(0, window.at(8) + offCentre);
        // 8 m has no label and would show a tip, so the empty tip afterwards is due to the
        // release.
        finger().release(0, window.at(8) + offCentre);
        EXPECT_EQ(window.slider.value(), 8);
        EXPECT_EQ(window.tip(), "");
    }
}

TEST(Slider, ATapOnTheTrackStepsTowardsItKeysStepItAndTheThumbIsDragged)
{
    SliderWindow window(VSliderItemRenderer);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.at(9));
    EXPECT_EQ(window.slider.value(), 4) << "one step, however far away the tap";
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(window.slider.accessibleDescription(), "3 m");

    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, window.at(3));
    // The point lies outside the group, above its top. The value stops at the upper end, 10,
    // instead of following further.
    QTest::mouseMove(window.windowHandle(), {1, 1});
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(window.slider.value(), 10);

    SliderStops shorter = window.slider.stops();
    // Keeps the stops 0 to 4 m. The current 10 is no longer among them, so the slider must fall
    // back to the last one, 4 m.
    shorter.resize(5);
    window.group.setStops(shorter);
    EXPECT_EQ(window.slider.currentStop().title, "4 m");
}

TEST(SliderGroup, ATapBesideTheThumbMovesOneStepTowardsIt)
{
    // The background before the slider, the track itself, and, where labels take taps, the list at a placeholder.
    for (auto [renderer, point, expected] : {std::tuple{VSliderItemRenderer, QPointF(4, 10), 4},
                                             {VSliderItemRenderer, {4, 490}, 2},
                                             {VSliderItemRenderer, {4, 350}, 3},
                                             {goingToTappedLabels(VSliderItemRenderer), {36, 30}, 4},
                                             {goingToTappedLabels(VSliderItemRenderer2), {70, 60}, 4},
                                             {HSliderItemRenderer, {490, 4}, 4},
                                             {HSliderItemRenderer, {10, 4}, 2},
                                             {goingToTappedLabels(HSliderItemRenderer), {420, 36}, 4}}) {
        SliderWindow window(renderer);
        window.tapGroup(point);
        EXPECT_EQ(window.slider.value(), expected) << point.x() << ", " << point.y();
    }
}

TEST(SliderGroup, EntriesThatAreOnlyThereToBeReadMoveNothing)
{
    SliderWindow window(VSliderItemRenderer);
    // Entry 0 is the label of 10 m and entry 9 the placeholder of 1 m. With this renderer neither
    // takes a tap, although both are far from the thumb.
    window.tapGroup(window.group.entryRect(0).center());
    window.tapGroup(window.group.entryRect(9).center());
    EXPECT_EQ(window.slider.value(), 3);
}

TEST(SliderGroup, ATapOnALabelGoesToItsValue)
{
    SliderWindow window(goingToTappedLabels(VSliderItemRenderer));
    const int fiveMetres = static_cast<int>(window.group.entries().indexOf("5 m"));
    // The vertical list runs from the highest stop down, so an entry's index is 10 minus its
    // value. Labels must line up with the thumb's centre at their stop.
    EXPECT_EQ(window.group.entryRect(0).center().y(), window.slider.centreOf(10).y());
    EXPECT_EQ(window.group.entryRect(fiveMetres).center().y(), window.slider.centreOf(5).y());

    // A finger lands a little below the label, and then on the placeholder of 1 m.
    window.tapGroup(window.group.entryRect(fiveMetres).center() + QPointF(0, 20));
    EXPECT_EQ(window.slider.value(), 5);
    // A placeholder is no target of its own: from 5 the slider moves one step towards 1 m and
    // stops at 4.
    window.tapGroup(window.group.entryRect(9).center());
    EXPECT_EQ(window.slider.value(), 4);

    // With the other vertical renderer a tap on the top label must also go straight from 3 to 10,
    // not just one step.
    SliderWindow dense(goingToTappedLabels(VSliderItemRenderer2));
    dense.tapGroup(dense.group.entryRect(0).center());
    EXPECT_EQ(dense.slider.value(), 10);
}

TEST(SliderGroup, BarsStandClearOfTheLabelsHoweverCloselyTheListIsPacked)
{
    ScriptedPlatform platform;
    SliderGroup group("Length", HSliderItemRenderer);
    SliderStops stops;
    // Counts in whole tenths, so 12 becomes "1.2" without adding up rounding errors. Every third
    // stop from 1.2 on has a label; the rest show bars.
    for (int tenths = 12; tenths <= 30; ++tenths) {
        const QString metres = QString::number(tenths / 10.0, 'f', 1);
        stops.push_back({tenths, metres, (tenths - 12) % 3 == 0 ? metres : "", metres});
    }
    group.setStops(stops);
    group.show();

    for (const int spacing : {12, 16, 24}) {
        // Nineteen stops have 18 gaps. Adding the thumb's size, which the ends of the track need,
        // makes neighbouring stops exactly the given spacing apart.
        group.resize(18 * spacing + SliderSkin::ThumbSize, group.minimumSizeHint().height());
        EXPECT_GE(gapBetween(inkOf(group, true), inkOf(group, false)), 6) << spacing << " px apart";
    }
}
