#pragma once

#include "harness/driver/Driver.h"

class QTextStream;

namespace lorvane {

/// Plays one line of a walk, such as "choose TiedTower". False if the step is unknown or cannot be done. An empty line,
/// or one that starts with "#", does nothing. `dump` writes to `out`.
bool playStep(Driver& driver, const QString& line, QTextStream& out);
/// Stops at the first step that cannot be done.
bool playSteps(Driver& driver, const QStringList& lines);

/// From the welcome screen, with the terms accepted, to the sheet of a tied independent scaffold with every add-on
/// page.
QStringList stepsToSevenPageSheet();

} // namespace lorvane
