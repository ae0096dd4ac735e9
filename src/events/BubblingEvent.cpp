#include "events/BubblingEvent.h"

#include <QCoreApplication>
#include <QPointer>

namespace lorvane {

void BubblingEvent::dispatchFrom(QObject* origin)
{
    for (QPointer<QObject> receiver = origin; receiver;) {
        const QPointer<QObject> next = bubbles ? receiver->parent() : nullptr;
        QCoreApplication::sendEvent(receiver, this);
        receiver = next;
    }
}

} // namespace lorvane
