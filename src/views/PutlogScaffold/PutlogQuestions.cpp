/*
 * Builds the putlog flow's one tile question, whose answer is tied to PutlogScaffold::workingLoad
 * and then to Screen::moveOn.
 */
#include "views/PutlogScaffold/PutlogQuestions.h"

#include "Images/QuestionPictures.h"
#include "model/PutlogScaffold.h"

namespace lorvane::Questions {

TileQuestion PutlogUsageView(const ViewData& /*data*/)
{
    using enum ScaffoldUsage;
    // Only these two ScaffoldUsage values are offered, so the lighter duties cannot be chosen
    // here.
    return {
        "Select the working load",
        optionsOf<ScaffoldUsage>(
            QuestionPictures::putlog,
            {
                {GeneralPurpose, "General purpose",
                 "Up to 2.0 kN/m², with bays up to 2.0 m. For bricklaying and general building work."},
                {HeavyDuty, "Heavy duty", "Up to 3.0 kN/m², with bays up to 1.8 m. For masonry and heavy blockwork."},
            }),
        writesTo<ScaffoldUsage>(&PutlogScaffold::workingLoad, &Screen::moveOn),
    };
}

} // namespace lorvane::Questions
