#include "components/ScrollArea.h"

#include "components/Tappable.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariantAnimation>

#include <cmath>

namespace lorvane {

namespace {

constexpr int GlideMilliseconds = 700;
/// A cubic ease-out starts at three times its mean speed, so the glide takes over at the finger's speed.
constexpr double GlidePixelsPerSpeed = GlideMilliseconds / 3.0;
constexpr double SlowestFlick = 0.3; ///< Pixels per millisecond.
/// A finger that has rested this long before it lifts is not flicking.
constexpr quint64 RestMilliseconds = 80;

} // namespace

ScrollArea::ScrollArea(QWidget* parent) : QScrollArea(parent), _glide(new QVariantAnimation(this))
{
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QScrollBar* each : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(each, &QScrollBar::valueChanged, this, &ScrollArea::scrolled);
        connect(each, &QScrollBar::rangeChanged, this, &ScrollArea::scrolled);
    }

    _glide->setDuration(GlideMilliseconds);
    _glide->setEasingCurve(QEasingCurve::OutCubic);
    connect(_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (_glide->state() != QAbstractAnimation::Running)
            return;
        bar()->setValue(value.toInt());
        if (position() != value.toInt())
            _glide->stop();
    });
}

int ScrollArea::position() const
{
    return bar()->value();
}

int ScrollArea::maximumPosition() const
{
    return bar()->maximum();
}

void ScrollArea::setPosition(int position)
{
    _glide->stop();
    bar()->setValue(position);
}

QScrollBar* ScrollArea::bar() const
{
    return _orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

double ScrollArea::along(QPointF point) const
{
    return _orientation == Qt::Vertical ? point.y() : point.x();
}

void ScrollArea::showEvent(QShowEvent* /*event*/)
{
    // Content that grew to its full height while it was being shown was never told so.
    if (widget() && widget()->layout())
        widget()->layout()->setGeometry(widget()->contentsRect());

    // A drag may start on any control inside, and those keep their mouse events to themselves.
    QCoreApplication::instance()->installEventFilter(this);
}

void ScrollArea::hideEvent(QHideEvent* /*event*/)
{
    QCoreApplication::instance()->removeEventFilter(this);
    _glide->stop();
    _drag.reset();
}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (receiver && event->isSinglePointEvent() && viewport()->isAncestorOf(receiver)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return press(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return drag(receiver, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return release(*static_cast<QMouseEvent*>(event));
        default: break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool ScrollArea::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;

    // A finger that catches the gliding content taps nothing.
    const bool catches = _glide->state() == QAbstractAnimation::Running;
    _glide->stop();
    const double place = along(event.globalPosition());
    _drag = Drag{place, position(), place, event.timestamp()};
    return catches;
}

bool ScrollArea::drag(QWidget* pressed, const QMouseEvent& event)
{
    if (!_drag || !event.buttons().testFlag(Qt::LeftButton))
        return false;

    const double place = along(event.globalPosition());
    if (!_drag->started && !isDrag({place - _drag->startPlace, 0}))
        return false;

    _drag->started = true;
    if (auto* button = qobject_cast<QAbstractButton*>(pressed))
        button->setDown(false);
    if (event.timestamp() > _drag->lastTime) {
        const double speed = (place - _drag->lastPlace) / static_cast<double>(event.timestamp() - _drag->lastTime);
        _drag->speed = (_drag->speed + 2 * speed) / 3; // Smoothed, as touch screens report unevenly.
        _drag->lastPlace = place;
        _drag->lastTime = event.timestamp();
    }
    setPosition(_drag->startPosition - qRound(place - _drag->startPlace));
    return true;
}

bool ScrollArea::release(const QMouseEvent& event)
{
    emit released();
    const bool dragged = _drag && _drag->started;
    if (dragged && std::abs(_drag->speed) >= SlowestFlick && event.timestamp() - _drag->lastTime < RestMilliseconds) {
        _glide->setStartValue(position());
        _glide->setEndValue(position() - qRound(_drag->speed * GlidePixelsPerSpeed));
        _glide->start();
    }
    _drag.reset();
    return dragged;
}

void ScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    emit resized();
}

void ScrollArea::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) { // A zoom, for whatever lies around the area.
        event->ignore();
        return;
    }

    const auto larger = [](QPoint delta) { return std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y(); };

    // A touchpad sends a stream of tiny movements; a step for each would shoot to the end.
    if (event->phase() != Qt::NoScrollPhase || event->deviceType() == QInputDevice::DeviceType::TouchPad)
        setPosition(position() - larger(event->pixelDelta().isNull() ? event->angleDelta() / 2 : event->pixelDelta()));
    else
        emit stepWanted(larger(event->angleDelta()) > 0 ? Step::Back : Step::Forward);
    event->accept();
}

void ScrollArea::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: emit stepWanted(Step::Back); break;
    case Qt::Key_Down: emit stepWanted(Step::Forward); break;
    case Qt::Key_PageUp: setPosition(position() - bar()->pageStep()); break;
    case Qt::Key_PageDown: setPosition(position() + bar()->pageStep()); break;
    case Qt::Key_Home: setPosition(0); break;
    case Qt::Key_End: setPosition(maximumPosition()); break;
    default: event->ignore();
    }
}

} // namespace lorvane
