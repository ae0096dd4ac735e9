/*
 * Builds the page of one putlog scaffold by overriding six of the base class's hooks, while the
 * sign-off hook stays the base's.
 */
#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"
#include "model/PutlogScaffold.h"

namespace lorvane {

/// The page of a putlog scaffold.
class PutlogDocDataGenerator final : public ScaffoldDocDataGenerator
{
public:
    // No design is passed on, so the hooks here must not call `design()`.
    explicit PutlogDocDataGenerator(const PutlogScaffold& scaffold) : ScaffoldDocDataGenerator(scaffold) {}

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;

    // The cast holds because the constructor accepts nothing but a `PutlogScaffold`.
    const PutlogScaffold& scaffold() const { return static_cast<const PutlogScaffold&>(_scaffold); }
};

} // namespace lorvane
