#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"
#include "model/BirdcageScaffold.h"

namespace lorvane {

/// The page of an interior birdcage scaffold.
class BirdcageDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    /// Throws std::invalid_argument unless the record is a BirdcageScaffold.
    explicit BirdcageDocDataGenerator(const Scaffold& scaffold);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;

    const BirdcageScaffold& scaffold() const { return static_cast<const BirdcageScaffold&>(_scaffold); }
    bool isPerimeterBoarded() const;
    /// Whether the building holds it in every direction.
    bool isTiedOrButted() const;
    QString getStabilizationTitle() const;
    QString getStabilisationMethod() const;
    QString getStabilisationDescription() const;
    QString getOverturningRatio() const;
    QString getBoarding() const;
    QString getBracing() const;
    QString getPrincipalTransoms() const;
    QString getSupplementaryCouplers() const;
};

} // namespace lorvane
