#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The page of a ladder-access tower. It reads the design that was found for the tower.
class LadderAccessTowerDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    LadderAccessTowerDocDataGenerator(
        const IndependentScaffold& scaffold, const LadderAccessTower& tower, const VelkDesignResult& design);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;
    void PrepareSignature() override;

    const IndependentScaffold& scaffold() const { return static_cast<const IndependentScaffold&>(_scaffold); }
    TextPara getCladding() const;
};

} // namespace lorvane
