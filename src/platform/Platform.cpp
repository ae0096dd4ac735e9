#include "platform/Platform.h"

#include "platform/Store.h"

#include <utility>

namespace lorvane {

namespace {
Platform* currentPlatform = nullptr;
}

Platform::Platform() : _previous(std::exchange(currentPlatform, this)) {}

Platform::~Platform()
{
    // The writes given while it was current have taken their folder with them, and end before the program does.
    Store::waitForWrites();
    currentPlatform = _previous;
}

Platform& Platform::current()
{
    if (!currentPlatform)
        qFatal("No Platform has been made");
    return *currentPlatform;
}

} // namespace lorvane
