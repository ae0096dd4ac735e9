#pragma once

#include "Images/kit/Scene.h"

/// A house whose ridge runs along x, from 0 to its gable at `Length`, over y = 0. Sizes are in metres.
namespace lorvane::kit::House {

constexpr double Length = 5.6;
/// From under the ridge to the front wall.
constexpr double HalfDepth = 2.6;

/// The height of the roof.
double roofAt(double y);
bool covers(Point point);

void build(Scene& scene);
/// A stack with two pots, on the rectangle from `corner` to `opposite`, whose z is the height of its top.
void chimney(Scene& scene, Point corner, Point opposite, const QColor& colour);

} // namespace lorvane::kit::House
