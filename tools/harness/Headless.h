#pragma once

namespace lorvane {

/// Sets up a process that needs no display. Call it before the application object is made.
void runHeadless();

} // namespace lorvane
