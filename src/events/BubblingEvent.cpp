/*
 * Delivery is synchronous and ignores acceptance, so a bubbling event climbs on after being
 * accepted.
 */
#include "events/BubblingEvent.h"

#include <QCoreApplication>

namespace lorvane {

void BubblingEvent::dispatchFrom(QObject* origin)
{
    for (QObject* receiver = origin; receiver; receiver = bubbles ? receiver->parent() : nullptr)
        QCoreApplication::sendEvent(receiver, this);
}

} // namespace lorvane
