#pragma once

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

namespace lorvane {

/// What the design of an add-on or a tower must share with the main design.
struct AddOnQuery
{
    double bayLimit; ///< In metres.
    TiePattern tiePattern;
    TieType tieType;
};

/// The fixed preferences that turn the tables' many designs into the short list that a user sees.
namespace VelkDesignFinder {

/// The first pass: the longest bay of each kind of design, with its tie duty and leg load.
DesignList findDesigns(const TiedFacadeScaffold& scaffold, bool doubleStandards);

/// The longest bay within the query's limit that reaches the scaffold, or null. A tower may take the other pattern.
DesignPtr findDesignWithAttachAndAddOnScaffold(const TiedFacadeScaffold& scaffold, SafeHeightLookupType table,
                                               const AddOnQuery& query, bool doubleStandards);

/// The final list, without the designs that are more work than another for no longer a bay. It runs from least work to
/// most: unbraced before braced, pattern A before D, ties to the inner face before ties to the outer.
DesignList FilterLedBraceAfterAddonCalc(const DesignList& designs);

} // namespace VelkDesignFinder

} // namespace lorvane
