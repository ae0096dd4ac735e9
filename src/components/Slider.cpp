/*
 * Lets the user drag a thumb along a track to choose a stop; value() is the index into _stops.
 * centreOf() turns a position into a point and positionNearest() does the reverse, both by way of
 * track(). Changes arrive in sliderChange(), which refreshes the description, the data tip and the
 * picture.
 */
#include "components/Slider.h"

#include "skins/SliderSkins.h"

#include <QMouseEvent>
#include <QPainter>

namespace lorvane {

namespace {

constexpr double ThumbReach = SliderSkin::ThumbSize / 2.0;
constexpr int PositionsPerPage = 5;

class DataTip final : public QWidget
{
public:
    explicit DataTip(QWidget* parent) : QWidget(parent)
    {
        setObjectName("dataTip");
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // The owner hands over the text as the accessible description.
        SliderSkin::paintDataTip(painter, rect(), accessibleDescription());
    }
};

} // namespace

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QAbstractSlider(parent)
{
    setOrientation(orientation);
    setRange(0, 0);
    setPageStep(PositionsPerPage);
    setMinimumSize(SliderSkin::ThumbSize, SliderSkin::ThumbSize);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // A press alone changes no value, so sliderChange() would not bring up the tip.
    connect(this, &Slider::sliderPressed, this, &Slider::updateDataTip);
    connect(this, &Slider::sliderReleased, this, &Slider::updateDataTip);
}

Slider::~Slider()
{
    // The tip is the window's child, so it would outlive the slider. If the window has deleted it
    // already, the QPointer is null.
    delete _dataTip;
}

void Slider::setStops(SliderStops stops)
{
    // The value comes down first, so that it never points beyond the list.
    const int last = static_cast<int>(stops.size()) - 1;
    // With value 7 and four new stops, the value drops to 3 while the old list still holds.
    setValue(std::min(value(), last));
    _stops = std::move(stops);
    setMaximum(last);
    // The same position may now stand for another stop, and an unchanged value and range report
    // nothing.
    sliderChange(SliderValueChange);
}

const SliderSkin& Slider::skin() const
{
    return orientation() == Qt::Vertical ? VSliderSkin : HSliderSkin;
}

QLineF Slider::track() const
{
    // Runs from the bottom up, so position 0 is lowest.
    if (orientation() == Qt::Vertical)
        return {ThumbReach, height() - ThumbReach, ThumbReach, ThumbReach};
    return {ThumbReach, ThumbReach, width() - ThumbReach, ThumbReach};
}

QPointF Slider::centreOf(int position) const
{
    // A single stop sits in the middle, which also avoids dividing by zero.
    return track().pointAt(maximum() > 0 ? 1.0 * position / maximum() : 0.5);
}

int Slider::positionNearest(QPointF point) const
{
    const QPointF span = track().p2() - track().p1();
    // A slider no longer than its thumb has a track without length, so the value stays.
    if (span.isNull())
        return value();
    // Projects the point onto the track, so sideways movement does not count. With a maximum of 4,
    // a share of 0.6 gives 2.4 and so position 2.
    const double share = QPointF::dotProduct(point - track().p1(), span) / QPointF::dotProduct(span, span);
    return qRound(std::clamp(share, 0.0, 1.0) * maximum());
}

void Slider::sliderChange(SliderChange /*change*/)
{
    setAccessibleDescription(currentStop().title);
    updateDataTip();
    update();
}

void Slider::updateDataTip()
{
    const QString text = isSliderDown() ? dataTipText(currentStop()) : QString();
    if (text.isEmpty()) {
        // The QPointer turns null by itself, so the next press makes a new tip.
        delete _dataTip;
        return;
    }
    if (!_dataTip)
        _dataTip = new DataTip(window());
    _dataTip->setAccessibleDescription(text);
    // The skin answers in the slider's coordinates; the tip needs the window's.
    _dataTip->setGeometry(skin().dataTipRect(text, centreOf(value())).translated(mapTo(window(), QPoint())));
    _dataTip->show();
    _dataTip->update();
}

void Slider::paintEvent(QPaintEvent* /*event*/)
{
    // A screen opens with the focus on its slider; the ring is for those who then use the keyboard.
    const bool focused = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const QPointF thumb = centreOf(value());
    QPainter painter(this);
    // With one stop the track shrinks to a point under the thumb.
    skin().paint(painter, maximum() > 0 ? track() : QLineF(thumb, thumb), thumb,
                 {.focused = focused, .disabled = !isEnabled()});
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF fromThumb = event->position() - centreOf(value());
    if (std::abs(fromThumb.x()) > ThumbReach || std::abs(fromThumb.y()) > ThumbReach) {
        event->ignore();
        return;
    }
    // Subtracted again on each move, so the thumb does not jump to centre itself under the
    // pointer.
    _grasp = fromThumb;
    setSliderDown(true);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (isSliderDown())
        setValue(positionNearest(event->position() - _grasp));
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isSliderDown())
        event->ignore();
    else if (event->button() == Qt::LeftButton)
        setSliderDown(false);
}

void Slider::hideEvent(QHideEvent* /*event*/)
{
    // Ends a drag that is cut short by hiding; the sliderReleased() it sends also removes the tip.
    setSliderDown(false);
}

} // namespace lorvane
