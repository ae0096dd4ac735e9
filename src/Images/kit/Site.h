#pragma once

#include "Images/kit/Scene.h"

// What stands round a scaffold, and on it. All sizes are in metres.

namespace lorvane::kit {

/// A slab whose top is the level rectangle between two corners.
Box ground(Scene& scene, Point corner, Point opposite, const QColor& colour = Paint::ground);

/// Marks an upright face with bricks: all of them on a small face, and a patch here and there on a large one.
void brickwork(Face& face);
/// A brick box between opposite corners.
Box wall(Scene& scene, Point corner, Point opposite, const QColor& colour = Paint::wall);
/// A hole in a wall that faces +y. `corner` is its bottom left, on the wall's face.
void opening(Scene& scene, Point corner, double width, double height, const QColor& inside = Paint::interior);

/// A scaffolder in a helmet and a bright vest, 1.8 m tall.
void worker(Scene& scene, Point feet);
/// Someone in everyday clothes.
void passerBy(Scene& scene, Point feet);

// Loads, each standing with the middle of its base at `at`.

/// Bricks two deep, `bricksLong` along x.
void brickStack(Scene& scene, Point at, int bricksLong, int courses, const QColor& colour = Paint::brick);
/// A pallet with a pack of bricks on it.
void pallet(Scene& scene, Point at, const QColor& colour = Paint::brick);
void bucket(Scene& scene, Point at, const QColor& colour = Paint::accent);

} // namespace lorvane::kit
