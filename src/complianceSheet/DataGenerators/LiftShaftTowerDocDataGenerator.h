/*
 * Declares the page generator for a lift shaft tower, which takes everything it prints from the
 * tower given at construction.
 */
#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"
#include "model/LiftShaftTower.h"

namespace lorvane {

/// The page of a lift shaft tower.
class LiftShaftTowerDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    explicit LiftShaftTowerDocDataGenerator(const LiftShaftTower& tower) : ScaffoldDocDataGenerator(tower) {}

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;

    // The constructor admits only a LiftShaftTower, which is what makes this downcast valid.
    const LiftShaftTower& scaffold() const { return static_cast<const LiftShaftTower&>(_scaffold); }
};

} // namespace lorvane
