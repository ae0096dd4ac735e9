/*
 * Declares the tied tower's page, which inherits its constructor and shared parts from the
 * independent scaffold's page and overrides the hooks whose wording differs.
 */
#pragma once

#include "complianceSheet/DataGenerators/TiedIndependentDocDataGenerator.h"

namespace lorvane {

/// The main page of a tied tower.
class TiedTowerDocDataGenerator final : public TiedIndependentDocDataGenerator
{
public:
    using TiedIndependentDocDataGenerator::TiedIndependentDocDataGenerator;

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;
};

} // namespace lorvane
