#pragma once

#include "Images/kit/Scene.h"
#include "model/Enum/Enumerations.h"

#include <map>
#include <optional>

namespace lorvane::kit {

/// Two rows of standards along x: a tied independent scaffold, or a tower if it is short. Sizes are in metres.
/// Frames (pairs of standards) count from 0 at the left; lift 0 is the ground.
struct FacadeScaffold
{
    /// Bays that are left out from the ground up to a lift, for a bridge.
    struct Gap
    {
        int firstBay = 0;
        int bays = 0;
        int upToLift = 1;
    };

    enum class Row { Inner, Outer };

    struct Colouring
    {

        QColor braces = Paint::brace;
        QColor boards = Paint::timber;
        /// For the boards and toe boards of single lifts.
        std::map<int, QColor> platforms;
        QColor wall = Paint::wall;
    };

    /// Four bays with this many lifts, of which the top two are boarded.
    static FacadeScaffold independent(int lifts = 3, ScaffoldLift lift = ScaffoldLift::UpTo2mLift);
    /// The same, one bay long.
    static FacadeScaffold tower(int lifts = 3, ScaffoldLift lift = ScaffoldLift::UpTo2mLift);

    double length() const { return bays * bayLength; }
    /// From the inner standards to the outer ones.
    double width() const;
    /// The height of a lift's ledgers.
    double level(int lift) const;
    /// The height of the top of the standards.
    double top() const;
    /// The y of the building's face.
    double wallFace() const;
    /// Where a standard passes a lift.
    Point inner(double frame, int lift) const { return origin + Point{frame * bayLength, 0, level(lift)}; }
    Point outer(double frame, int lift) const { return inner(frame, lift) + Out * width(); }
    /// A place on a lift's boards, half way across them.
    Point onBoards(double frame, int lift) const;
    /// The lift that a frame stands on: the ground, unless it is over the gap.
    int lowestLiftOf(int frame) const;
    bool isBoarded(int lift) const { return lift >= lowestBoardedLift || (lift == 1 && pavementLiftHeight); }

    void build(Scene& scene) const;
    // Bracing from the bottom up to a lift, for where more is wanted than `build` gives.
    void braceLedgers(Scene& scene, int frame, int toLift) const;
    void braceFace(Scene& scene, int bay, int toLift, Row row = Row::Outer) const;
    /// The wall behind the scaffold and the ground under it, which reach `beside` past its ends and `before` past its
    /// outer face.
    void buildSite(Scene& scene, FacadePermeability facade = FacadePermeability::Impermeable, double beside = 0.8,
                   double before = 0.8) const;

    /// The foot of the inner standard of frame 0.
    Point origin;
    int bays = 4;
    double bayLength = 2;
    int lifts = 3;
    double liftHeight = 2;
    /// Makes the first lift a boarded pavement lift of this height, with no ledger bracing under it.
    std::optional<double> pavementLiftHeight;
    /// In place of `liftHeight`, between the first lift and the second.
    std::optional<double> secondLiftHeight;
    int lowestBoardedLift = 2;
    int mainBoards = 5;
    int insideBoards = 0;
    /// Between the innermost board and the building.
    double wallGap = 0.25;
    /// At boarded lifts; the others have one.
    int guardRails = 2;
    /// Leaves the outer face of the top lift without guard rails and toe board, for a gate.
    bool hasOpenTopFace = false;
    /// Guard rails and toe boards on the inner face too.
    bool hasInnerEdgeProtection = false;
    double transomSpacing = 1.2;
    TransomType transoms = TransomType::TubeAndfitting;
    /// At every so many frames, and at both ends; 0 for none.
    int ledgerBracedEvery = 2;
    /// The bays that have a zigzag of façade bracing.
    std::vector<int> bracedBays{0};
    /// The standards are doubled up to this lift; 0 for single standards.
    int doubledToLift = 0;
    bool hasFootLift = false;
    ScaffoldCladding cladding = ScaffoldCladding::Unclad;
    std::optional<Gap> gap;
    Colouring colours;
};

/// A second standard on the footing of the one at `foot`, and coupled to it.
void doubleStandard(Scene& scene, Point foot, double height, const QColor& colour = Paint::darkSteel);

} // namespace lorvane::kit
