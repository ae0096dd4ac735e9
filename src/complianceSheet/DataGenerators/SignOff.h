#pragma once

#include "complianceSheet/Data/Signature.h"

namespace lorvane {

class Scaffold;

/// The sign-off that a page of this scaffold starts with. It reads the sign-off store anew.
Signature prefilledSignOff(const Scaffold& scaffold);

} // namespace lorvane
