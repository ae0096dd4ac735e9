#include "Images/PictureName.h"
#include "Images/QuestionPictures.h"
#include "Images/SheetPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/Site.h"
#include "Images/untied/GridScaffold.h"
#include "Images/untied/Untied.h"

#include <algorithm>

namespace lorvane {

using namespace kit;

namespace {

constexpr double D = TubeDiameter;
constexpr double Lift = GridScaffold::LiftHeight;
constexpr double Platform = GridScaffold::Platform;
/// The one row of standards, off the wall, whose face is at y = 0.
constexpr double Standards = 1.35;
/// The ledger that hangs under the putlogs near the wall, off its face. Nothing stands under it.
constexpr double Underslung = 0.3;
/// Tie lines are at most 4.0 m apart, upwards and along.
constexpr double TieInterval = 4;

/// One row of standards, whose ledgers carry the putlogs; the putlogs' blades sit in the bed joints of the wall that is
/// being built. The top lift is boarded.
struct Putlog
{
    double length() const { return bays * bayLength; }
    double top() const { return lifts * Lift; }
    Point outer(double frame, double height) const { return {frame * bayLength, Standards, height}; }
    Point nearWall(double frame, double height) const { return {frame * bayLength, Underslung, height}; }
    Point onBoards(double frame) const { return {frame * bayLength, 0.75, top() + Platform}; }

    void build(Scene& scene) const;
    void buildLift(Scene& scene, double level) const;
    void guardRail(Scene& scene, double height) const;
    void endGuardRails(Scene& scene, double height) const;
    void buildPlatform(Scene& scene) const;
    void tie(Scene& scene, int frame, double level) const;
    void buildWall(Scene& scene) const;

    int bays = 3;
    double bayLength = 2;
    int lifts = 2;
    QColor putlogs = Paint::accent;
};

void Putlog::build(Scene& scene) const
{
    constexpr double FootTie = 0.24;
    const double height = top() + GridScaffold::RailPosts;
    // A bay longer than the interval has ties at every standard.
    const int tieEvery = std::max(1, static_cast<int>(TieInterval / bayLength + 0.01));
    for (int frame = 0; frame <= bays; ++frame) {
        standard(scene, outer(frame, 0), height);
        coupler(scene, outer(frame, FootTie));
        // Ledger bracing runs from the foot of a standard up to a putlog of the first lift, which the wall holds.
        if (frame % 2 == 0 || frame == bays)
            GridScaffold::braceBetween(scene, outer(frame, 0.1), nearWall(frame, Lift + 0.18) + Out * 0.15);
        if (frame % tieEvery == 0) {
            for (int line = 1; line * TieInterval <= top(); ++line)
                tie(scene, frame, line * TieInterval);
        }
    }
    member(scene, outer(0, FootTie) - Out * D, outer(bays, FootTie) - Out * D);

    for (int lift = 1; lift <= lifts; ++lift) {
        buildLift(scene, lift * Lift);
        // Façade bracing, in the plane of the standards.
        GridScaffold::braceBetween(scene, outer((lift - 1) % 2, (lift - 1) * Lift), outer(lift % 2, lift * Lift));
    }
    buildPlatform(scene);
    buildWall(scene);
}

void Putlog::buildLift(Scene& scene, double level) const
{
    member(scene, outer(0, level) - Out * D, outer(bays, level) - Out * D);
    member(scene, nearWall(0, level), nearWall(bays, level));
    guardRail(scene, level + Platform + 0.96);
    for (int half = 0; half <= 2 * bays; ++half) {
        const Point end = outer(half / 2.0, level + D) + Point{D, 0.25};
        const Point bed{end.x, 0.005, end.z};
        scene.tube(bed, end, putlogs);
        scene.panel(bed - Point{0.09, 0, 0.05}, Along * 0.18, Up * 0.1, Paint::darkSteel);
        coupler(scene, nearWall(half / 2.0, level) + Along * D, Out);
        if (half % 2 == 0)
            coupler(scene, outer(half / 2.0, level));
    }
}

void Putlog::guardRail(Scene& scene, double height) const
{
    member(scene, outer(0, height) - Out * D, outer(bays, height) - Out * D);
}

/// Only a boarded lift has them, held at the wall by a short inner standard on the end putlogs.
void Putlog::endGuardRails(Scene& scene, double height) const
{
    for (const auto& [frame, inward] : {std::pair{0, D}, {bays, -D}}) {
        const Point foot = nearWall(frame, top() + 1.5 * D) + Along * inward;
        scene.tube(foot, foot + Up * (GridScaffold::RailPosts - 1.5 * D));
        coupler(scene, foot + Up * D);
        for (const double rail : {height, height - 0.48})
            member(scene, nearWall(frame, rail + D) + Point{inward, D}, outer(frame, rail + D) + Along * inward);
    }
}

void Putlog::buildPlatform(Scene& scene) const
{
    constexpr Point Boards = Out * (5 * BoardWidth);
    const Point corner = outer(0, top() + Platform) - Out * D;
    const Point run = Along * length();
    deck(scene, corner - Boards - Up * BoardThickness, run, Boards);
    toeBoard(scene, corner - Out * 0.02, corner - Out * 0.02 + run);
    for (const Point end : {corner + Along * D, corner + run - Along * D})
        toeBoard(scene, end - Boards, end - Out * BoardThickness);
    guardRail(scene, top() + Platform + 0.48);
    endGuardRails(scene, top() + Platform + 0.96);
}

/// A tube from the standard back to an anchor in the wall.
void Putlog::tie(Scene& scene, int frame, double level) const
{
    const Point from = outer(frame, level) + Point{D, D, -1.5 * D};
    const Point anchor{from.x, 0, from.z};
    scene.panel(anchor - Point{0.11, 0, 0.11}, Along * 0.22, Up * 0.22, Paint::darkSteel);
    scene.add({anchor, from, Paint::darkSteel, D * 1.25});
}

/// New brickwork, with the corner built up ahead of the rest.
void Putlog::buildWall(Scene& scene) const
{
    constexpr QColor NewBrick{0xF0, 0xD3, 0xC0};
    constexpr double Thickness = 0.3;
    constexpr double Beside = 0.7;
    constexpr double Step = 0.22;
    const double built = top() + 0.77;
    ground(scene, {-Beside, -Thickness}, {length() + Beside, Standards + 0.7});
    wall(scene, {-Beside, -Thickness}, {length() + Beside, 0, built}, NewBrick);
    for (int step = 0; step < 4; ++step) {
        wall(scene, {-Beside, -Thickness, built + step * Step},
             {-Beside + 0.6 * (4 - step), 0, built + (step + 1) * Step}, NewBrick);
    }
}

void load(Scene& scene, ScaffoldUsage usage)
{
    const bool isHeavy = usage == ScaffoldUsage::HeavyDuty;
    const Putlog scaffold{.bays = 2, .bayLength = isHeavy ? 1.8 : 2.0, .lifts = 1, .putlogs = Paint::steel};
    scaffold.build(scene);
    worker(scene, scaffold.onBoards(0.85));
    if (isHeavy) {
        pallet(scene, scaffold.onBoards(0.36), Paint::accent);
        pallet(scene, scaffold.onBoards(1.6), Paint::accent);
        bucket(scene, scaffold.onBoards(1.15));
    } else {
        brickStack(scene, scaffold.onBoards(1.4), 2, 4, Paint::accent);
        bucket(scene, scaffold.onBoards(0.45));
    }
    const Point clear = Out * 0.45;
    scene.dimension({scaffold.outer(1, 0) + clear, scaffold.outer(2, 0) + clear},
                    QString::number(scaffold.bayLength, 'f', 1) + " m", {-14, 24});
}

} // namespace

void kit::typicalPutlogScaffold(Scene& scene)
{
    const Putlog scaffold;
    scaffold.build(scene);
    worker(scene, scaffold.onBoards(1.6));
    brickStack(scene, scaffold.onBoards(2.4), 3, 5);
}

Picture QuestionPictures::putlog(ScaffoldUsage usage)
{
    return drawing("QuestionPictures/putlog" + keyOf(usage), TileFrame, [usage](Scene& scene) { load(scene, usage); });
}

Picture SheetPictures::putlog()
{
    return drawing(
        "SheetPictures/PutlogScaffoldingCompliantSheet150dpiImageClass", SheetFrame,
        [](Scene& scene) { Putlog{.bays = 4, .bayLength = 1.8, .lifts = 3}.build(scene); }, Stamp::With);
}

} // namespace lorvane
