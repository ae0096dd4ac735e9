#pragma once

#include "events/BubblingEvent.h"

#include <QString>

namespace lorvane {

/// Reports a tap on an entry of a slider's tick list.
class SliderTickClickedEvent final : public BubblingEvent
{
public:
    static inline const auto EventType = static_cast<Type>(registerEventType());

    SliderTickClickedEvent(QString name, int tickIndex, bool bubbles = false, bool cancelable = false)
        : BubblingEvent(EventType, bubbles, cancelable), name(std::move(name)), tickIndex(tickIndex)
    {}

    const QString name;
    /// Counts the list as displayed, so from the top of a vertical one.
    const int tickIndex;
};

} // namespace lorvane
