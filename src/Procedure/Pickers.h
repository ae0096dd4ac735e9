#pragma once

#include "model/Enum/Enumerations.h"
#include "platform/Picture.h"

#include <map>
#include <optional>

/// The picture of each answer. One that depends on the scaffold type exists for the two tied types only.
namespace lorvane::TiedFacadeScaffoldWorkFlow {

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
