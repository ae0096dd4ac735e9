#pragma once

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWidget;

namespace lorvane {

/// Filters a window's events, so that the second half of a double tap cannot answer the screen that the first half
/// opened. It goes by the events' own times, so a screen that is slow to build makes no difference.
class DoubleTapGuard : public QObject
{
public:
    /// Guards only this area: tapping the action bar's back arrow twice does go back twice.
    explicit DoubleTapGuard(QWidget* area);

    /// The area shows something new.
    void arm() { _armed = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool repeatsLastTap(const QMouseEvent& press) const;

    QWidget* _area;
    bool _armed = false;
    bool _swallowing = false;
    quint64 _lastTapTime = 0; ///< Milliseconds; 0 before the first tap.
    QPointF _lastTapPlace;
};

} // namespace lorvane
