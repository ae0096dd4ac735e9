/*
 * Draws tied scaffolds with a special feature, such as a fan, a bridge, a loading bay or a hop-up
 * platform, into a Scene. scaffoldOf and sixMetresHigh supply a configured FacadeScaffold. The
 * build functions take one (buildBridge makes its own), adjust its fields, draw it with its site,
 * and then place extra tubes, boards and beams at points asked of that same scaffold. Fields
 * therefore have to be set before build and buildSite, and later geometry must come from the
 * adjusted scaffold, not from the caller's copy. Frames count from 0 at the left, lifts from 0 at
 * the foot.
 */
#include "Images/tied/Features.h"

#include "Images/kit/Components.h"
#include "Images/kit/Site.h"

namespace lorvane::tied {

using namespace kit;
using SheetPictures::Standards;

namespace {

constexpr double D = TubeDiameter;
/// Large areas in the full accent colour would drown the tubes.
const QColor AccentBoards = Paint::lightened(Paint::accent, 0.22);

// Ties follow the ledger-braced frames: four bays braced at every second frame give ties at frames
// 0, 2 and 4. ledgerBracedEvery must be positive, or the loop would not end.
void addLineOfTies(Scene& scene, const FacadeScaffold& scaffold, int lift, const QColor& colour)
{
    for (int frame = 0; frame <= scaffold.bays; frame += scaffold.ledgerBracedEvery) {
        addTie(scene, scaffold, frame, lift, colour);
        scene.tieCross(scaffold.outer(frame, lift));
    }
}

/// A platform `boards` wide between the inner standards and the building. Its boards lie `rise` above the top lift.
void buildInnerPlatform(Scene& scene, FacadeScaffold& scaffold, int boards, double rise)
{
    // The scaffold is changed through the reference, so the caller's later points and wall face
    // agree with the widened gap. The 0.2 is room left over beyond the width of the boards.
    scaffold.wallGap = boards * BoardWidth + 0.2;
    scaffold.colours.braces = Paint::steel;
    scaffold.buildSite(scene, FacadePermeability::Impermeable, 0.5, 0.5);
    scaffold.build(scene);
    deck(scene, scaffold.inner(0, scaffold.lifts) + Point{0, -D, rise}, Along * scaffold.length(),
         Out * (-boards * BoardWidth), AccentBoards);
}

/// Builds `main`, faded, and returns a tower that is ready to be built on its outer standards.
FacadeScaffold attachTower(Scene& scene, FacadeScaffold& main, int boards)
{
    main.bays = 4;
    // The copy is taken after the bay count is set but before the cladding is cleared below, which
    // is how the tower keeps the cladding while `main` loses it.
    FacadeScaffold tower = main;
    // The tower starts at frame 1 of `main` and is two bays long, so it covers frames 1 to 3 and
    // leaves one bay free on either side.
    tower.origin = main.outer(1, 0);
    tower.bays = 2;
    tower.bracedBays = {0};
    tower.mainBoards = boards;

    main.cladding = ScaffoldCladding::Unclad;
    main.colours.braces = Paint::steel;
    main.bracedBays = {0};
    main.build(scene);
    // The order matters: fading here affects the main scaffold already drawn, while the site and
    // the tower come later and keep their full colours.
    scene.fade();
    main.buildSite(scene, FacadePermeability::Impermeable, 0.5, tower.width() + 0.5);
    return tower;
}

/// From the tower's outer corners back to the main scaffold, at alternate lifts and the top one.
void addWingBraces(Scene& scene, const FacadeScaffold& tower)
{
    const Point underLedgers = Up * (-3 * D);
    for (int lift = 1; lift <= tower.lifts; ++lift) {
        // Even lifts pass, and so does the top one when it is odd: three lifts give braces at 2
        // and 3, a single lift gives them at 1.
        if (lift % 2 != 0 && lift != tower.lifts)
            continue;
        // Frames -1 and bays + 1 lie one bay outside the tower. As its inner row stands on the
        // outer standards of `main`, they coincide with frames 0 and 4 there.
        for (const auto& [corner, beyond] : {std::pair{0, -1}, {tower.bays, tower.bays + 1}})
            brace(scene, tower.outer(corner, lift) + underLedgers, tower.inner(beyond, lift) + underLedgers,
                  tower.colours.braces);
    }
}

} // namespace

FacadeScaffold scaffoldOf(ScaffoldType type, int bays, int lifts, ScaffoldLift lift)
{
    // A tied tower keeps the bay count that FacadeScaffold::tower gives it, and `bays` is ignored.
    // Other types replace this value altogether.
    FacadeScaffold scaffold = FacadeScaffold::tower(lifts, lift);
    if (type != ScaffoldType::TiedTower) {
        scaffold = FacadeScaffold::independent(lifts, lift);
        scaffold.bays = bays;
    }
    scaffold.lowestBoardedLift = lifts;
    return scaffold;
}

FacadeScaffold sixMetresHigh(ScaffoldType type, ScaffoldLift lift, Standards standards)
{
    FacadeScaffold scaffold = scaffoldOf(type, 4, lift == ScaffoldLift::UpTo2mLift ? 3 : 2, lift);
    scaffold.lowestBoardedLift = 2;
    // Doubling stops one lift below the top: at lift 2 of three, or lift 1 of two. Zero means no
    // double standards.
    scaffold.doubledToLift = standards == Standards::Single ? 0 : scaffold.lifts - 1;
    scaffold.hasFootLift = standards == Standards::DoubleWithFootLift;
    return scaffold;
}

void addTie(Scene& scene, const FacadeScaffold& scaffold, int frame, int lift, const QColor& colour)
{
    // The tube is set one diameter beside the standard and a little below the lift, clear of both.
    // The anchor shares its x and z, which keeps the tie square to the wall.
    const Point outer = scaffold.outer(frame, lift) + Point{D, 0, -1.5 * D};
    const Point anchor{outer.x, scaffold.wallFace(), outer.z};
    scene.panel(anchor - Point{0.11, 0, 0.11}, Along * 0.22, Up * 0.22, colour);
    scene.add({anchor, outer + Out * Overrun, colour, D * 1.25});
}

void addHeight(Scene& scene, const FacadeScaffold& scaffold, int fromLift, int toLift, const QString& text)
{
    // The distance from the scaffold grows with its height: 0.6 for a top at 6 m.
    const Point aside = Along * (0.45 + scaffold.top() * 0.025);
    const Line line{scaffold.inner(scaffold.bays, fromLift) + aside, scaffold.inner(scaffold.bays, toLift) + aside};
    // Witness lines: faces so thin that only their edge shows.
    for (const Point end : {line.from, line.to})
        scene.panel(end - aside, aside * 1.3, Up * 0.001, Paint::none).edge = Paint::accent;
    // The offset grows with the text so that long labels stay clear of the line. At text size 10,
    // the seven characters of "≤ 2.7 m" give 7 + 18.9 = 25.9.
    scene.dimension(line, text, {7 + scene.textSize() * 0.27 * static_cast<double>(text.size()), 0});
}

FacadeScaffold buildPavementLift(Scene& scene, FacadeScaffold scaffold)
{
    constexpr double Beside = 1.1;
    constexpr double ToKerb = 0.6;
    constexpr double RoadWidth = 0.6;
    constexpr QColor Road{0xA9, 0xAE, 0xB6};
    // This changes the levels of the lifts, so it precedes all drawing. Callers must measure on
    // the returned scaffold, since the one they passed in lacks this height.
    scaffold.pavementLiftHeight = 2.7;
    scaffold.buildSite(scene, FacadePermeability::Impermeable, Beside, ToKerb + RoadWidth);
    scaffold.build(scene);

    const Point kerb = scaffold.outer(0, 0) + Point{-Beside, ToKerb, 0};
    const Point run = Along * (scaffold.length() + 2 * Beside);
    const Point toWall = Out * (scaffold.wallFace() - kerb.y);
    Face& flags = scene.panel(kerb, run, toWall, Paint::none);

    // Joints across the pavement about every 0.9, then three strips along it, together make a grid
    // of paving flags. The reference is finished with before the next panel is added.
    flags.marks = strips(kerb, toWall, run, stepsOver(length(run), 0.9));
    std::ranges::copy(strips(kerb, run, toWall, 3), std::back_inserter(flags.marks));
    flags.markColour = Paint::darkened(Paint::ground, 0.2);
    scene.panel(kerb, run, Out * RoadWidth, Road);
    scene.panel(kerb, run, Out * 0.14, Paint::lightened(Paint::ground, 0.6));
    passerBy(scene, scaffold.inner(scaffold.bays, 0) + Point{0.15, scaffold.width() / 2 + 0.1, 0});
    return scaffold;
}

void buildStabilisedPavementLift(Scene& scene, FacadeScaffold scaffold, PavementLiftStabilisation stabilisation)
{
    using enum PavementLiftStabilisation;
    scaffold.colours.braces = Paint::steel;
    if (stabilisation == PlanBracingAtPavLift)
        scaffold.colours.platforms[1] = Paint::translucent(Paint::timber, 0.2F);
    if (stabilisation == TiesSecondLiftOfRedHeight)
        scaffold.secondLiftHeight = 1.3;
    // The result replaces the argument because the ties and dimensions below need the levels as
    // built. With the second lift at 1.3, lift 2 comes to 2.7 + 1.3 = 4.0 m, the figure in its
    // label.
    scaffold = buildPavementLift(scene, scaffold);

    // Where plan bracing is the subject, the ties are still drawn but in steel, leaving the accent
    // colour to the bracing.
    addLineOfTies(scene, scaffold, stabilisation == TiedPavLift ? 1 : 2,
                  stabilisation == PlanBracingAtPavLift ? Paint::steel : Paint::accent);
    if (stabilisation == TiesSecondLiftOfRedHeight)
        addHeight(scene, scaffold, 0, 2, "≤ 4.0 m");
    else
        addHeight(scene, scaffold, 0, 1, "≤ 2.7 m");
    if (stabilisation != PlanBracingAtPavLift)
        return;
    for (int bay = 0; bay < scaffold.bays; ++bay) {
        // Odd bays are drawn backwards to make one zigzag: bay 0 runs from outer frame 0 to inner
        // frame 1, and bay 1 from outer frame 2 back to inner frame 1.
        const int backward = bay % 2;
        scene.add({scaffold.outer(bay + backward, 1) + Up * D, scaffold.inner(bay + 1 - backward, 1) + Up * D,
                   Paint::accent, D * 1.7});
    }
}

void buildFan(Scene& scene, FacadeScaffold scaffold)
{
    constexpr int Lift = 2;
    constexpr double Width = 6 * BoardWidth;
    scaffold.lowestBoardedLift = std::min(scaffold.lowestBoardedLift, Lift);
    scaffold.buildSite(scene, FacadePermeability::Impermeable, 0.6, Width + 0.3);
    scaffold.build(scene);

    // A principal transom passes under the inner ledger and over the outer one, which tips the fan up.
    const Point slope = unit({0, scaffold.width() - 2 * D, 2 * D});
    // Gives a point on the tilted plane of the fan, `out` being measured along the slope from the
    // outer standards and negative towards the building. `tubesUp` stacks layers by whole tube
    // diameters: principal transoms 0, ledgers 1, intermediate transoms 2, with the boards half a
    // diameter above those.
    const auto onTransom = [&](double frame, double out, int tubesUp = 0) {
        return scaffold.outer(frame, Lift) + Point{D, 0, D * (1.1 + tubesUp)} + slope * out;
    };
    constexpr double Tip = Width + 0.1;
    for (int frame = 0; frame <= scaffold.bays; ++frame) {
        member(scene, onTransom(frame, -scaffold.width()), onTransom(frame, Tip), Paint::accent);
        // Both ends are two diameters along from the frame, so the strut passes beside the
        // transom. Its head is three tubes lower and 0.25 short of the tip.
        brace(scene, scaffold.outer(frame, Lift - 1) + Point{2 * D, 0, 0.25},
              onTransom(frame, Tip - 0.25, -3) + Along * D, Paint::accent);
    }
    for (const double out : {0.25, Tip - 0.1})
        member(scene, onTransom(0, out, 1), onTransom(scaffold.bays, out, 1), Paint::accent);
    // Counting steps per bay makes a transom fall on every frame. With two steps in each of four
    // bays there are eight, and transom 3 sits at frame 1.5.
    const int transoms = scaffold.bays * stepsOver(scaffold.bayLength, 1.2);
    for (int transom = 0; transom <= transoms; ++transom) {
        const double frame = static_cast<double>(transom) * scaffold.bays / transoms;
        member(scene, onTransom(frame, 0.25, 2), onTransom(frame, Tip, 2), Paint::accent);
    }
    deck(scene, onTransom(0, 0.1, 2) + Up * (D / 2), Along * scaffold.length(), slope * Width, AccentBoards);
    // The step is capped at the bay count so that a one-bay scaffold is tied at both ends. At
    // least one bay is needed for the loop to advance.
    for (int frame = 0; frame <= scaffold.bays; frame += std::min(2, scaffold.bays))
        addTie(scene, scaffold, frame, Lift, Paint::darkSteel);
}

void buildHopUp(Scene& scene, FacadeScaffold scaffold)
{
    constexpr int Boards = 3;
    constexpr double Rise = 0.5;
    buildInnerPlatform(scene, scaffold, Boards, Rise);
    for (int frame = 0; frame <= scaffold.bays; ++frame) {
        // Half a diameter below the boards, so that the top of the bracket tube meets their
        // underside. The tip below lies where the third board ends.
        const Point root = scaffold.inner(frame, scaffold.lifts) + Point{D, 0, Rise - D / 2};
        const Point tip = root - Out * (Boards * BoardWidth + D);
        for (const Line& bar : {Line{root, tip}, Line{root - Up * 0.55, tip}, Line{root - Up * 0.55, root}})
            scene.add({bar.from, bar.to, Paint::accent, D, Tube::Kind::Solid});
    }
}

void buildCantileveredPlatform(Scene& scene, FacadeScaffold scaffold)
{
    constexpr int Boards = 5;
    const Point reach = Out * -(Boards * BoardWidth);
    // The transoms are centred one diameter above the ledgers, so boards at 1.5 diameters rest on
    // top of them.
    buildInnerPlatform(scene, scaffold, Boards, 1.5 * D);
    const auto root = [&](int frame) { return scaffold.inner(frame, scaffold.lifts) + Along * D; };
    member(scene, root(0) + reach, root(scaffold.bays) + reach, Paint::accent);
    for (int frame = 0; frame <= scaffold.bays; ++frame) {
        member(scene, root(frame) + Up * D + Out * scaffold.width(), root(frame) + Up * D + reach, Paint::accent);
        brace(scene, root(frame) + Point{D, 0, 0.25 - scaffold.liftHeight}, root(frame) + reach + Point{D, 0.1, -0.15},
              Paint::accent);
    }
}

double addBridgeBeam(Scene& scene, Line topChord, int bays)
{
    const double depth = bays == 2 ? 0.305 : 0.61;
    // Any bay count other than 2 gets the deeper lattice beam.
    beam(scene, topChord, depth, bays == 2 ? Web::Ladder : Web::Lattice);
    return depth;
}

FacadeScaffold buildBridge(Scene& scene, const Bridge& bridge)
{
    constexpr int Lift = 2;
    const int left = bridge.baysEachSide;
    const int right = left + bridge.bays;
    // Beams occupy consecutive lifts from 2 upwards, so two beams reach lift 3. `beams` must not
    // exceed liftsAbove + 1, or the top beam would be above the scaffold.
    const int topBeam = Lift + bridge.beams - 1;
    FacadeScaffold scaffold = scaffoldOf(ScaffoldType::Independent, right + left, Lift + bridge.liftsAbove);
    scaffold.colours.braces = bridge.braces;
    scaffold.gap = {left, bridge.bays, Lift};
    // The bays flanking the gap: one bay each side of a two-bay bridge gives left 1 and right 3,
    // hence bays 0 and 3 of four. baysEachSide must be at least 1, or the first would be -1.
    scaffold.bracedBays = {left - 1, right};
    scaffold.build(scene);
    for (const int bay : scaffold.bracedBays)
        scaffold.braceFace(scene, bay, topBeam, FacadeScaffold::Row::Inner);
    for (const int frame : {left, right}) {
        // Frames that are multiples of the spacing belong to the regular ledger bracing, so
        // bracing them here would duplicate it.
        if (frame % scaffold.ledgerBracedEvery != 0)
            scaffold.braceLedgers(scene, frame, topBeam);
        addTie(scene, scaffold, frame, Lift, Paint::darkSteel);
        if (bridge.hasDoubleStandards) {
            for (const Point foot : {scaffold.inner(frame, 0), scaffold.outer(frame, 0)})
                doubleStandard(scene, foot, scaffold.level(topBeam) + 0.3);
        }
    }

    scaffold.buildSite(scene, FacadePermeability::Impermeable, 0.5, 0.6);
    opening(scene, {scaffold.inner(left, 0).x + 0.7, scaffold.wallFace(), 0}, bridge.bays * scaffold.bayLength - 1.4,
            2.7);

    for (int lift = Lift; lift <= topBeam; ++lift) {
        for (const double out : {D, scaffold.width() + D}) {
            const Point offset{0, out, -2 * D};
            addBridgeBeam(scene, {scaffold.inner(left, lift) + offset, scaffold.inner(right, lift) + offset},
                          bridge.bays);
        }
    }
    return scaffold;
}

void buildLadderTower(Scene& scene, FacadeScaffold main)
{
    constexpr double LadderWidth = 0.42;
    constexpr double Lean = 0.25;     // One out for four up.
    constexpr double Handhold = 1.05; // How far a ladder rises above its landing.
    FacadeScaffold tower = attachTower(scene, main, 4);
    tower.lowestBoardedLift = 1;
    tower.build(scene);
    addWingBraces(scene, tower);

    for (int lift = 1; lift <= tower.lifts; ++lift) {
        // Ladders alternate between bays, with odd lifts at 1.35 and even ones at 0.45. Half a
        // ladder's width is taken off because the ladder is drawn from one edge.
        const Point landing = tower.onBoards(lift % 2 == 0 ? 0.45 : 1.35, lift) - Out * (LadderWidth / 2);
        const double climb = landing.z - (lift == 1 ? 0 : tower.onBoards(0, lift - 1).z);
        const Point upward{-Lean, 0, 1};
        scene.panel(landing - Point{0.1, 0.08, 0}, Along * 0.75, Out * (LadderWidth + 0.16), Paint::darkSteel);
        // The foot is found by going back down the slope: a climb of 2 puts it 0.5 to the right of
        // the landing. The first climb starts from the ground, later ones from the boards below.
        ladder(scene, landing - upward * climb, landing + upward * Handhold, Out * LadderWidth);
    }
}

void buildLoadingBay(Scene& scene, FacadeScaffold main, const QColor& load)
{
    FacadeScaffold bay = attachTower(scene, main, 5);
    bay.lowestBoardedLift = bay.lifts;
    bay.ledgerBracedEvery = 1;
    bay.transomSpacing = 0.45;
    bay.hasOpenTopFace = true;
    bay.build(scene);
    bay.braceFace(scene, 1, bay.lifts, FacadeScaffold::Row::Inner);
    addWingBraces(scene, bay);

    const Point left = bay.outer(0, bay.lifts);
    const Point right = bay.outer(bay.bays, bay.lifts);
    for (const double out : {D - bay.width(), D})
        beam(scene, {left + Point{0, out, -2 * D}, right + Point{0, out, -2 * D}}, 0.305, Web::Ladder);
    // Mesh 0.85 high starting 0.25 above the lift ends at 1.1, level with the top of the gate
    // beam.
    for (const Point end : {left + Point{D / 4, 0, 0.25}, right + Point{D / 4, 0, 0.25}})
        mesh(scene, {end - Out * bay.width(), end}, 0.85, Paint::darkSteel);
    const Point gate{0, D, 1.1};
    beam(scene, {left + gate, right + gate}, 0.5, Web::Lattice, Paint::steel);
    for (const double frame : {0.55, 1.5})
        pallet(scene, bay.onBoards(frame, bay.lifts), load);
}

} // namespace lorvane::tied
