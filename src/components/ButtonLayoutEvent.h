#pragma once

#include "components/OptionItem.h"
#include "events/BubblingEvent.h"

namespace lorvane {

/// Tells the screen around a grid which tile was tapped.
class ButtonLayoutEvent : public BubblingEvent
{
public:
    static inline const Type BUTTON_CLICK = static_cast<Type>(registerEventType());

    ButtonLayoutEvent(Type type, OptionItem item, bool bubbles = false, bool cancelable = false)
        : BubblingEvent(type, bubbles, cancelable), clickedButtonData(std::move(item))
    {}

    /// Its highlight is already flipped.
    OptionItem clickedButtonData;
};

} // namespace lorvane
