/*
 * Builds the questions about the site's surroundings, topography and season for the offline wind
 * map. Their answers gather in the scaffold's wind record, and the season's answer also calculates
 * the wind factor, so the other answers must be in place by then. Each has its own answer
 * function, because writesTo reaches only fields of the screen's record and does nothing beyond
 * writing and moving on.
 */
#include "views/WindMap/WindQuestions.h"

#include "Images/WindPictures.h"
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "model/TiedFacadeScaffold.h"

namespace lorvane::Questions {

namespace {

/// Null unless the screen holds a tied scaffold whose wind record is of the offline kind.
OffLineWindMap* offlineWindOf(const Screen& screen)
{
    const auto scaffold = screen.record<TiedFacadeScaffold>();
    // The first get reads the field and the second the shared pointer in it. A cast from null
    // gives null, so an unset wind record needs no check of its own. The scaffold keeps ownership,
    // so the result is for immediate use.
    return scaffold ? dynamic_cast<OffLineWindMap*>(scaffold->windFactor.get().get()) : nullptr;
}

void startWindStep(Screen& screen, const QVariant& surroundings)
{
    // The workflow's SetData stores this answer, and it is told which screen asks. It must run
    // before the move, so that the next screen's copy is taken from the changed data.
    TiedFacadeScaffoldWorkFlow::SetData(screen.type(), screen.viewData(), surroundings.value<WindSiteSurroundings>());
    screen.moveOnWithCopy();
}

void writeTopography(Screen& screen, const QVariant& topography)
{
    // Without an offline wind record the topography is not stored, but the screen still moves on.
    if (OffLineWindMap* wind = offlineWindOf(screen))
        wind->topography = topography.value<WindTopography>();
    screen.moveOnWithCopy();
}

void finishWindStep(Screen& screen, const QVariant& season)
{
    const auto scaffold = screen.record<TiedFacadeScaffold>();
    // Without a tied scaffold there is no height to calculate with, so the tap has no effect and
    // the screen stays.
    if (!scaffold)
        return;

    if (OffLineWindMap* wind = offlineWindOf(screen)) {
        // The season goes in first, so that the calculation finds it in the record. The height is
        // passed along because it belongs to the scaffold.
        wind->season = season.value<Season>();
        wind->CalculateWindFactor(scaffold->height);
    }
    // This also runs for a wind record of another kind, which keeps the season and factor it has.
    screen.moveOnWithCopy();
}

} // namespace

// The data goes unused, since the pictures depend only on the option. The enumerator is what a tap
// passes on, and the heights and distances are guidance in the text.
TileQuestion WindMapSurroundingsView(const ViewData& /*data*/)
{
    using enum WindSiteSurroundings;
    return {
        "Specify the surroundings",
        optionsOf<WindSiteSurroundings>(
            WindPictures::surroundings,
            {
                {Sea, "By the sea", "On or near the coast, or beside a large stretch of open water."},
                {Country, "Open country",
                 "Fields, moors or the edge of a town, with little shelter on one side or more."},
                {Woodland, "Town or woodland",
                 "Sheltered all round by houses or trees at least 8 m high, no more than 30 m away."},
                {City, "City", "Closely surrounded on all sides by buildings at least 15 m high."},
            }),
        startWindStep,
    };
}

// WindPictures::topography is called once for each option as the question is built, so it must
// have a picture for all five.
TileQuestion WindMapTopographyView(const ViewData& /*data*/)
{
    using enum WindTopography;
    return {
        "Select the site topography",
        optionsOf<WindTopography>(
            WindPictures::topography,
            {
                {Flat, "Flat", "Level or nearly level ground, away from the top of any hill or cliff."},
                {ModerateHill, "Moderate hill", "On the upper slopes or the top of a gentle hill or ridge."},
                {SteepHill, "Steep hill",
                 "On the upper slopes or the top of a steep hill or ridge. If in doubt, take steep."},
                {ModerateCliff, "Moderate cliff", "Near the edge of high ground that falls away gently."},
                {SteepCliff, "Steep cliff", "Near the edge of a cliff or a steep escarpment. If in doubt, take steep."},
            }),
        writeTopography,
    };
}

// The second tile is stored as Winter though its title says any season, so code that reads the
// record must take Winter to cover the whole year.
TileQuestion WindMapSeasonView(const ViewData& /*data*/)
{
    return {
        "Select the season",
        optionsOf<Season>(WindPictures::season,
                          {
                              {Season::Summer, "Spring or summer only",
                               "The scaffold goes up in spring or summer and comes down before autumn."},
                              {Season::Winter, "Any season",
                               "The scaffold may stand in autumn or winter. Choose this if the job could overrun."},
                          }),
        finishWindStep,
    };
}

} // namespace lorvane::Questions
