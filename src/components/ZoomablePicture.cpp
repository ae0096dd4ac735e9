#include "components/ZoomablePicture.h"

#include <QAbstractButton>
#include <QGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lorvane {

namespace {

constexpr double WheelNotch = QWheelEvent::DefaultDeltasPerStep;
constexpr double ZoomPerWheelNotch = 1.2;

/// Past these there is nothing more to see, while painting grows slow and coordinates overflow or vanish.
constexpr double SmallestDrawnZoom = 0.001;
constexpr double LargestDrawnZoom = 50;

/// Holds an offset so that no edge of the picture comes further in than the widget's.
double heldInView(double offset, double pictureLength, double viewLength)
{
    const double slack = std::max(0.0, (1 - viewLength / pictureLength) / 2);
    return std::clamp(offset, -slack, slack);
}

} // namespace

ZoomablePicture::ZoomablePicture(Picture picture, QWidget* parent) : QWidget(parent), _picture(std::move(picture)) {}

void ZoomablePicture::takeZoomGesturesOf(QWidget* area)
{
    area->grabGesture(Qt::PinchGesture);
    area->installEventFilter(this);
}

void ZoomablePicture::zoomBy(double factor)
{
    if (factor <= 0 || !std::isnormal(_zoom * factor))
        return;
    const QSizeF before = pictureRect().size();
    _zoom *= factor;
    // The picture grows about its own centre, so its distance from the widget's centre stays the same in pixels.
    const QSizeF after = pictureRect().size();
    if (!after.isEmpty())
        _offset = {_offset.x() * before.width() / after.width(), _offset.y() * before.height() / after.height()};
    setCursor(_zoom > 1 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    dragBy({});
}

QRectF ZoomablePicture::pictureRect() const
{
    QRectF area({}, _picture.fittedInto(rect()).size() * std::clamp(_zoom, SmallestDrawnZoom, LargestDrawnZoom));
    area.moveCenter(QRectF(rect()).center() + QPointF(_offset.x() * area.width(), _offset.y() * area.height()));
    return area;
}

void ZoomablePicture::dragBy(QPointF distance)
{
    const QSizeF drawn = pictureRect().size();
    if (drawn.isEmpty())
        return;
    _offset = {heldInView(_offset.x() + distance.x() / drawn.width(), drawn.width(), width()),
               heldInView(_offset.y() + distance.y() / drawn.height(), drawn.height(), height())};
    update();
}

bool ZoomablePicture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        const auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture));
        if (!pinch)
            return false;
        // The first finger also counts as the mouse, and would tap the button that it rests on.
        for (QAbstractButton* button : watched->findChildren<QAbstractButton*>())
            button->setDown(false);
        if (pinch->state() != Qt::GestureFinished && pinch->changeFlags().testFlag(QPinchGesture::ScaleFactorChanged))
            zoomBy(pinch->scaleFactor());
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            zoomBy(std::pow(ZoomPerWheelNotch, wheel->angleDelta().y() / WheelNotch));
            return true;
        }
    }
    return false;
}

void ZoomablePicture::resizeEvent(QResizeEvent* /*event*/)
{
    dragBy({});
}

void ZoomablePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    _picture.paint(painter, pictureRect());
}

void ZoomablePicture::mousePressEvent(QMouseEvent* event)
{
    _lastDragPoint = event->position();
}

void ZoomablePicture::mouseMoveEvent(QMouseEvent* event)
{
    dragBy(event->position() - std::exchange(_lastDragPoint, event->position()));
}

} // namespace lorvane
