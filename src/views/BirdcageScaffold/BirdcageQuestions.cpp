/*
 * Builds the three tile questions for a birdcage. Each returns a title, a list of options and an
 * action that ties the tapped value to one field of BirdcageScaffold and then to Screen::moveOn.
 * The functions share no state; what links them is the record in the screen's data.
 */
#include "views/BirdcageScaffold/BirdcageQuestions.h"

#include "Procedure/Options.h"
#include "model/BirdcageScaffold.h"

namespace lorvane::Questions {

// The data is not read, so the options do not depend on earlier answers. The parameter must stay,
// because the screen table takes these functions as TileQuestion (*)(const ViewData&).
TileQuestion WorkingLoadView(const ViewData& /*data*/)
{
    using enum ScaffoldUsage;
    // The loads and bay lengths are display text only. The tile that reads 1.5 kN/m² carries just
    // LightDuty, so a changed figure alters what the user reads, not the value stored.
    return {
        "Select the working load",
        optionsOf<ScaffoldUsage>(
            BirdcageWorkflow::GetWorkingLoadImages,
            {
                {VeryLightDuty, "Very light duty",
                 "Up to 0.75 kN/m², with bays up to 2.1 m. For inspection, painting and light cleaning."},
                {LightDuty, "Light duty",
                 "Up to 1.5 kN/m², with bays up to 1.9 m. For plastering and fitting services."},
                {GeneralPurpose, "General purpose",
                 "Up to 2.0 kN/m², with bays up to 1.7 m. For building work with materials on the deck."},
            }),
        writesTo<ScaffoldUsage>(&BirdcageScaffold::usage, &Screen::moveOn),
    };
}

TileQuestion PerimeterBoardingView(const ViewData& /*data*/)
{
    using enum PerimeterBoardingType;
    return {
        "Choose the perimeter boarding",
        optionsOf<PerimeterBoardingType>(
            BirdcageWorkflow::GetPerimeterBoardingImage,
            {
                {TopLiftBoarded, "Top lift only", "Only the top lift is boarded. For work on the ceiling."},
                {TopLiftAndPerimeterBoarded, "Top lift and perimeter",
                 "The lower lifts are boarded too in perimeter bays up to 1.2 m wide. For work on the walls as well."},
            }),
        writesTo<PerimeterBoardingType>(&BirdcageScaffold::perimeterBoarding, &Screen::moveOn),
    };
}

TileQuestion StabilisationMethodView(const ViewData& /*data*/)
{
    using enum StabilisationMethodType;
    // The height limits are told here, not checked. By the text, a free-standing base of 3 m by 5
    // m allows 4 × 3 = 12 m, but the tile carries FreeStanding alone.
    return {
        "Choose the stabilisation method",
        optionsOf<StabilisationMethodType>(
            BirdcageWorkflow::GetStablisationMethodImage,
            {
                {Tied, "Tied",
                 "Tied to the building at the top lift with push-pull ties, along its length and across its width."},
                {SecurelyButted, "Securely butted",
                 "Butted against the building at the top lift, at alternate bays, in all directions."},
                {FreeStanding, "Free-standing",
                 "Not tied or butted. No higher than four times the shorter side of its base."},
                {FreeStandingInOneDirection, "Free-standing one way",
                 "Tied or butted in one direction only. No higher than four times its base in the other."},
            }),
        writesTo<StabilisationMethodType>(&BirdcageScaffold::stabilisationMethod, &Screen::moveOn),
    };
}

} // namespace lorvane::Questions
