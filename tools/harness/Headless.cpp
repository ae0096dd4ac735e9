#include "harness/Headless.h"

#include <QByteArray>

namespace lorvane {

void runHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // Beside the flags that the web view has given the engine already.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu --disable-background-networking");
}

} // namespace lorvane
