#pragma once

#include <QEvent>

class QObject;

namespace lorvane {

/// An event that a control raises for whichever of its ancestors cares. They receive it in customEvent().
class BubblingEvent : public QEvent
{
public:
    BubblingEvent(Type type, bool bubbles, bool cancelable) : QEvent(type), bubbles(bubbles), cancelable(cancelable) {}

    /// Sends the event to `origin` and, if it bubbles, to each of its ancestors in turn. None may be deleted at once.
    void dispatchFrom(QObject* origin);

    const bool bubbles;
    const bool cancelable;
};

} // namespace lorvane
