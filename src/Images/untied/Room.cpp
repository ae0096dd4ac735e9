/*
 * Draws a room from two points, with the walls placed outside the rectangle that corner and
 * opposite span, so that their inner faces lie exactly on those coordinates. A caller picks the
 * parts it wants, since apart from butt, which asks onWall where its tube ends, none calls
 * another.
 */
#include "Images/untied/Room.h"

#include "Images/kit/Components.h"
#include "Images/kit/Site.h"

namespace lorvane::kit {

namespace {

constexpr double Thickness = 0.25;

} // namespace

void Room::floor(Scene& scene) const
{
    const Point margin = (Along + Out) * Thickness;
    ground(scene, corner - margin, Point{opposite.x, opposite.y} + margin);
}

void Room::backWall(Scene& scene) const
{
    wall(scene, corner - (Along + Out) * Thickness, {opposite.x + Thickness, corner.y, opposite.z}, colour);
}

void Room::leftWall(Scene& scene) const
{
    wall(scene, corner - Along * Thickness, {corner.x, opposite.y + Thickness, opposite.z}, colour);
}

void Room::nearWalls(Scene& scene) const
{
    constexpr double Course = 0.22;
    const Point nearest{opposite.x, opposite.y};
    scene.box({corner.x, opposite.y}, nearest + Point{Thickness, Thickness, Course}, colour);
    scene.box({opposite.x, corner.y}, nearest + Point{Thickness, 0, Course}, colour);
    const auto edge = [&](Point from, Point to) {
        scene.panel(from, to - from, (ViewRight + Up) * 0.004, colour).edge = Paint::darkened(colour, 0.3);
    };
    // The three edges meet at opposite: one upright above the low course, and two along the tops
    // of the walls left out.
    edge(nearest + Up * Course, opposite);
    edge({corner.x, opposite.y, opposite.z}, opposite);
    edge({opposite.x, corner.y, opposite.z}, opposite);
}

void Room::windows(Scene& scene) const
{
    constexpr double Pier = 0.7;
    const double span = opposite.x - corner.x - Pier;
    const int count = stepsOver(span, 2.2);
    for (int window = 0; window < count; ++window) {
        opening(scene, {corner.x + Pier + span * window / count, corner.y, opposite.z * 0.42}, span / count - Pier,
                opposite.z * 0.42, Paint::sheeting);
    }
}

// The direction must be a unit vector along one horizontal axis. Its sign picks the bounding
// point, and the dot product is the distance left: from x = 2.4 towards opposite.x = 2.9 it moves
// 0.5.
Point Room::onWall(Point from, Point direction) const
{
    const Point limit = direction.x + direction.y > 0 ? opposite : corner;
    return from + direction * dot(limit - from, direction);
}

void Room::butt(Scene& scene, Point node, Point direction) const
{
    constexpr double Plate = 0.22;
    const Point aside = direction.x != 0 ? Out : Along;
    // Only a tube that runs along Out is also raised, so two butts at one node pass over each
    // other.
    const Point start = node + (aside + Up * std::abs(direction.y)) * TubeDiameter;
    const Point end = onWall(start, direction) - direction * 0.02;
    scene.add({start, end, Paint::accent, TubeDiameter * 1.3});
    scene.panel(end - (aside + Up) * (Plate / 2), aside * Plate, Up * Plate, Paint::accent);
}

} // namespace lorvane::kit
