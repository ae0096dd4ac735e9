#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"
#include "model/FreeStandingTower.h"

namespace lorvane {

/// What the two pages of a free-standing tower share. GenerateDocument throws std::invalid_argument for a working load
/// that such a tower cannot have.
class FreeStandingTowerDocDataGenerator : public ScaffoldDocDataGenerator
{
protected:
    struct Proportions
    {
        /// How many times the least base dimension the height may be.
        int heightToBase;
        QString heightToBaseInWords;
        QString sides;
    };

    explicit FreeStandingTowerDocDataGenerator(const FreeStandingTower& tower) : ScaffoldDocDataGenerator(tower) {}

    void PrepareAddOns() override;

    const FreeStandingTower& scaffold() const { return static_cast<const FreeStandingTower&>(_scaffold); }
    void addResults(const Proportions& proportions);
    /// The first lines of the criteria, one of which is `boarding`.
    Lines openingCriteria(const QString& boarding) const;
};

class InteriorFreeStandingTowerDocDataGenerator final : public FreeStandingTowerDocDataGenerator
{
public:
    explicit InteriorFreeStandingTowerDocDataGenerator(const FreeStandingTower& tower)
        : FreeStandingTowerDocDataGenerator(tower)
    {}

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareCriteria() override;
};

class ExteriorFreeStandingTowerDocDataGenerator final : public FreeStandingTowerDocDataGenerator
{
public:
    explicit ExteriorFreeStandingTowerDocDataGenerator(const FreeStandingTower& tower)
        : FreeStandingTowerDocDataGenerator(tower)
    {}

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareCriteria() override;
};

} // namespace lorvane
