/*
 * Draws a house with a pitched roof, and a chimney stack that can stand anywhere on that roof.
 * Everything above the walls is derived from roofAt, so the roof, the stack's foot and any
 * scaffold standing on the slope agree about its height.
 */
#include "Images/untied/House.h"

#include "Images/kit/Components.h"
#include "Images/kit/Site.h"

#include <algorithm>

namespace lorvane::kit::House {

namespace {

constexpr double Ridge = 5.6;
constexpr double Pitch = 0.68;
constexpr double Eaves = HalfDepth + 0.22;
constexpr double Verge = 0.1;
constexpr double Fascia = 0.16;
constexpr QColor Terracotta{0xDE, 0x92, 0x62};
constexpr QColor Slate{0xA4, 0xAD, 0xBC};

void roof(Scene& scene)
{
    const Point start{-Verge, 0, Ridge};
    const Point run = Along * (Length + 2 * Verge);
    // The slope at the back comes first and is darker than the one at the front.
    for (const double side : {-1.0, 1.0}) {
        const Point fall{0, side * Eaves, -Pitch * Eaves};
        Face& slope = scene.panel(start, run, fall, side > 0 ? Slate : Paint::darkened(Slate, 0.3));
        slope.marks = strips(start, run, fall, 12);
        slope.markColour = Paint::darkened(Slate, 0.18);
        scene.panel(start + run, fall, Up * -Fascia, lit(Paint::white, Along));
    }
    scene.panel({start.x, Eaves, roofAt(Eaves)}, run, Up * -Fascia, Paint::white);
}

void walls(Scene& scene)
{
    // Stops 0.02 below the roof, at about 3.81, so that the wall does not cut through it. Only the
    // front and the gable are built.
    const double height = roofAt(HalfDepth) - 0.02;
    const Point corner{Length, HalfDepth};
    const Point depth = Out * (-2 * HalfDepth);
    scene.panel(corner, Along * -Length, Up * height, lit(Paint::wall, Out));

    Face& gable = scene.panel(corner, depth, Up * height, lit(Paint::wall, Along));
    brickwork(gable);
    // Puts the peak in before the last corner, which turns the rectangle into a five-sided gable.
    gable.corners.insert(gable.corners.end() - 1, {Length, 0, Ridge - 0.02});

    // Both columns of windows are 0.45 from their end of the wall: the right one spans 4.25 to
    // 5.15 of 5.6.
    for (const double x : {0.45, Length - 1.35}) {
        for (const double sill : {0.7, 2.3})
            opening(scene, {x, HalfDepth, sill}, 0.9, 0.95, Paint::sheeting);
    }
}

} // namespace

double roofAt(double y)
{
    return Ridge - Pitch * std::abs(y);
}

// Tests the plan only, overhangs included: x below 5.7 and y within 2.82 of the ridge. The height
// of the point is ignored, and there is no limit on the left.
bool covers(Point point)
{
    return point.x < Length + Verge && std::abs(point.y) < Eaves;
}

void build(Scene& scene)
{
    walls(scene);
    roof(scene);
}

// The corner must have the smaller x and y, as std::clamp needs its bounds in order. The box
// starts at the highest roof under the stack: the ridge, 5.6, if it straddles y = 0, or else the
// edge nearer the ridge. A stack from 1.87 to 2.55 starts at about 4.33, and its front face goes
// down to about 3.87.
void chimney(Scene& scene, Point corner, Point opposite, const QColor& colour)
{
    // Faces may not pass through the roof, so the stack is a box that stands on a saddle.
    const double highest = roofAt(std::clamp(0.0, corner.y, opposite.y));
    const Point left{corner.x, opposite.y, highest};
    const Point nearest{opposite.x, opposite.y, highest};
    const Point back{opposite.x, corner.y, highest};
    const auto onRoof = [](Point point) { return Point{point.x, point.y, roofAt(point.y)}; };
    scene.face({left, nearest, onRoof(nearest), onRoof(left)}, lit(colour, Out));
    // A triangle fills the gap under the end of the box, down the front slope.
    scene.face({nearest, onRoof(nearest), {nearest.x, std::max(corner.y, 0.0), highest}}, lit(colour, Along));
    // Only a stack that straddles the ridge has a second gap, on the back slope.
    if (corner.y < 0)
        scene.face({back, onRoof(back), {back.x, 0, highest}}, lit(colour, Along));

    const Box stack = scene.box({corner.x, corner.y, highest}, opposite, colour);
    for (Face* side : {&stack.front, &stack.end}) {
        brickwork(*side);
        side->markColour = Paint::darkened(colour, 0.3);
    }

    constexpr Point Cap{0.06, 0.06, 0.12};
    // The cap is 0.06 wider on each side and 0.12 thick, and the pots stand on top of it.
    const Point capCorner{corner.x - Cap.x, corner.y - Cap.y, opposite.z};
    scene.box(capCorner, opposite + Cap, Paint::ground);
    for (const double share : {0.3, 0.7}) {
        const Point pot{std::lerp(corner.x, opposite.x, share), (corner.y + opposite.y) / 2, opposite.z + Cap.z};
        scene.cutout(pot, QList<QPointF>{{-0.13, 0}, {0, -0.04}, {0.13, 0}, {0.09, 0.38}, {-0.09, 0.38}}, Terracotta);
        scene.cutout(pot, QRectF(-0.12, 0.38, 0.24, 0.07), Paint::darkened(Terracotta, 0.15));
    }
}

} // namespace lorvane::kit::House
