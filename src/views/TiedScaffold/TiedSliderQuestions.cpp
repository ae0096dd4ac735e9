/*
 * Builds the slider questions for the scaffold's height and for the lifts that a bridge supports.
 * Each is a SliderQuestion value whose picture and store functions are called later, so they
 * capture what they need from the record. Both bridge questions share liftsSupported and differ in
 * their add-on key, title and picture function.
 */
#include "views/TiedScaffold/TiedSliderQuestions.h"

#include "Procedure/Options.h"
#include "views/sliders/SliderScales.h"

namespace lorvane::Questions {

namespace {

using namespace TiedFacadeScaffoldWorkFlow;

/// In metres. Every greater height shares this picture.
constexpr int HighestPicture = 18;

// The key and the picture function must be for the same bridge. The data must hold a tied
// scaffold, whose height and lift height give the stops.
SliderQuestion liftsSupported(const ViewData& data, ScaffoldAddOnType key, const QString& title,
                              std::optional<Picture> (*picture)(int lifts, int insideBoards))
{
    const auto record = dataAs<TiedFacadeScaffold>(data);
    const SliderStops stops = SliderScales::noOfLifts(record->height, record->liftHeight);

    auto* bridge = record->addOn<Bridge>(key);
    // A bridge still at the default is brought down to the last stop, so that the slider starts on
    // a value it offers. If the last stop is 2 and the default is greater, 2 is written. This
    // happens as the question is built, before the user moves anything. Any other number is left
    // as it is.
    if (bridge && bridge->maxNoOfLiftSupported == Bridge::DefaultLiftsSupported)
        bridge->maxNoOfLiftSupported = std::min(Bridge::DefaultLiftsSupported, stops.back().value.toInt());

    return {
        .title = title,
        .name = "The bridge supports",
        .stops = stops,
        .start = bridge ? bridge->maxNoOfLiftSupported.get() : 1,
        .pictureSize = SliderSizing::bridgePicture,
        .picture = [=](const QVariant& lifts) { return picture(lifts.toInt(), insideBoards(record->boards)); },
        .store =
            [bridge](const QVariant& lifts) {
                // Without a bridge of this kind the slider starts at 1 and its answer is dropped.
                if (bridge)
                    bridge->maxNoOfLiftSupported = lifts.toInt();
            },
    };
}

} // namespace

// Pictures are looked up by whole metres: a height of 25 gives min(25, 18), so the picture for 18.
SliderQuestion ScaffoldHeightView(const ViewData& data)
{
    const auto tied = dataAs<TiedFacadeScaffold>(data);
    // Without a tied scaffold, a fresh record supplies the starting height and the type for the
    // pictures. The store function shares ownership, so the record outlives this call.
    const auto record = tied ? tied : std::make_shared<IndependentScaffold>();
    const auto pictures = GetScaffoldHeightImages(record->scaffoldType);
    return {
        .title = "Enter the scaffold height",
        .name = "Height to the top lift",
        .stops = SliderScales::Heights(),
        .start = record->height.get(),
        .pictureSize = SliderSizing::scaffoldHeightPicture,
        .picture = [pictures](const QVariant& height) { return pictures.at(std::min(height.toInt(), HighestPicture)); },
        .store = [record](const QVariant& height) { record->height = height.toDouble(); },
    };
}

SliderQuestion AddonNoOfLiftSupportedForTwoBayBridge(const ViewData& data)
{
    return liftsSupported(data, ScaffoldAddOnType::TwoBayBridge, "Lifts supported by the two bay bridge",
                          GetSupportedLiftForTwoBayBridge);
}

SliderQuestion AddonNoOfListSupportedForThreeBayBridge(const ViewData& data)
{
    return liftsSupported(data, ScaffoldAddOnType::ThreeBayBridge, "Lifts supported by the three bay bridge",
                          GetSupportedLiftForThreeBayBridge);
}

} // namespace lorvane::Questions
