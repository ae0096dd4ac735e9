#include "Images/PictureName.h"
#include "Images/WindPictures.h"
#include "Images/flat/Inks.h"
#include "Images/flat/Scenery.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lorvane::WindPictures {

using namespace flat;

namespace {

constexpr double PlainLevel = 340;
constexpr double SiteScale = 0.8;
/// Half the width of the level ground that the site stands on.
constexpr double Plot = 44;

/// A section through the land, with the site on top and the wind blowing from the left.
struct Relief
{
    double rise = 0;
    /// The length of the slope that faces the wind.
    double run = 1;
    /// A hill falls away again behind the site; a cliff stays high.
    bool fallsAway = false;

    double siteX() const { return fallsAway || rise == 0 ? 200 : 270; }

    /// From 0 on the plain to 1 on top. Air rounds the edge off, starting its slope `easing` further in and out.
    double shareAt(double x, double easing = 0) const
    {
        const double fromSite = fallsAway ? std::abs(x - siteX()) : siteX() - x;
        const double down = std::clamp((fromSite - Plot + easing) / (run + 2 * easing), 0.0, 1.0);
        return (1 + std::cos(down * std::numbers::pi)) / 2;
    }
};

// In the order of WindTopography.
constexpr std::array<Relief, 5> Reliefs{{{}, {36, 160, true}, {42, 200, false}, {150, 138, true}, {150, 62, false}}};

QPainterPath curve(double from, double to, const std::function<double(double)>& yAt)
{
    constexpr int steps = 80;
    QPainterPath path({from, yAt(from)});
    for (int step = 1; step <= steps; ++step) {
        const double x = std::lerp(from, to, static_cast<double>(step) / steps);
        path.lineTo(x, yAt(x));
    }
    return path;
}

void drawGround(const Canvas& canvas, const Relief& relief)
{
    struct Stratum
    {
        double depth;
        /// How closely it follows the surface.
        double following;
        QColor colour;
    };
    constexpr std::array<Stratum, 3> strata{
        {{0, 1, Grass}, {15, 1, {0xDD, 0xC9, 0xA6}}, {38, 0.55, {0xCD, 0xB4, 0x8C}}}};

    for (const Stratum& stratum : strata) {
        const auto top = [&](double x) {
            return PlainLevel + stratum.depth - stratum.following * relief.rise * relief.shareAt(x - stratum.depth / 4);
        };
        QPainterPath layer = curve(0, 400, top);
        layer.lineTo(400, 400);
        layer.lineTo(0, 400);
        canvas.fill(layer, stratum.colour);
    }
}

/// Streamlines crowd together over high ground, where the wind speeds up.
void drawWind(const Canvas& canvas, const Relief& relief)
{
    constexpr double end = 372;
    for (int line = 0; line < 3; ++line) {
        const double level = 226 - 54.0 * line;
        const double lift = relief.rise * (1 - 0.2 * line);
        const auto yAt = [&](double x) { return level - lift * relief.shareAt(x, Plot); };
        canvas.stroke(curve(26, end, yAt), Ink::midBlue, 3.6);
        const double degrees = qRadiansToDegrees(std::atan(yAt(end) - yAt(end - 1)));
        canvas.placed({end, yAt(end)}, 1, degrees, [&] { canvas.fill("M9 0 L-7 -8 V8 Z", Ink::midBlue); });
    }
}

} // namespace

Picture topography(WindTopography topography)
{
    const Relief relief = Reliefs.at(static_cast<size_t>(topography));
    return scene("topography" + keyOf(topography), [relief](const Canvas& canvas) {
        drawWind(canvas, relief);
        for (const double x : {30.0, 368.0})
            drawTree(canvas, {x, PlainLevel + 2 - relief.rise * relief.shareAt(x)}, 0.62);
        drawSite(canvas, {relief.siteX(), PlainLevel + 1 - relief.rise}, SiteScale);
        drawGround(canvas, relief);
    });
}

} // namespace lorvane::WindPictures
