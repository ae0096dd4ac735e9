/*
 * Draws a wheel of fading spokes and moves the brightest one on at each timer tick; the timer runs
 * only between the show and hide events.
 */
#include "components/BusyIndicator.h"

#include "skins/Theme.h"

#include <QPainter>

namespace lorvane {

namespace {
constexpr int Diameter = 28;
constexpr int Spokes = 12;
constexpr int MillisecondsPerTurn = 1000;
} // namespace

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Diameter, Diameter);
    setAccessibleName("Busy");
}

void BusyIndicator::showEvent(QShowEvent* /*event*/)
{
    // Integer division gives 83 ms a step, so a turn takes 996 ms.
    _timer.start(MillisecondsPerTurn / Spokes, this);
}

void BusyIndicator::hideEvent(QHideEvent* /*event*/)
{
    _timer.stop();
}

void BusyIndicator::timerEvent(QTimerEvent* /*event*/)
{
    _leadingSpoke = (_leadingSpoke + 1) % Spokes;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::tint, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.translate(QRectF(rect()).center());
    painter.rotate(360.0 * _leadingSpoke / Spokes);
    for (int behind = 0; behind < Spokes; ++behind) {
        // Fades from 1 at the leading spoke to 0.175 at the twelfth.
        painter.setOpacity(1 - 0.9 * behind / Spokes);
        painter.drawLine(QLineF(0, -0.25 * Diameter, 0, -0.44 * Diameter));
        // Turns back against the motion, so that the fainter spokes trail the leading one.
        painter.rotate(-360.0 / Spokes);
    }
}

} // namespace lorvane
