/*
 * Extends the common scaffold answers with one observable working load, initially general purpose.
 */
#pragma once

#include "model/Scaffold.h"

namespace lorvane {

class PutlogScaffold final : public Scaffold
{
public:
    PutlogScaffold() : Scaffold(ScaffoldType::Putlog) {}

    Field<ScaffoldUsage> workingLoad{this, "workingLoad", ScaffoldUsage::GeneralPurpose};
};

} // namespace lorvane
