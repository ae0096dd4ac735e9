/*
 * Declares the page of a tied independent scaffold and, at the same time, the base for the page of
 * a tied tower. The hooks are protected virtual overrides that a derived page can replace one by
 * one, while the protected helpers supply the parts both pages have in common. Everything here
 * reads the record and the design that the base class holds and adds no state of its own.
 */
#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The main page of a tied independent scaffold.
class TiedIndependentDocDataGenerator : public ScaffoldDocDataGenerator
{
public:
    // Takes the design first, whereas the base constructor takes the scaffold first.
    TiedIndependentDocDataGenerator(const VelkDesignResult& design, const TiedFacadeScaffold& scaffold);

protected:
    // Ends in a colon and a space because the names of the features are appended to it; the tower
    // page puts it on a line of its own above them.
    static constexpr auto PermittedFeatures =
        "The following features are permitted in accordance with a Velk compliance sheet: ";
    // Stands in for the ledger bracing criterion when `isLedgerBraced()` is false, which implies
    // that transom units are used.
    static constexpr auto LedgerBracingOmitted =
        "Ledger bracing may be omitted from this scaffold erected with prefabricated structural transom units to the "
        "maximum safe height specified";

    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareCriteria() override;

    // The cast holds because the constructor accepts nothing but a `TiedFacadeScaffold`. It hides
    // nothing in the base, which has no accessor of this name.
    const TiedFacadeScaffold& scaffold() const { return static_cast<const TiedFacadeScaffold&>(_scaffold); }
    bool hasTransomUnits() const { return scaffold().transomType == TransomType::Prefabricated; }
    // Transom units are what allow bracing to be left out, and even then the design can require
    // it. Without units the answer is true whatever the design says.
    bool isLedgerBraced() const { return !hasTransomUnits() || design().isLedgerBracingRequired; }

    // The parts that the page of a tied tower shares.

    /// `structure` is "independent" or "tower".
    QString description(const QString& structure) const;
    void addDesignHeight();
    /// `loadedLifts` opens the first line.
    void addMaximumLoading(const QString& loadedLifts);
    Lines firstCriteriaColumn() const;
    Lines secondCriteriaColumn(
        const QString& facadeBracing, const QString& ledgerBracing, const QString& edgeProtection) const;
    /// In m², without the unit.
    QString getTieFrequency() const;

private:
    QString getLiftHeight() const;
    QString getDescriptionCladding() const;
    QString getDescriptionMaterials() const;
    Lines GetDesignWarnings() const;
    QString getInsideBoardLoading() const;
    QString getAddOnLoadWarning() const;
    QString getRakers() const;
    QString getTieHorizontalSpacing() const;
    QString getTopLiftTies() const;
    QStringList getAddOns() const;
    QString getTransomType() const;
    QString getCladding() const;
    QString getFacadePermeability() const;
    QString getTieTubeConnections() const;
    QString getStructuralTransoms() const;
};

} // namespace lorvane
