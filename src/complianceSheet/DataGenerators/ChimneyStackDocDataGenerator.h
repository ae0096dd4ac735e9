/*
 * Fills a compliance sheet page for one chimney stack scaffold by overriding the base class's
 * Prepare steps. The overrides are private, so they are reached through the base class, and they
 * read the scaffold through a typed accessor.
 */
#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"
#include "model/ChimneyStackScaffolding.h"

namespace lorvane {

/// The page of a chimney stack scaffold.
class ChimneyStackDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    explicit ChimneyStackDocDataGenerator(const ChimneyStackScaffolding& scaffold) : ScaffoldDocDataGenerator(scaffold)
    {}

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;

    // The cast holds because the constructor accepts nothing but a ChimneyStackScaffolding.
    const ChimneyStackScaffolding& scaffold() const { return static_cast<const ChimneyStackScaffolding&>(_scaffold); }
    /// In kN.
    double legLoad() const;
    QString GetNumberOfLifts() const;
    QString GetTieLocation() const;
};

} // namespace lorvane
