#pragma once

#include <cmath>

namespace lorvane::kit {

/// A place or a step in metres: x runs along the façade, y out from it and z up.
/// The viewer stands high on the side of +x and +y, and so sees the top, the front and the right-hand end of things.
struct Point
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point operator-() const { return {-x, -y, -z}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
};

constexpr Point Along{1, 0, 0};
constexpr Point Out{0, 1, 0};
constexpr Point Up{0, 0, 1};

constexpr double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Point cross(Point a, Point b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// `a` at share 0 and `b` at share 1.
constexpr Point between(Point a, Point b, double share = 0.5)
{
    return a + (b - a) * share;
}

inline double length(Point step)
{
    return std::sqrt(dot(step, step));
}

inline Point unit(Point step)
{
    return step / length(step);
}

// The one viewpoint of all drawings: 35° round from the façade's normal, and 22° above the horizon.
constexpr Point ViewRight{0.819152, -0.573576, 0};
constexpr Point ViewDown{0.214865, 0.306860, -0.927184};
constexpr Point TowardsViewer{0.531811, 0.759505, 0.374607};

/// The point as the viewer sees it: x to the right, y down and z towards the viewer.
constexpr Point seen(Point point)
{
    return {dot(point, ViewRight), dot(point, ViewDown), dot(point, TowardsViewer)};
}

} // namespace lorvane::kit
