/*
 * Builds tile questions about a tied scaffold, each as a plain TileQuestion value with a title,
 * tiles and an answer function. The view data is read here to choose the tiles, and the answer
 * writes the record later, when a tile is tapped. A tile carries its value in a QVariant, so the
 * type named in optionsOf must also be the one that the answer reads back. An answer that finds no
 * record to write to leaves the screen where it is.
 */
#include "views/TiedScaffold/TiedQuestions.h"

#include "Images/QuestionPictures.h"
#include "Procedure/Options.h"

namespace lorvane::Questions {

using namespace TiedFacadeScaffoldWorkFlow;

namespace {

/// A picker with the scaffold's type filled in.
template<typename Picker>
auto forTypeOf(const ViewData& data, Picker picker)
{
    // Data without a scaffold is taken as the independent type, so a picture can still be chosen.
    // Binding the type as the first argument leaves a picker that takes just the option's value,
    // which is how optionsOf calls it.
    const auto scaffold = dataAs<Scaffold>(data);
    return std::bind_front(picker, scaffold ? scaffold->scaffoldType.get() : ScaffoldType::Independent);
}

// Stands in for writesTo, which reaches a field of the record itself, whereas this value belongs
// to an add-on inside the record.
void stabilisePavementLift(Screen& screen, const QVariant& value)
{
    const auto scaffold = screen.record<TiedFacadeScaffold>();
    // No scaffold and no pavement lift end alike: nothing is written and the screen does not move
    // on.
    if (auto* pavementLift = scaffold ? scaffold->addOn<AddOnPavementLift>() : nullptr) {
        pavementLift->stablilisationType = value.value<PavementLiftStabilisation>();
        screen.moveOnWithCopy();
    }
}

} // namespace

// The tiles appear in the order of the list. For the first one, optionsOf calls the bound picker
// with UpTo2mLift, which becomes GetScaffoldLiftHeight(type, UpTo2mLift).
TileQuestion ScaffoldLiftHeightView(const ViewData& data)
{
    using enum ScaffoldLift;
    return {
        "Select the lift height",
        optionsOf<ScaffoldLift>(forTypeOf(data, GetScaffoldLiftHeight),
                                {
                                    {UpTo2mLift, "Lifts up to 2.0 m", "The usual lift height, for most trades."},
                                    {UpTo3mLift, "Lifts up to 3.0 m",
                                     "Taller lifts that match the floors of the building. Every lift is tied."},
                                }),
        writesTo<ScaffoldLift>(&TiedFacadeScaffold::liftHeight, &Screen::moveOnWithCopy),
    };
}

// The load limits stand only in the descriptions. What a tap stores is the enumerator, so a change
// of wording here does not change the stored value.
TileQuestion UsageView(const ViewData& data)
{
    using enum ScaffoldUsage;
    return {
        "Select the working load",
        optionsOf<ScaffoldUsage>(
            forTypeOf(data, GetWorkingLoadImages),
            {
                {VeryLightDuty, "Very light duty", "Up to 0.75 kN/m². For inspection, painting and light cleaning."},
                {LightDuty, "Light duty", "Up to 1.5 kN/m². For plastering, glazing and pointing."},
                {GeneralPurpose, "General purpose",
                 "Up to 2.0 kN/m². For bricklaying, rendering and general building work."},
                {HeavyDuty, "Heavy duty", "Up to 3.0 kN/m². For masonry, blockwork and heavy cladding."},
            }),
        writesTo<ScaffoldUsage>(&TiedFacadeScaffold::usage, &Screen::moveOnWithCopy),
    };
}

// A tap on the second tile, for example, hands Prefabricated to the answer, which reads it as a
// TransomType, sets transomType and then calls moveOnWithCopy.
TileQuestion TransomView(const ViewData& data)
{
    using enum TransomType;
    return {
        "Select the transom type",
        optionsOf<TransomType>(
            forTypeOf(data, GetTransomImage),
            {
                {TubeAndfitting, "Tube and fitting", "The transoms are plain tubes, fixed with couplers."},
                {Prefabricated, "Prefabricated units",
                 "Velk compliant structural transom units, wherever a ledger meets a standard."},
            }),
        writesTo<TransomType>(&TiedFacadeScaffold::transomType, &Screen::moveOnWithCopy),
    };
}

// The tiles come ready made from GetCladdingView, texts included. Their values must be of type
// ScaffoldCladding, or the answer would read back a default value.
TileQuestion CladdingView(const ViewData& data)
{
    return {
        "Select the scaffold cladding",
        GetCladdingView(data),
        writesTo<ScaffoldCladding>(&TiedFacadeScaffold::cladding, &Screen::moveOnWithCopy),
    };
}

TileQuestion FacadePermeabilityView(const ViewData& data)
{
    using enum FacadePermeability;
    return {
        "Select the façade permeability",
        optionsOf<FacadePermeability>(
            forTypeOf(data, GetFacadePermeabilityImages),
            {
                {Impermeable, "Impermeable façade",
                 "The wall has no significant openings for as long as the scaffold stands."},
                {Permeable, "Permeable façade",
                 "The wind can blow through significant openings, such as an open frame or missing windows."},
            }),
        writesTo<FacadePermeability>(&TiedFacadeScaffold::permeability, &Screen::moveOnWithCopy),
    };
}

// The pictures depend on the option alone, so the picker is passed without a scaffold type and the
// data goes unused.
TileQuestion AddOnPavementLiftStabilisationView(const ViewData& /*data*/)
{
    using enum PavementLiftStabilisation;
    return {
        "Pavement lift stabilisation",
        optionsOf<PavementLiftStabilisation>(
            QuestionPictures::pavementLift,
            {
                {PlanBracingAtPavLift, "Plan bracing",
                 "The pavement lift is plan braced at every bay. For when you cannot tie low down."},
                {TiedPavLift, "Tied at the pavement lift",
                 "The pavement lift is tied at alternate (ledger-braced) standards."},
                {TiesSecondLiftOfRedHeight, "Tied at the second lift",
                 "The second lift is tied at alternate standards, no more than 4.0 m from the ground."},
            }),
        stabilisePavementLift,
    };
}

} // namespace lorvane::Questions
