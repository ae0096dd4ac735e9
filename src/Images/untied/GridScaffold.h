#pragma once

#include "Images/kit/Scene.h"

namespace lorvane::kit {

/// A rectangle of bays, between the grid lines of these numbers.
struct Bays
{
    int left = 0;
    int back = 0;
    int right = 1;
    int front = 1;
};

/// Rectangles that may touch but do not overlap.
using Area = std::vector<Bays>;

/// Standards where the lines of a plan cross, as in a birdcage or a tower, and the steps that erect a scaffold on them.
/// A level is the height in metres of a lift's ledgers.
struct GridScaffold
{
    static constexpr double LiftHeight = 2;
    /// Above a level: the top of the boards, and the top of a standard that carries guard rails.
    static constexpr double Platform = 1.5 * TubeDiameter + 0.045;
    static constexpr double RailPosts = 1.3;

    Bays all() const { return {0, 0, static_cast<int>(xs.size()) - 1, static_cast<int>(ys.size()) - 1}; }
    Point node(int i, int j, double level = 0) const { return {xs.at(i), ys.at(j), level}; }
    /// The head of each standard under a platform: under the boards, or at the edge above the guard rails.
    Polygon heads(const Area& platform, double level) const;

    /// Standards from the ground to the top platform.
    void standards(Scene& scene, double topLevel) const;
    /// Ledgers and principal transoms round every bay.
    void frame(Scene& scene, const Area& area, double level) const;
    /// Boards along the longer side, on their transoms.
    void boards(Scene& scene, Bays bays, double level, const QColor& colour = Paint::timber) const;
    /// One rail round the edges of an unboarded area.
    void singleGuardRail(Scene& scene, const Area& area, double level) const;
    /// Two rails and a toe board round the edges of a boarded one.
    void edgeProtection(Scene& scene, const Area& area, double level) const;
    /// A brace from one node up to another, on the viewer's side of their standards.
    static void braceBetween(Scene& scene, Point low, Point high, const QColor& colour = Paint::brace);
    /// A zigzag up each of the four sides.
    void braceAllRound(Scene& scene, Bays bays, int lifts) const;

    std::vector<double> xs;
    std::vector<double> ys;
};

} // namespace lorvane::kit
