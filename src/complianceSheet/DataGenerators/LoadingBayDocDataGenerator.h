#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The page of a loading bay. It reads the design that was found for the bay.
class LoadingBayDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    LoadingBayDocDataGenerator(
        const IndependentScaffold& scaffold, const LoadingBayTower& bay, const VelkDesignResult& design);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;
    void PrepareSignature() override;

    const IndependentScaffold& scaffold() const { return static_cast<const IndependentScaffold&>(_scaffold); }
    QString getStructuralLift() const;
};

} // namespace lorvane
