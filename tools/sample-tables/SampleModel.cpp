#include "SampleModel.h"

#include "model/GlobalMethod.h"

#include <cmath>

// Lengths are in metres and forces in kN. The tube and its buckling curve are real; every other factor is chosen only
// to give tables of a plausible shape.

namespace lorvane {

namespace {

constexpr double LoadFactor = 1.5;
constexpr double PlatformWidth = 1.115;
constexpr double UntiedTopLift = 1.07; // Lengthens the effective length.

// Tube of 48.3 × 4 mm and 235 N/mm², with a material factor of 1.1.
constexpr double SquashLoad = 119;
constexpr double MomentResistance = 1.68;
constexpr double EulerLength = 1.474; // At which the Euler load equals the squash load.

/// By buckling curve c of EN 1993-1-1.
double bucklingResistance(double effectiveLength)
{
    const double slenderness = effectiveLength / EulerLength;
    const double phi = 0.5 * (1 + 0.49 * (slenderness - 0.2) + slenderness * slenderness);
    return SquashLoad / (phi + std::sqrt(phi * phi - slenderness * slenderness));
}

/// How far a standard runs between points that are held.
double unheldLength(const SamplePage& page, const SampleRow& row)
{
    const bool patternA = row.pattern == TiePattern::TieA;
    if (page.lift == ScaffoldLift::UpTo2mLift)
        return patternA ? 2.45 : 2.2;
    return patternA ? 2.85 : 2.75;
}

double frameFactor(const SamplePage& page)
{
    if (page.carries == IndependentAddonType::LoadingBay || page.carries == IndependentAddonType::LadderAccess)
        return 0.85;
    // The search takes a sheeted scaffold as tube and fitting, and later re-reads it by its own transoms.
    if (page.cladding == ScaffoldCladding::Sheeting)
        return 1;
    switch (page.frame) {
    case Frame::BracedUnits: return 0.96;
    case Frame::UnbracedUnits: return 1.06;
    default: return 1;
    }
}

double tieFactor(TieType tie)
{
    switch (tie) {
    case TieType::TiesToRearOnly: return 1.08;
    case TieType::VTie: return 1.04;
    case TieType::ThroughTie: return 1;
    default: return 0.96;
    }
}

/// What an add-on or a tower puts on a standard, per metre of bay.
double addOnLoad(IndependentAddonType kind)
{
    switch (kind) {
    case IndependentAddonType::HopupBracket: return 0.5;
    case IndependentAddonType::CantileverPlatform: return 0.8;
    case IndependentAddonType::CantileverFan: return 1.4;
    case IndependentAddonType::LadderAccess: return 3.5;
    case IndependentAddonType::LoadingBay: return 5;
    default: return 0;
    }
}

double legLoad(const SamplePage& page, const SampleRow& row, double height)
{
    const double perLift = 0.3 + row.bayLength * (0.33 + 0.04 * row.insideBoards);
    const double working = workingLoadOf(GetScaffoldUsage(row.loadClass).value()) * PlatformWidth / 2;
    const double inside = 0.75 * 0.225 * row.insideBoards;
    return perLift * height / metres(page.lift) + row.bayLength * (1.5 * (working + inside) + addOnLoad(page.carries));
}

/// The share of the scaffold's face that the wind pushes on.
double solidity(const SamplePage& page)
{
    const double facade = page.facade == FacadePermeability::Permeable ? 1 : 0.25;
    switch (page.cladding) {
    case ScaffoldCladding::Sheeting: return 1.3 * facade;
    case ScaffoldCladding::DebrisNetting: return 0.65 * facade;
    case ScaffoldCladding::BrickGuards: return 0.24 * facade;
    default: return 0.19 * facade;
    }
}

double windMoment(const SamplePage& page, const SampleRow& row, double height)
{
    const double pressure =
        0.00042 * row.windFactor * row.windFactor * GlobalMethod::GetExposureFactor(height, WindSiteSurroundings::Sea);
    return pressure * solidity(page) * row.bayLength * std::pow(unheldLength(page, row), 2) / 16;
}

int greatestHeight(const SamplePage& page, const SampleRow& row, double topLiftFactor)
{
    const double resistance =
        bucklingResistance(unheldLength(page, row) * frameFactor(page) * tieFactor(page.tie) * topLiftFactor);
    const auto stands = [&](double height) {
        return LoadFactor * (legLoad(page, row, height) / resistance + windMoment(page, row, height) / MomentResistance)
               <= 1;
    };

    int standing = 0;
    int failing = static_cast<int>(GlobalMethod::MaximumHeight) + 1;
    while (failing - standing > 1) {
        const int middle = (standing + failing) / 2;
        (stands(middle) ? standing : failing) = middle;
    }
    return standing;
}

} // namespace

SampleHeights sampleHeights(const SamplePage& page, const SampleRow& row)
{
    // With ties at every lift, or with cladding, there is no choice about the top lift.
    const bool mayStandUntied =
        row.pattern == TiePattern::TieA && page.lift == ScaffoldLift::UpTo2mLift && !isClad(page.cladding);
    return {.tied = greatestHeight(page, row, 1),
            .untied = mayStandUntied ? greatestHeight(page, row, UntiedTopLift) : 0};
}

} // namespace lorvane
