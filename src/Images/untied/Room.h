#pragma once

#include "Images/kit/Scene.h"

namespace lorvane::kit {

/// The inside of a building, between a corner on the floor and the opposite one at the top of the walls.
struct Room
{
    void floor(Scene& scene) const;
    void backWall(Scene& scene) const;
    void leftWall(Scene& scene) const;
    /// The two walls that would hide the room: a course of each, and the outline of the rest.
    void nearWalls(Scene& scene) const;
    /// A row of windows high in the back wall.
    void windows(Scene& scene) const;

    /// A tube from a node straight to the wall that lies in this direction, where it bears on a plate.
    void butt(Scene& scene, Point node, Point direction) const;
    Point onWall(Point from, Point direction) const;

    Point corner;
    Point opposite;
    QColor colour = Paint::wall;
};

} // namespace lorvane::kit
