/*
 * Turns an answer, and where it matters the scaffold type, into a picture fetched from
 * QuestionPictures. Pictures that vary with the scaffold type first pass a test for the two tied
 * types, and other types get an empty optional or an empty map. Both bridge lookups share one
 * helper that checks the number of lifts before it fetches a picture. Nothing is stored here, so
 * the functions can be called in any order.
 */
#include "Procedure/Pickers.h"

#include "Images/QuestionPictures.h"
#include "model/MainScaffoldAddOn.h"

#include <algorithm>

namespace lorvane {

namespace {

bool isTied(ScaffoldType type)
{
    return type == ScaffoldType::Independent || type == ScaffoldType::TiedTower;
}

// `picture` is called only for a tied type, so a drawing function passed in here never sees
// another type.
template<typename Answer>
std::optional<Picture> ifTied(Picture (*picture)(ScaffoldType, Answer), ScaffoldType type, Answer answer)
{
    return isTied(type) ? std::optional(picture(type, answer)) : std::nullopt;
}

/// The ten-lift pictures stand for taller scaffolds too.
std::optional<Picture> bridgePicture(int bays, int lifts, int insideBoards)
{
    // Up to 10 lifts every number is offered, above that only even ones: 11 and 13 give none, 12
    // and 24 pass, 26 is too many.
    const bool isOffered = lifts >= 1 && (lifts <= 10 || (lifts <= 24 && lifts % 2 == 0));
    if (!isOffered)
        return std::nullopt;
    // Only the drawing is capped; the beams are worked out from the real number. For 14 lifts this
    // is the ten-lift picture with the beams for 14.
    return QuestionPictures::bridge(bays, std::min(lifts, 10), Bridge::beamsFor(lifts, insideBoards));
}

} // namespace

namespace TiedFacadeScaffoldWorkFlow {

std::map<int, Picture> GetScaffoldHeightImages(ScaffoldType type)
{
    std::map<int, Picture> pictures;
    // The tower drawings stop at 16 metres, so for a tied tower the entry keyed 18 holds the 16
    // metre picture.
    const int tallestDrawn = type == ScaffoldType::TiedTower ? 16 : 18;
    for (int metres = 2; isTied(type) && metres <= 18; metres += 2)
        pictures.emplace(metres, QuestionPictures::height(type, std::min(metres, tallestDrawn)));
    return pictures;
}

std::optional<Picture> GetScaffoldLiftHeight(ScaffoldType type, ScaffoldLift lift)
{
    return ifTied(QuestionPictures::liftHeight, type, lift);
}

std::map<ScaffoldBoards, Picture> GetBoardImages(ScaffoldType type)
{
    using enum ScaffoldBoards;
    std::map<ScaffoldBoards, Picture> pictures;
    if (isTied(type)) {
        for (const auto boards : {Three, Four, FourPlusOne, FourPlusTwo, Five, FivePlusOne, FivePlusTwo})
            pictures.emplace(boards, QuestionPictures::boards(type, boards));
    }
    return pictures;
}

std::optional<Picture> GetWorkingLoadImages(ScaffoldType type, ScaffoldUsage usage)
{
    return ifTied(QuestionPictures::workingLoad, type, usage);
}

std::optional<Picture> GetCladdingImages(ScaffoldType type, ScaffoldCladding cladding)
{
    return ifTied(QuestionPictures::cladding, type, cladding);
}

Picture GetFacadePermeabilityImages(ScaffoldType /*type*/, FacadePermeability permeability)
{
    return QuestionPictures::facade(permeability);
}

Picture GetTubeMaterialImage(TubeMaterialType tube)
{
    return QuestionPictures::tubeMaterial(tube);
}

Picture GetTransomImage(ScaffoldType /*type*/, TransomType transom)
{
    return QuestionPictures::transom(transom);
}

std::optional<Picture> GetSupportedLiftForTwoBayBridge(int lifts, int insideBoards)
{
    return bridgePicture(2, lifts, insideBoards);
}

std::optional<Picture> GetSupportedLiftForThreeBayBridge(int lifts, int insideBoards)
{
    return bridgePicture(3, lifts, insideBoards);
}

} // namespace TiedFacadeScaffoldWorkFlow

namespace BirdcageWorkflow {

std::optional<Picture> GetWorkingLoadImages(ScaffoldUsage usage)
{
    // Heavy duty is turned away before the lookup, so `birdcageLoad` is never asked for it.
    return usage == ScaffoldUsage::HeavyDuty ? std::nullopt : std::optional(QuestionPictures::birdcageLoad(usage));
}

Picture GetPerimeterBoardingImage(PerimeterBoardingType boarding)
{
    return QuestionPictures::birdcageBoarding(boarding);
}

Picture GetStablisationMethodImage(StabilisationMethodType method)
{
    return QuestionPictures::birdcageStabilisation(method);
}

} // namespace BirdcageWorkflow

} // namespace lorvane
