#pragma once

#include "Procedure/ViewData.h"
#include "components/OptionItem.h"
#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"

#include <map>

/// The option lists that depend on earlier answers, and the pictures of answers.
namespace lorvane::TiedFacadeScaffoldWorkFlow {

/// Items hold a ScaffoldCladding. Empty unless the data is a tied scaffold.
OptionList GetCladdingView(const ViewData& data);
/// Items hold a ScaffoldAddOnType, highlighted if chosen. Bridges and the cantilevered platform exclude each other.
OptionList GetUpdatedScaffoldAddOnOptions(const MainScaffoldAddOns& chosen, ScaffoldType type);
/// Items hold a DesignPtr of the result set. Empty unless the data is a result set.
OptionList GetDesignResultOptions(const ViewData& data);
/// Items hold a tie duty in kN: the chosen design's own, then each lower class down to standard duty.
OptionList GetTieFrequency(const ViewData& data);
QString GetTieFrequencyTitle(double tieDuty);
/// Gives the design ties of this duty in kN, and more of them in proportion.
void UpdateTieDutyAndFrequency(double tieDuty, VelkDesignResult* design);

// A picture that depends on the scaffold type exists for the two tied types only.

/// Keyed by the height in metres: 2, 4, … 18.
std::map<int, Picture> GetScaffoldHeightImages(ScaffoldType type);
std::optional<Picture> GetScaffoldLiftHeight(ScaffoldType type, ScaffoldLift lift);
std::map<ScaffoldBoards, Picture> GetBoardImages(ScaffoldType type);
std::optional<Picture> GetWorkingLoadImages(ScaffoldType type, ScaffoldUsage usage);
std::optional<Picture> GetCladdingImages(ScaffoldType type, ScaffoldCladding cladding);
Picture GetFacadePermeabilityImages(ScaffoldType type, FacadePermeability permeability);
Picture GetTubeMaterialImage(TubeMaterialType tube);
Picture GetTransomImage(ScaffoldType type, TransomType transom);
/// None for a number of lifts that the bridge screens do not offer.
std::optional<Picture> GetSupportedLiftForTwoBayBridge(int lifts, int insideBoards);
std::optional<Picture> GetSupportedLiftForThreeBayBridge(int lifts, int insideBoards);

} // namespace lorvane::TiedFacadeScaffoldWorkFlow

namespace lorvane::BirdcageWorkflow {

std::optional<Picture> GetWorkingLoadImages(ScaffoldUsage usage);
Picture GetPerimeterBoardingImage(PerimeterBoardingType boarding);
Picture GetStablisationMethodImage(StabilisationMethodType method);

} // namespace lorvane::BirdcageWorkflow
