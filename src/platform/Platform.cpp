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
    // They write into this one's storage folder.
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
