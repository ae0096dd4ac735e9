#include "platform/Platform.h"

#include <utility>

namespace lorvane {

namespace {
Platform* currentPlatform = nullptr;
}

Platform::Platform() : _previous(std::exchange(currentPlatform, this)) {}

Platform::~Platform()
{
    currentPlatform = _previous;
}

Platform& Platform::current()
{
    if (!currentPlatform)
        qFatal("No Platform has been made");
    return *currentPlatform;
}

} // namespace lorvane
