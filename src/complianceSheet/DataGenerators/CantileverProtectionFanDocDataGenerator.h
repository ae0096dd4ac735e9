#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The page of the protection fan of a tied scaffold. It reads the main scaffold's design.
class CantileverProtectionFanDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    CantileverProtectionFanDocDataGenerator(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareSignature() override;

    const TiedFacadeScaffold& scaffold() const { return static_cast<const TiedFacadeScaffold&>(_scaffold); }
};

} // namespace lorvane
