#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The page of the pavement lift of a tied scaffold.
class PavementLiftDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    PavementLiftDocDataGenerator(const TiedFacadeScaffold& scaffold, const AddOnPavementLift& pavementLift);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareCriteria() override;

    QString getStabilisation() const;

    PavementLiftStabilisation _stabilisation;
};

} // namespace lorvane
