/*
 * Adds the chimney's location to the common scaffold record, starting as a ridge chimney.
 */
#pragma once

#include "model/Scaffold.h"

namespace lorvane {

class ChimneyStackScaffolding final : public Scaffold
{
public:
    ChimneyStackScaffolding() : Scaffold(ScaffoldType::ChimneyStack) {}

    ChimneyLocationType location = ChimneyLocationType::RidgeChimney;
};

} // namespace lorvane
