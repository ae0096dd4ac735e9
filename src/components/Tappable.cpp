/*
 * Adds drag detection and key handling to Qt's button. A press stores where it began, and moves
 * and the release measure the travel from there; past the limit the button is let go, so that Qt's
 * release handling sees no press to turn into a click.
 */
#include "components/Tappable.h"

#include <QKeyEvent>

#include <cmath>

namespace lorvane {

Tappable::Tappable(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

ControlState Tappable::state() const
{
    return {.over = underMouse(),
            .down = isDown(),
            .selected = isChecked(),
            .focused = hasFocus(),
            .disabled = !isEnabled()};
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates keep the travel right even if the button itself moves under the finger,
    // as in a scrolling area.
    _pressedAt = event->globalPosition();
    QAbstractButton::mousePressEvent(event);
}

void Tappable::mouseMoveEvent(QMouseEvent* event)
{
    letGoIfDragged(*event);
    // The base handler is left out, as it would press the button again when the pointer came back
    // over it.
    event->ignore();
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the base handler, which clicks a button that is still down.
    letGoIfDragged(*event);
    QAbstractButton::mouseReleaseEvent(event);
}

void Tappable::letGoIfDragged(const QMouseEvent& event)
{
    if (isDrag(event.globalPosition() - _pressedAt))
        setDown(false);
}

void Tappable::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        break;
    case Qt::Key_Space: QAbstractButton::keyPressEvent(event); break;
    default: event->ignore(); // The arrow keys belong to the grid or scrolling area around it.
    }
}

bool isDrag(QPointF travel)
{
    // More than Qt allows a mouse, since a finger rolls as it presses.
    constexpr double Slop = 16;
    // Travel of (12, 10) is about 15.6 and still a tap; (12, 12) is about 17 and a drag.
    return std::hypot(travel.x(), travel.y()) > Slop;
}

} // namespace lorvane
