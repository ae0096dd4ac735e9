#pragma once

#include "complianceSheet/DataGenerators/ScaffoldDocDataGenerator.h"

namespace lorvane {

/// The page of a bridge over an opening in a tied independent scaffold. It reads the design worked out for the bridge.
class BridgeDocDataGenerator : public ScaffoldDocDataGenerator
{
public:
    /// What differs with the width of the opening.
    struct Opening;

protected:
    BridgeDocDataGenerator(const Opening& opening, const IndependentScaffold& scaffold, const Bridge& bridge,
        const VelkDesignResult& design);

private:
    void PrepareTitle() override;
    void PrepareImage() override;
    void PrepareResultPane() override;
    void PrepareLocation() override;
    void PrepareAddOns() override;
    void PrepareSignature() override;

    const IndependentScaffold& scaffold() const { return static_cast<const IndependentScaffold&>(_scaffold); }
    bool hasTwoInsideBoards() const { return insideBoards(scaffold().boards) == 2; }
    /// How many lifts have beams: 1 to 3.
    int beamCount() const;
    /// In kN. The page's limits are judged on the figure that it prints.
    double printedLegLoad() const;
    bool mustDoubleAdjacentStandards() const;
    bool hasDoubleStandards() const { return mustDoubleAdjacentStandards() || design().hasDoubleStandards(); }
    QString getBeamRequirement() const;
    Table beamProperties() const;

    const Opening& _opening;
    int _liftsSupported;
};

class TwoBayBridgeDocDataGenerator final : public BridgeDocDataGenerator
{
public:
    TwoBayBridgeDocDataGenerator(
        const IndependentScaffold& scaffold, const AddOnTwoBayBridge& bridge, const VelkDesignResult& design);
};

class ThreeBayBridgeDocDataGenerator final : public BridgeDocDataGenerator
{
public:
    ThreeBayBridgeDocDataGenerator(
        const IndependentScaffold& scaffold, const AddOnThreeBayBridge& bridge, const VelkDesignResult& design);
};

} // namespace lorvane
