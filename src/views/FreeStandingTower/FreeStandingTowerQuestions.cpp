/*
 * Asks for a free-standing tower's location, working load and height. The first two are tiles that
 * move on with a copy of the record. The height is a slider whose stops come from those two
 * answers, so it has to be asked after them.
 */
#include "views/FreeStandingTower/FreeStandingTowerQuestions.h"

#include "Images/QuestionPictures.h"
#include "model/FreeStandingTower.h"
#include "views/sliders/SliderScales.h"

#include <cmath>

namespace lorvane::Questions {

namespace {

/// Shows every 2 m lift that is begun, up to five.
Picture towerPicture(const QVariant& height)
{
    // A height of 4.5 m gives 2.25, rounded up to 3 lifts, while 4.0 m gives exactly 2. A height
    // of 12 m would give 6 and is held at 5.
    return QuestionPictures::freeStandingTower(std::min(static_cast<int>(std::ceil(height.toDouble() / 2)), 5));
}

} // namespace

TileQuestion FreeStandingTowerLocationView(const ViewData& /*data*/)
{
    return {
        "Select the tower location",
        optionsOf<Location>(
            QuestionPictures::freeStandingTowerLocation,
            {
                {Location::Internal, "Indoors",
                 "Inside an enclosed building, shielded from the wind. An open structure counts as outdoors."},
                {Location::External, "Outdoors",
                 "Anywhere the wind can reach. It must be dismantled, weighted or anchored if winds over 40 mph are "
                 "forecast."},
            }),
        writesTo<Location>(&FreeStandingTower::location, &Screen::moveOnWithCopy),
    };
}

TileQuestion FreeStandingTowerWorkingLoadView(const ViewData& /*data*/)
{
    using enum ScaffoldUsage;
    // bind_front fixes the first argument of workingLoad, which leaves a function of the usage
    // alone.
    return {
        "Select the working load",
        optionsOf<ScaffoldUsage>(
            std::bind_front(QuestionPictures::workingLoad, ScaffoldType::TiedTower),
            {
                {VeryLightDuty, "Very light duty",
                 "Up to 0.75 kN/m², on a base up to 2.7 m. For inspection, painting and light cleaning."},
                {LightDuty, "Light duty",
                 "Up to 1.5 kN/m², on a base up to 2.1 m. For plastering, glazing and pointing."},
                {HeavyDuty, "Heavy duty",
                 "Up to 2.0 kN/m², on a base up to 1.8 m. For building work with materials on the platform."},
            }),
        writesTo<ScaffoldUsage>(&FreeStandingTower::workingLoad, &Screen::moveOnWithCopy),
    };
}

SliderQuestion FreeStandingTowerHeightView(const ViewData& data)
{
    // The data must hold a FreeStandingTower, since the pointer is followed at once for the stops
    // and the start value.
    const auto tower = dataAs<FreeStandingTower>(data);
    // The store action captures the shared pointer by value, so the tower lives as long as the
    // question, and the height lands in the object that moveOn passes on.
    return {
        .title = "Select the tower height",
        .name = "Height to the top lift",
        .stops = SliderScales::towerHeights(tower->location, tower->workingLoad),
        .start = tower->height.get(),
        .renderer = goingToTappedLabels(VSliderItemRenderer2),
        .pictureSize = SliderSizing::towerHeightPicture,
        .picture = towerPicture,
        .store = [tower](const QVariant& height) { tower->height = height.toDouble(); },
        .moveOn = &Screen::moveOn,
    };
}

} // namespace lorvane::Questions
