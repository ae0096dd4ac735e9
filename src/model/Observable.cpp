#include "model/Observable.h"

namespace lorvane {

Observable::ListenerId Observable::addEventListener(Listener listener)
{
    const auto id = static_cast<ListenerId>(++_listenersAdded);
    _listeners.emplace(id, std::move(listener));
    return id;
}

void Observable::dispatchEvent(const PropertyChange& change) const
{
    // A listener may add or remove listeners.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners)
        listener(change);
}

} // namespace lorvane
