#pragma once

#include "Images/kit/Point.h"

#include <QVarLengthArray>

#include <vector>

namespace lorvane::kit {

/// A shape as the viewer sees it (see `seen`), in picture units.
struct Silhouette
{
    /// The two ends of a tube, or the corners of a flat face.
    QVarLengthArray<Point, 4> points;
    /// Half the width of a tube.
    double radius = 0;
};

/// A stretch of a tube, as shares of its length.
struct Span
{
    double from = 0;
    double to = 1;
};

struct Piece
{
    size_t shape = 0;
    Span span; ///< All of a face.
};

/// The order in which to paint shapes so that near ones hide far ones. Where shapes weave through each other, tubes are
/// cut into pieces. Faces are never cut, so two faces must not pass through each other. Of two shapes that are equally
/// near, the later lies on top.
std::vector<Piece> depthOrder(const std::vector<Silhouette>& shapes);

} // namespace lorvane::kit
