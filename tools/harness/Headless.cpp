#include "harness/Headless.h"

#include <QByteArrayList>

namespace lorvane {

void runHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // Beside any that the engine was given, and only once, so that a harness program started by another finds its
    // environment as it was given.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QByteArray flag : {"--disable-gpu", "--disable-background-networking"}) {
        if (!flags.split(' ').contains(flag))
            flags += ' ' + flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace lorvane
