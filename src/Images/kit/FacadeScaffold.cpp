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
    int lowestLiftOf(int frame) const;

    void standards(int frame);
    void ledgersAndTransoms(Run run, double level, bool isBoarded);
    void transom(Point inner, bool isAtStandard);
    void platform(Run run, int lift);
    void guardRails(Run run, int lift);
    void ledgerBracing(int frame);
    void facadeBracing(int bay);
    void cladding();

    Scene& _scene;
    const FacadeScaffold& _s;
};

void Erector::erect()
{
    for (int frame = 0; frame <= _s.bays; ++frame) {
        standards(frame);
        if (_s.ledgerBracedEvery > 0 && (frame % _s.ledgerBracedEvery == 0 || frame == _s.bays))
            ledgerBracing(frame);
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
        facadeBracing(bay);
    cladding();
}

std::vector<Erector::Run> Erector::runsAt(int lift) const
{
    if (_s.gap && lift < _s.gap->upToLift)
        return {{0, _s.gap->firstBay}, {_s.gap->firstBay + _s.gap->bays, _s.bays}};
    return {{0, _s.bays}};
}

int Erector::lowestLiftOf(int frame) const
{
    const bool isOverGap = _s.gap && frame > _s.gap->firstBay && frame < _s.gap->firstBay + _s.gap->bays;
    return isOverGap ? _s.gap->upToLift : 0;
}

void Erector::standards(int frame)
{
    constexpr double BelowBridge = 0.85;
    const int lowest = lowestLiftOf(frame);
    for (const Point foot : {_s.inner(frame, 0), _s.outer(frame, 0)}) {
        if (lowest > 0) {
            _scene.tube(foot + Up * (_s.level(lowest) - BelowBridge), foot + Up * _s.top(), _s.colours.standards);
            continue;
        }
        standard(_scene, foot, _s.top(), _s.colours.standards);
        if (_s.doubledToLift > 0)
            doubleStandard(_scene, foot, _s.level(_s.doubledToLift) + 0.3);
    }
}

void Erector::ledgersAndTransoms(Run run, double level, bool isBoarded)
{
    const auto inner = [&](double frame) { return _s.inner(frame, 0) + Up * level; };
    for (const double out : {D, _s.width() - D})
        member(_scene, inner(run.first) + Out * out, inner(run.last) + Out * out, _s.colours.ledgers);

    const int perBay = isBoarded ? stepsOver(_s.bayLength, _s.transomSpacing) : 1;
    for (int frame = run.first; frame <= run.last; ++frame) {
        coupler(_scene, inner(frame));
        coupler(_scene, inner(frame) + Out * _s.width());
        for (int step = 0; step < (frame < run.last ? perBay : 1); ++step)
            transom(inner(frame + static_cast<double>(step) / perBay), step == 0);
    }
}

void Erector::transom(Point inner, bool isAtStandard)
{
    const Point across = Out * _s.width();
    if (isAtStandard && _s.transoms == TransomType::Prefabricated) {
        // A unit spans between the standards, and clasps each with a long jaw.
        const QColor colour = _s.colours.transoms.value_or(Paint::transomUnit);
        _scene.add({inner + Point{D / 2, 0, D / 2}, inner + across + Point{D / 2, 0, D / 2}, colour, D * 1.6});
        for (const Point end : {inner, inner + across})
            _scene.add({end - Up * 0.16, end + Up * 0.1, colour, D * 1.9, Tube::Kind::Sleeve});
        return;
    }
    const Point start = inner + Point{isAtStandard ? D : 0, 0, D};
    member(_scene, start - Out * (_s.insideBoards * BoardWidth), start + across,
           _s.colours.transoms.value_or(Paint::steel));
}

void Erector::platform(Run run, int lift)
{
    const Point start = _s.inner(run.first, lift) + Up * BoardsAbove;
    const Point along = Along * ((run.last - run.first) * _s.bayLength);
    const Point boards = Out * (_s.mainBoards * BoardWidth);
    deck(_scene, start + Out * D, along, boards, _s.colours.boards);
    if (_s.insideBoards > 0)
        deck(_scene, start - Out * D, along, Out * (-_s.insideBoards * BoardWidth), _s.colours.boards);

    const Point corner = start + Point{0, D, BoardThickness};
    const Point front = boards - Out * (BoardThickness / 2);
    if (!_s.hasOpenTopFace || lift < _s.lifts)
        toeBoard(_scene, corner + front, corner + front + along);
    for (const Point end : {corner + Along * D, corner + along - Along * D})
        toeBoard(_scene, end, end + boards - Out * BoardThickness);
}

void Erector::guardRails(Run run, int lift)
{
    const int highest = _s.isBoarded(lift) ? _s.guardRails : 2;
    for (int rail = _s.isBoarded(lift) ? 1 : 2; rail <= highest; ++rail) {
        const Point rise = Up * (PlatformAbove + rail * RailSpacing);
        if (!_s.hasOpenTopFace || lift < _s.lifts)
            member(_scene, _s.outer(run.first, lift) + rise - Out * D, _s.outer(run.last, lift) + rise - Out * D);
        for (const auto& [frame, inward] : {std::pair{run.first, D}, {run.last, -D}}) {
            const Point offset = rise + Point{inward, 0, D};
            member(_scene, _s.inner(frame, lift) + offset, _s.outer(frame, lift) + offset);
        }
    }
}

void Erector::ledgerBracing(int frame)
{
    const int lowest = std::max(lowestLiftOf(frame), _s.pavementLiftHeight ? 1 : 0);
    for (int lift = lowest; lift < _s.lifts; ++lift) {
        brace(_scene, _s.outer(frame, lift) + Point{D, 0, 0.45}, _s.inner(frame, lift + 1) + Point{D, 0, -0.22},
              _s.colours.braces);
    }
}

void Erector::facadeBracing(int bay)
{
    for (int lift = 0; lift < _s.lifts; ++lift) {
        const int leftward = lift % 2;
        brace(_scene, _s.outer(bay + leftward, lift) + Point{0, D, 0.24},
              _s.outer(bay + 1 - leftward, lift + 1) + Point{0, D, -0.14}, _s.colours.braces);
    }
}

void Erector::cladding()
{
    // Over the front and both ends, `clear` outside the standards.
    const auto wrap = [&](double clear, double level, const auto& cover) {
        const Point left = _s.outer(0, 0) + Point{-clear, clear, level};
        const Point right = _s.outer(_s.bays, 0) + Point{clear, clear, level};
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
            wrap(-0.2 * D, _s.level(lift) + PlatformAbove + 0.1, [&](Line foot) {
                mesh(_scene, foot, 2 * RailSpacing - 0.1, _s.colours.cladding.value_or(Paint::brickGuard));
            });
        }
        break;
    case ScaffoldCladding::DebrisNetting:
        wrap(Clear, Hem,
             [&](Line foot) { netting(_scene, foot, height, _s.colours.cladding.value_or(Paint::netting)); });
        break;
    case ScaffoldCladding::Sheeting:
        wrap(Clear, Hem, [&](Line foot) {
            const bool isNearEnd = foot.from.x > _s.origin.x;
            const bool isFront = foot.from.x != foot.to.x;
            if (!isNearEnd)
                sheeting(_scene, foot, height, isFront, _s.colours.cladding.value_or(Paint::sheeting));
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
    return lift == 0 ? 0 : pavementLiftHeight.value_or(liftHeight) + (lift - 1) * liftHeight;
}

double FacadeScaffold::top() const
{
    return level(lifts) + PlatformAbove + guardRails * RailSpacing + 0.24;
}

double FacadeScaffold::wallFace() const
{
    return origin.y - insideBoards * BoardWidth - 0.25;
}

Point FacadeScaffold::onBoards(double frame, int lift) const
{
    return inner(frame, lift) + Point{0, width() / 2, PlatformAbove};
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
    wall(scene, back, {right, wallFace(), top() + 0.2});
    if (facade == FacadePermeability::Impermeable)
        return;

    constexpr double Pier = 0.55;
    const double span = right - back.x - Pier;
    const int columns = stepsOver(span, 2.6);
    const int storeys = stepsOver(top(), 2.8);
    const double storey = top() / storeys;
    for (int column = 0; column < columns; ++column) {
        for (int floor = 0; floor < storeys; ++floor) {
            opening(scene, {back.x + Pier + span * column / columns, wallFace(), floor * storey + 0.5},
                    span / columns - Pier, storey - 0.75);
        }
    }
}

void doubleStandard(Scene& scene, Point foot, double height, const QColor& colour)
{
    const Point beside = Along * -(2.6 * D);
    scene.tube(foot + beside + Up * BoardThickness, foot + beside + Up * height, colour);
    for (const Line& link : strips(foot, beside, Up * height, stepsOver(height, 1.3)))
        scene.add({link.from, link.to, Paint::darkSteel, D * 1.2, Tube::Kind::Solid});
}

} // namespace lorvane::kit
