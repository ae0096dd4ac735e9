#pragma once

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

#include <vector>

namespace lorvane {

/// One look-up to try in the table of an add-on or a tower.
struct AddOnCandidate
{
    TiePattern tiePattern;
    double bayLength;
    TieType tieType;
};

/// The table work of the design search, and the figures that it attaches to a design.
/// The tables give no design above a wind factor of 40, nor to a scaffold that has no wind record.
namespace VelkChecker {

/// Every table design that reaches the scaffold, by tie type, table, pattern and bay.
DesignList PerformCheck(const TiedFacadeScaffold& scaffold, bool doubleStandards);
/// The first candidate that reaches the scaffold, or null.
DesignPtr PerformAddOnCheck(const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                            const std::vector<AddOnCandidate>& candidates, bool doubleStandards);

/// Whether the design's present `safeHeight`, with its double standards if it has them, covers the scaffold's height.
bool reaches(const VelkDesignResult& design, const TiedFacadeScaffold& scaffold);

/// Lowers the design's safe height to what the kind's table gives it. It may then no longer reach the scaffold.
void UpdateSafeHeightInDesignResult(VelkDesignResult& design, const TiedFacadeScaffold& scaffold,
                                    IndependentAddonType kind);

/// Tie duty, tie frequency and leg load of each design, for the scaffold alone.
void CalculateAll(const TiedFacadeScaffold& scaffold, const DesignList& designs);
void CalculateTieDutyandFrequency(const TiedFacadeScaffold& scaffold, VelkDesignResult& design,
                                  IndependentAddonType kind);
/// For a bridge, the scaffold must carry that bridge and the design must hold the main design's leg load.
void CalculateLegLoad(const TiedFacadeScaffold& scaffold, VelkDesignResult& design, IndependentAddonType kind);

} // namespace VelkChecker

} // namespace lorvane
