/*
 * Draws square free-standing towers and the tower in a lift shaft, for question tiles, sheets and
 * the typical views. buildTower makes the shared frame, platforms and ladders; buildFreeStanding
 * adds bracing, while the shaft tower is held by butts to the walls instead. Callers then add the
 * setting, using the same side and lift count so that it fits round the tower.
 */
#include "Images/PictureName.h"
#include "Images/QuestionPictures.h"
#include "Images/SheetPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/Site.h"
#include "Images/untied/GridScaffold.h"
#include "Images/untied/Room.h"
#include "Images/untied/Untied.h"

#include <numbers>

namespace lorvane {

using namespace kit;

namespace {

constexpr double Lift = GridScaffold::LiftHeight;
constexpr int TypicalLifts = 3;
constexpr int MostLifts = 5;
/// The widest base, in metres, that a free-standing tower may have under the heaviest load. It may stand four times as
/// high indoors, and three times outdoors.
constexpr double BaseForEveryLoad = 1.8;
// Four times 1.8 m allows 7.2 m. The cast drops a part lift, so the lifts together never exceed
// that height.
constexpr int LiftsIndoors = static_cast<int>(4 * BaseForEveryLoad / Lift);
constexpr int LiftsOutdoors = static_cast<int>(3 * BaseForEveryLoad / Lift);
constexpr QColor Ladder{0xF2, 0xB5, 0x2C};
constexpr QColor Lawn{0xB7, 0xDB, 0xA4};

/// A ladder from one platform up through the open trapdoor of the next.
void climb(Scene& scene, double fromLevel, double toLevel)
{
    constexpr double Hatch = 0.7;
    // The hatch's middle is at x = 0.4 + 0.35 = 0.75, so the foot stands a quarter of the level
    // difference further along. From the ground the foot is at zero, and from a platform it is on
    // the boards.
    const Point foot{0.75 + (toLevel - fromLevel) / 4, 0.3, fromLevel > 0 ? fromLevel + GridScaffold::Platform : 0};
    const Point hatch{0.4, 0.18, toLevel + GridScaffold::Platform + 0.005};
    const Point through{hatch.x + Hatch / 2, foot.y, hatch.z};
    // Adding the unit vector carries the ladder one metre past the hatch along its own slope, as a
    // handhold above the platform.
    ladder(scene, foot, through + unit(through - foot), Out * 0.42, Ladder);
    scene.panel(hatch, Along * Hatch, Out * Hatch, Paint::darkSteel);
    scene.panel(hatch, Point{-0.2, 0, 0.62}, Out * Hatch, Paint::soleBoard);
}

/// One square bay. The top lift and every second one below it are boarded, but never just one of two.
GridScaffold buildTower(Scene& scene, double side, int lifts)
{
    GridScaffold tower{{0, side}, {0, side}};
    const Area area{tower.all()};
    // Three lifts give boards on lifts 3 and 1, and five give 5, 3 and 1. With two lifts the
    // interval is 1, so both are boarded.
    const int boardedEvery = lifts > 2 ? 2 : 1;
    tower.standards(scene, lifts * Lift);
    for (int lift = 1; lift <= lifts; ++lift) {
        const double level = lift * Lift;
        tower.frame(scene, area, level);
        // Counting down from the top keeps the top lift boarded whatever the number of lifts. A
        // lift that is skipped still has its frame, but a single guard rail and no ladder of its
        // own.
        if ((lifts - lift) % boardedEvery != 0) {
            tower.singleGuardRail(scene, area, level);
            continue;
        }
        tower.boards(scene, tower.all(), level);
        tower.edgeProtection(scene, area, level);
        // The ladder starts at the boarded lift below. With three lifts, the one to lift 1 would
        // start at lift -1, so the start is held at the ground.
        climb(scene, std::max(0.0, level - boardedEvery * Lift), level);
    }
    return tower;
}

void buildFreeStanding(Scene& scene, double side, int lifts)
{
    const GridScaffold tower = buildTower(scene, side, lifts);
    tower.braceAllRound(scene, tower.all(), lifts);
    // Plan bracing crosses the bay from corner to corner at the top lift and every second one
    // below it, two tube diameters under the lift's level.
    for (int lift = lifts; lift > 0; lift -= 2) {
        const double under = lift * Lift - 2 * TubeDiameter;
        brace(scene, tower.node(0, 1, under), tower.node(1, 0, under));
    }
}

void tree(Scene& scene, Point foot, double height)
{
    constexpr QColor Bark{0x8A, 0x68, 0x4E};
    constexpr QColor Leaves{0x6F, 0xB5, 0x74};
    constexpr int Steps = 63;
    QPolygonF crown;
    for (int step = 0; step < Steps; ++step) {
        const double angle = 2 * std::numbers::pi * step / Steps;
        // The absolute sine repeats nine times round the circle, which gives the crown nine lobes.
        // With 63 steps each lobe has exactly seven points, so all are drawn alike.
        const double radius = 0.88 + 0.12 * std::abs(std::sin(angle * 4.5));
        crown << QPointF(0.26 * radius * std::sin(angle), 0.65 + 0.35 * radius * std::cos(angle)) * height;
    }
    scene.cutout(foot, QList<QPointF>{{-0.15, 0}, {0.15, 0}, {0.08, height / 2}, {-0.08, height / 2}}, Bark);
    scene.cutout(foot, crown, Leaves);
}

void standAt(Scene& scene, Location location)
{
    constexpr double Side = BaseForEveryLoad;
    const int lifts = location == Location::Internal ? LiftsIndoors : LiftsOutdoors;
    // The plot leaves space round the tower on every side and above it. Outdoors only its floor
    // rectangle is used, for the lawn.
    const Room plot{{-2.2, -1.6}, {Side + 1.8, Side + 0.9, lifts * Lift + 1.5}};
    buildFreeStanding(scene, Side, lifts);
    if (location == Location::Internal) {
        plot.floor(scene);
        plot.backWall(scene);
        plot.leftWall(scene);
        plot.windows(scene);
        return;
    }
    ground(scene, plot.corner, {plot.opposite.x, plot.opposite.y}, Lawn);
    // Paving lies 0.02 above the lawn, so that the two surfaces do not share a plane.
    ground(scene, {-0.5, -0.5, 0.02}, {Side + 0.5, Side + 0.5, 0.02});
    tree(scene, {Side + 1.3, -1.2}, 3.8);
    for (const double height : {2.6, 3.6, 4.6})
        scene.arrow({{-2.2, Side + 0.6, height}, {-0.6, Side + 0.6, height}});
}

} // namespace

void kit::typicalFreeStandingTower(Scene& scene)
{
    constexpr double Side = BaseForEveryLoad;
    buildFreeStanding(scene, Side, LiftsIndoors);
    ground(scene, {-1.2, -1.2}, {Side + 1.2, Side + 1.2});
    worker(scene, {1.35, 1.1, LiftsIndoors * Lift + GridScaffold::Platform});
}

void kit::typicalLiftShaftTower(Scene& scene)
{
    constexpr double Side = 2.4;
    constexpr double Clear = 0.5;
    // The walls stand 0.5 m clear of the tower on all four sides, the gap that the butts have to
    // bridge.
    const Room shaft{{-Clear, -Clear}, {Side + Clear, Side + Clear, TypicalLifts * Lift + 1.6}};
    const GridScaffold tower = buildTower(scene, Side, TypicalLifts);
    shaft.floor(scene);
    shaft.backWall(scene);
    shaft.leftWall(scene);
    shaft.nearWalls(scene);
    for (const double landing : {0.3, 3.6})
        opening(scene, {Side / 2 - 0.45, -Clear, landing}, 1.1, 2.0);

    for (int lift = 1; lift <= TypicalLifts; ++lift) {
        for (const int i : {0, 1}) {
            for (const int j : {0, 1}) {
                // Each corner node is butted outwards along both axes, away from the tower's
                // middle, which makes eight butts a lift and holds the tower in both directions.
                shaft.butt(scene, tower.node(i, j, lift * Lift), i == 0 ? -Along : Along);
                shaft.butt(scene, tower.node(i, j, lift * Lift), j == 0 ? -Out : Out);
            }
        }
    }
}

Picture QuestionPictures::freeStandingTowerLocation(Location location)
{
    return drawing("QuestionPictures/freeStandingTowerLocation" + keyOf(location), TileFrame,
                   [location](Scene& scene) { standAt(scene, location); });
}

Picture QuestionPictures::freeStandingTower(int lifts)
{
    return drawing(QString("QuestionPictures/FreeStandingTower_%1Lift_Image").arg(lifts), TileFrame,
                   [lifts](Scene& scene) {
                       constexpr double Side = 2.7;
                       buildFreeStanding(scene, Side, lifts);
                       ground(scene, {-1.6, -1.2}, {Side + 1.6, Side + 1.2});
                       worker(scene, {-0.9, Side + 0.6});
                       scene.dimension({{Side + 1, 0, 0}, {Side + 1, 0, lifts * Lift}});
                       // The height kept in frame is that of the tallest tower, not of this one,
                       // so that towers with fewer lifts look lower beside it instead of filling
                       // the tile.
                       scene.keepInFrame(Up * (MostLifts * Lift + GridScaffold::RailPosts + 0.1));
                   });
}

Picture SheetPictures::freeStandingTower(Location location)
{
    return drawing(
        "SheetPictures/FreeStandingTowerCompliantSheet150ImageClass_" + keyOf(location), SheetFrame,
        [location](Scene& scene) { standAt(scene, location); }, Stamp::With);
}

Picture SheetPictures::liftShaftTower()
{
    return drawing("SheetPictures/LiftShaftTower_ImageClass", SheetFrame, typicalLiftShaftTower, Stamp::With);
}

} // namespace lorvane
