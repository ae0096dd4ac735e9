/*
 * Builds the one tile question of the chimney flow. Its three tiles carry ChimneyLocationType
 * values, and the tapped one is tied to ChimneyStackScaffolding::location and then to
 * Screen::moveOn.
 */
#include "views/ChimneyStackScaffold/ChimneyQuestions.h"

#include "Images/QuestionPictures.h"
#include "model/ChimneyStackScaffolding.h"

namespace lorvane::Questions {

TileQuestion ChimneyLocationView(const ViewData& /*data*/)
{
    using enum ChimneyLocationType;
    // The lift limits are text only: the ridge tile carries RidgeChimney, not the number one.
    return {
        "Select the chimney location",
        optionsOf<ChimneyLocationType>(
            QuestionPictures::chimney,
            {
                {RidgeChimney, "At the ridge", "The chimney stands on the ridge. The roof carries one lift at most."},
                {EavesChimney, "At the eaves", "The chimney stands low on the roof slope. Two lifts may be used."},
                {GableEnd, "At a gable end",
                 "The chimney tops the gable wall, and the access scaffold is tied to that wall."},
            }),
        writesTo<ChimneyLocationType>(&ChimneyStackScaffolding::location, &Screen::moveOn),
    };
}

} // namespace lorvane::Questions
