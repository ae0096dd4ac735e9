#include "harness/Headless.h"

#include <QByteArray>

namespace lorvane {

void runHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace lorvane
