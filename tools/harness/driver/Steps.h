#pragma once

#include "harness/driver/Driver.h"

class QTextStream;

namespace lorvane {

/// Plays one line of a walk, such as "choose TiedTower". False if the step is unknown or cannot be done. An empty line,
/// or one that starts with "#", does nothing. `dump` writes to `out`.
bool playStep(Driver& driver, const QString& line, QTextStream& out);

} // namespace lorvane
