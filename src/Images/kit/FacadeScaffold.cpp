/*
 * Turns the measurements of a scaffold into tubes, boards and covers in a scene. `build` hands
 * over to a short-lived `Erector`, which sets up the standards and ledger braces frame by frame,
 * then ledgers, transoms, rails and platforms lift by lift, and last the façade bracing and
 * cladding. These steps take their places from `inner`, `outer`, `level` and `top`, so a changed
 * dimension moves them together. `buildSite` adds wall and ground from the same dimensions.
 */
#include "Images/kit/FacadeScaffold.h"

#include "Images/kit/Components.h"
#include "Images/kit/Site.h"
#include "model/Enum/EnumData.h"

namespace lorvane::kit {

namespace {

constexpr double D = TubeDiameter;
/// Above a lift's ledgers: the underside of its boards, which lie on transoms, which lie on the ledgers.
constexpr double BoardsAbove = 1.5 * D;
constexpr double PlatformAbove = BoardsAbove + BoardThickness;
constexpr double RailSpacing = 0.48;
constexpr double FootLiftLevel = 0.3;
constexpr double WallThickness = 0.35;

/// Erects a scaffold, trade by trade.
class Erector
{
public:
    Erector(Scene& scene, const FacadeScaffold& scaffold) : _scene(scene), _s(scaffold) {}

    void erect();

private:
    /// Neighbouring bays, between two frames.
    struct Run
    {
        int first;
        int last;
    };

    std::vector<Run> runsAt(int lift) const;
    bool hasOuterEdgeProtection(int lift) const { return !_s.hasOpenTopFace || lift < _s.lifts; }

    void standards(int frame);
    void ledgersAndTransoms(Run run, double level, bool isBoarded);
    void transom(Point inner, bool isAtStandard);
    void platform(Run run, int lift);
    void guardRails(Run run, int lift);
    void cladding();

    Scene& _scene;
    const FacadeScaffold& _s;
};

void Erector::erect()
{
    for (int frame = 0; frame <= _s.bays; ++frame) {
        standards(frame);
        // The test against 0 also keeps the remainder from dividing by zero. With 5 bays and
        // bracing at every 2, frames 0, 2, 4 and 5 are braced.
        if (_s.ledgerBracedEvery > 0 && (frame % _s.ledgerBracedEvery == 0 || frame == _s.bays))
            _s.braceLedgers(_scene, frame, _s.lifts);
    }
    for (const Run run : _s.hasFootLift ? runsAt(0) : std::vector<Run>{})
        ledgersAndTransoms(run, FootLiftLevel, false);
    for (int lift = 1; lift <= _s.lifts; ++lift) {
        for (const Run run : runsAt(lift)) {
            ledgersAndTransoms(run, _s.level(lift), _s.isBoarded(lift));
            guardRails(run, lift);
            if (_s.isBoarded(lift))
                platform(run, lift);
        }
    }
    for (const int bay : _s.bracedBays)
        _s.braceFace(_scene, bay, _s.lifts);
    cladding();
}

std::vector<Erector::Run> Erector::runsAt(int lift) const
{
    // A gap over bays 1 and 2 of four, up to lift 2, splits lift 1 into frames 0 to 1 and 3 to 4.
    // Lift 2 already runs unbroken from 0 to 4, which bridges the gap.
    if (_s.gap && lift < _s.gap->upToLift)
        return {{0, _s.gap->firstBay}, {_s.gap->firstBay + _s.gap->bays, _s.bays}};
    return {{0, _s.bays}};
}

void Erector::standards(int frame)
{
    constexpr double BelowBridge = 0.85;
    const int lowest = _s.lowestLiftOf(frame);
    for (const Point foot : {_s.inner(frame, 0), _s.outer(frame, 0)}) {

        // Over the gap a standard has no footing: it starts 0.85 below the ledgers of the bridging
        // lift and is not doubled.
        if (lowest > 0) {
            _scene.tube(foot + Up * (_s.level(lowest) - BelowBridge), foot + Up * _s.top());
            continue;
        }
        standard(_scene, foot, _s.top());
        if (_s.doubledToLift > 0)
            doubleStandard(_scene, foot, _s.level(_s.doubledToLift) + 0.3);
    }
}

void Erector::ledgersAndTransoms(Run run, double level, bool isBoarded)
{
    const auto inner = [&](double frame) { return _s.inner(frame, 0) + Up * level; };
    // One tube's width inside each row, so that the ledgers lie against the standards and not
    // through them.
    for (const double out : {D, _s.width() - D})
        member(_scene, inner(run.first) + Out * out, inner(run.last) + Out * out);

    const int perBay = isBoarded ? stepsOver(_s.bayLength, _s.transomSpacing) : 1;
    for (int frame = run.first; frame <= run.last; ++frame) {
        coupler(_scene, inner(frame));
        coupler(_scene, inner(frame) + Out * _s.width());
        // The last frame closes the run and gets only its own transom, as further steps would jut
        // past the end. With two steps a bay, the others fall at 0, 0.5, 1, 1.5 and so on.
        for (int step = 0; step < (frame < run.last ? perBay : 1); ++step)
            transom(inner(frame + static_cast<double>(step) / perBay), step == 0);
    }
}

void Erector::transom(Point inner, bool isAtStandard)
{
    const Point across = Out * _s.width();
    // Units fit only between standards, so transoms part-way along a bay stay tubes even on a
    // prefabricated scaffold.
    if (isAtStandard && _s.transoms == TransomType::Prefabricated) {
        // A unit spans between the standards, and clasps each with a long jaw.

        _scene.add(
            {inner + Point{D / 2, 0, D / 2}, inner + across + Point{D / 2, 0, D / 2}, Paint::transomUnit, D * 1.6});
        for (const Point end : {inner, inner + across})
            _scene.add({end - Up * 0.16, end + Up * 0.1, Paint::transomUnit, D * 1.9, Tube::Kind::Sleeve});
        return;
    }
    // A tube's width up, to rest on the ledgers, and at a standard as much to the left, to pass
    // beside it. `BoardsAbove` counts on this height.
    const Point start = inner + Point{isAtStandard ? -D : 0, 0, D};
    member(_scene, start - Out * (_s.insideBoards * BoardWidth), start + across);
}

void Erector::platform(Run run, int lift)
{
    const Point start = _s.inner(run.first, lift) + Up * BoardsAbove;
    const Point along = Along * ((run.last - run.first) * _s.bayLength);
    const Point boards = Out * (_s.mainBoards * BoardWidth);
    const auto own = _s.colours.platforms.find(lift);
    const QColor colour = own == _s.colours.platforms.end() ? _s.colours.boards : own->second;
    // The boards begin a tube's width from the inner standards. As `width()` adds two of those to
    // the boards, they end as far short of the outer ones.
    deck(_scene, start + Out * D, along, boards, colour);
    if (_s.insideBoards > 0)
        deck(_scene, start - Out * D, along, Out * (-_s.insideBoards * BoardWidth), colour);

    const Point corner = start + Point{0, D, BoardThickness};
    const Point inset = Out * (BoardThickness / 2);

    if (hasOuterEdgeProtection(lift))
        toeBoard(_scene, corner + boards - inset, corner + boards - inset + along, colour);
    if (_s.hasInnerEdgeProtection)
        toeBoard(_scene, corner + inset, corner + inset + along, colour);
    // Shortened by a board's thickness at either side, to fit between the long toe boards. Each
    // run has its own, so the edges of a gap get them too.
    for (const Point end : {corner + Along * D, corner + along - Along * D})
        toeBoard(_scene, end + inset * 2, end + boards - inset * 2, colour);
}

void Erector::guardRails(Run run, int lift)
{
    // An unboarded lift starts and stops at 2, which gives it one rail, at the height of a boarded
    // lift's second.
    const int highest = _s.isBoarded(lift) ? _s.guardRails : 2;
    for (int rail = _s.isBoarded(lift) ? 1 : 2; rail <= highest; ++rail) {
        const Point rise = Up * (PlatformAbove + rail * RailSpacing);
        const auto railAlong = [&](double out, double inward) {
            const auto node = [&](int frame) { return _s.inner(frame, lift) + rise + Out * out; };
            member(_scene, node(run.first) + Out * inward, node(run.last) + Out * inward);
            for (int frame = run.first; frame <= run.last; ++frame)
                coupler(_scene, node(frame));
        };
        if (hasOuterEdgeProtection(lift))
            railAlong(_s.width(), -D);
        if (_s.hasInnerEdgeProtection)
            railAlong(0, D);
        // The ends keep their rails even where the outer face is open. The offset lifts them over
        // the long rails and sets them left of the standards.
        for (const int frame : {run.first, run.last}) {
            const Point offset = rise + Point{-D, 0, D};
            member(_scene, _s.inner(frame, lift) + offset, _s.outer(frame, lift) + offset);
        }
    }
}

void Erector::cladding()
{
    // Over the front and both ends, `clear` outside the standards.
    const auto wrap = [&](double clear, double level, const auto& cover) {
        const Point left = _s.outer(0, 0) + Point{-clear, clear, level};
        const Point right = _s.outer(_s.bays, 0) + Point{clear, clear, level};
        // Leads from the outer face to the line of the inner standards. The clearance cancels out,
        // so an end cover stops there whatever `clear` is.
        const Point back = Out * -(_s.width() + clear);
        cover(Line{left + back, left});
        cover(Line{left, right});
        cover(Line{right + back, right});
    };
    constexpr double Clear = Overrun + D;
    constexpr double Hem = 0.75;
    const double height = _s.top() - Hem - 0.1;

    switch (_s.cladding) {
    case ScaffoldCladding::Unclad: break;
    case ScaffoldCladding::BrickGuards:
        for (int lift = 1; lift <= _s.lifts; ++lift) {
            if (!_s.isBoarded(lift))
                continue;
            // The negative clearance puts the mesh slightly inside the line of the outer
            // standards. It starts 0.1 above the boards and is 0.86 high, so it ends at 0.96,
            // level with the second rail.
            wrap(-0.2 * D, _s.level(lift) + PlatformAbove + 0.1,
                 [&](Line foot) { mesh(_scene, foot, 2 * RailSpacing - 0.1); });
        }
        break;
    case ScaffoldCladding::DebrisNetting: wrap(Clear, Hem, [&](Line foot) { netting(_scene, foot, height); }); break;
    case ScaffoldCladding::Sheeting:
        wrap(Clear, Hem, [&](Line foot) {
            // Only the right end starts to the right of the origin; the front and the left end
            // start `Clear` to its left. The right end goes unsheeted.
            const bool isNearEnd = foot.from.x > _s.origin.x;
            const bool isFront = foot.from.x != foot.to.x;
            if (!isNearEnd)
                sheeting(_scene, foot, height, isFront);
        });
        break;
    }
}

} // namespace

FacadeScaffold FacadeScaffold::independent(int lifts, ScaffoldLift lift)
{
    return {.lifts = lifts,
            .liftHeight = metres(lift),
            .lowestBoardedLift = lifts - 1,
            .guardRails = lift == ScaffoldLift::UpTo2mLift ? 2 : 3};
}

FacadeScaffold FacadeScaffold::tower(int lifts, ScaffoldLift lift)
{
    FacadeScaffold tower = independent(lifts, lift);
    tower.bays = 1;
    tower.bayLength = 2.4;
    return tower;
}

double FacadeScaffold::width() const
{
    return mainBoards * BoardWidth + 2 * D;
}

double FacadeScaffold::level(int lift) const
{
    if (lift < 2)
        return lift * pavementLiftHeight.value_or(liftHeight);
    // With a pavement lift of 2.7, a second of 1.5 and others of 2, lift 3 is at 2.7 + 1.5 + 2 =
    // 6.2.
    return level(1) + secondLiftHeight.value_or(liftHeight) + (lift - 2) * liftHeight;
}

double FacadeScaffold::top() const
{
    return level(lifts) + PlatformAbove + guardRails * RailSpacing + 0.24;
}

double FacadeScaffold::wallFace() const
{
    return origin.y - insideBoards * BoardWidth - wallGap;
}

Point FacadeScaffold::onBoards(double frame, int lift) const
{
    return inner(frame, lift) + Point{0, width() / 2, PlatformAbove};
}

int FacadeScaffold::lowestLiftOf(int frame) const
{
    // The frames at the gap's two edges stand on the ground, so the comparisons are strict: a gap
    // over bays 1 and 2 raises frame 2 alone.
    const bool isOverGap = gap && frame > gap->firstBay && frame < gap->firstBay + gap->bays;
    return isOverGap ? gap->upToLift : 0;
}

void FacadeScaffold::braceLedgers(Scene& scene, int frame, int toLift) const
{
    for (int lift = std::max(lowestLiftOf(frame), pavementLiftHeight ? 1 : 0); lift < toLift; ++lift) {
        // Boards take up room above the ledgers, so a brace starts higher there. It runs to the
        // right of the frame, as the tube transoms at standards pass on the left.
        const double clearOfBoards = isBoarded(lift) ? 0.48 : 0.32;
        brace(scene, outer(frame, lift) + Point{D, 0, clearOfBoards}, inner(frame, lift + 1) + Point{D, 0, -0.22},
              colours.braces);
    }
}

void FacadeScaffold::braceFace(Scene& scene, int bay, int toLift, Row row) const
{
    const Point face = Out * (row == Row::Outer ? width() + D : -D);
    for (int lift = 0; lift < toLift; ++lift) {
        // Lift 0 climbs from frame `bay` to the next and lift 1 climbs back, which makes the
        // zigzag.
        const int leftward = lift % 2;
        brace(scene, inner(bay + leftward, lift) + face + Up * 0.2,
              inner(bay + 1 - leftward, lift + 1) + face - Up * 0.2, colours.braces);
    }
}

void FacadeScaffold::build(Scene& scene) const
{
    Erector(scene, *this).erect();
}

void FacadeScaffold::buildSite(Scene& scene, FacadePermeability facade, double beside, double before) const
{
    const Point back{origin.x - beside, wallFace() - WallThickness, 0};
    const double right = origin.x + length() + beside;
    ground(scene, back, {right, origin.y + width() + before, 0});
    wall(scene, back, {right, wallFace(), top() + 0.2}, colours.wall);
    if (facade == FacadePermeability::Impermeable)
        return;

    constexpr double Pier = 0.55;
    // One pier is taken off first: each column is an opening and a pier, and the row needs one
    // more pier to close it. For a wall 9.6 long with 3 columns, the pitch is 3.02 and each
    // opening 2.47 wide.
    const double span = right - back.x - Pier;
    const int columns = stepsOver(span, 2.6);
    const int storeys = stepsOver(top(), 2.8);
    const double storey = top() / storeys;
    for (int column = 0; column < columns; ++column) {
        for (int floor = 0; floor < storeys; ++floor) {
            // Leaves 0.5 of wall under an opening and 0.25 over it, hence 0.75 off the storey.
            opening(scene, {back.x + Pier + span * column / columns, wallFace(), floor * storey + 0.5},
                    span / columns - Pier, storey - 0.75);
        }
    }
}

void doubleStandard(Scene& scene, Point foot, double height, const QColor& colour)
{
    const Point beside = Along * -(2.6 * D);
    basePlate(scene, foot + beside + Up * BoardThickness);
    scene.tube(foot + beside + Up * BoardThickness, foot + beside + Up * height, colour);
    for (const Line& link : strips(foot, beside, Up * height, stepsOver(height, 1.3)))
        scene.add({link.from, link.to, Paint::darkSteel, D * 1.2, Tube::Kind::Solid});
}

} // namespace lorvane::kit
