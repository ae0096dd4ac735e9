/*
 * Swallows a press that lands soon after and near the last release, if the area has shown
 * something new since the press before, together with the moves and the release that follow it.
 */
#include "platform/widgets/DoubleTapGuard.h"

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace lorvane {

namespace {

/// How far apart, in pixels, a gloved finger may land twice. Qt's own double-click distance suits a mouse.
constexpr double FingerDrift = 40;

} // namespace

DoubleTapGuard::DoubleTapGuard(QWidget* area) : QObject(area), _area(area) {}

bool DoubleTapGuard::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Any press uses up the arming, swallowed or not, so a third tap gets through unless the
        // area changes again.
        _swallowing = std::exchange(_armed, false) && repeatsLastTap(*static_cast<QMouseEvent*>(event));
        return _swallowing;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return _swallowing;
    case QEvent::MouseButtonRelease:
        _lastTapTime = static_cast<QMouseEvent*>(event)->timestamp();
        _lastTapPlace = static_cast<QMouseEvent*>(event)->globalPosition();
        return std::exchange(_swallowing, false);
    default: return false;
    }
}

bool DoubleTapGuard::repeatsLastTap(const QMouseEvent& press) const
{
    const auto interval = static_cast<quint64>(QApplication::doubleClickInterval());
    // With an interval of 400 ms, a release at 1000 makes a press at 1399 a repeat, but not one at
    // 1400.
    return _lastTapTime != 0 && press.timestamp() - _lastTapTime < interval
           && QLineF(_lastTapPlace, press.globalPosition()).length() <= FingerDrift
           && _area->rect().contains(_area->mapFromGlobal(press.globalPosition().toPoint()));
}

} // namespace lorvane
