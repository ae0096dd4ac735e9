/*
 * Draws the wind zone map and a swatch for a single zone. colourOf is the one source of zone
 * colours here, so map, key and swatch agree. windZoneMap paints land and sea inside a frame
 * first, then puts the cities and the key on top.
 */
#include "Images/PictureName.h"
#include "Images/WindPictures.h"
#include "Images/flat/BritishIsles.h"
#include "Images/flat/Canvas.h"
#include "Images/flat/Inks.h"

#include <array>

namespace lorvane::WindPictures {

using namespace flat;

namespace {

constexpr QColor Sea{0xE3, 0xEE, 0xF9};

QColor colourOf(WindZone zone)
{
    // In the order of WindZone. They darken with the wind, which also tells them apart without colour vision.
    constexpr std::array<QColor, 4> colours{
        {{0xD9, 0x3F, 0x3C}, {0xF7, 0x9A, 0x3E}, {0xFF, 0xE0, 0x66}, {0x8C, 0xCB, 0x7E}}};
    return colours.at(static_cast<size_t>(zone));
}

struct City
{
    const char* name;
    // Longitude, negative to the west, then latitude: Aberdeen lies at 2.10 west and 57.15 north.
    Place place;
    /// Where its name stands.
    Qt::AlignmentFlag side;
};

constexpr std::array<City, 13> Cities{{
    {"Aberdeen", {-2.10, 57.15}, Qt::AlignRight},
    {"Belfast", {-5.93, 54.60}, Qt::AlignLeft},
    {"Birmingham", {-1.90, 52.48}, Qt::AlignRight},
    {"Cardiff", {-3.18, 51.48}, Qt::AlignLeft},
    {"Dublin", {-6.26, 53.35}, Qt::AlignLeft},
    {"Edinburgh", {-3.19, 55.95}, Qt::AlignRight},
    {"Glasgow", {-4.25, 55.86}, Qt::AlignLeft},
    {"Leeds", {-1.55, 53.80}, Qt::AlignRight},
    {"London", {-0.13, 51.51}, Qt::AlignRight},
    {"Newcastle", {-1.61, 54.98}, Qt::AlignRight},
    {"Norwich", {1.30, 52.63}, Qt::AlignRight},
    {"Plymouth", {-4.14, 50.38}, Qt::AlignBottom},
    {"Southampton", {-1.40, 50.91}, Qt::AlignBottom},
}};

void drawLand(const Canvas& canvas, const QRectF& frame)
{
    // Built on the first call and kept, as is the coast, so later drawings reuse them.
    static const std::vector<ZoneArea> areas = zoneAreas();
    static const QPainterPath coast = coastline();

    // Green is the base, so land outside the listed areas ends up green.
    canvas.box(frame, colourOf(WindZone::Green));
    for (const ZoneArea& area : areas)
        canvas.fill(area.outline, colourOf(area.zone));

    // The sea goes over the zones, with the islands as holes in it.
    QPainterPath sea = coast;
    // The holes come from the odd-even rule, a path's default: a point on an island lies within
    // both the coast and the rectangle and stays unpainted.
    sea.addRect(frame);
    canvas.fill(sea, Sea);
    canvas.hairline(coast, Ink::slate);
}

void drawCity(const Canvas& canvas, const City& city)
{
    const QPointF dot = onMap(city.place);
    canvas.disc(dot, 3.8, Ink::navy);
    canvas.disc(dot, 2.1, Ink::white);

    constexpr Lettering lettering{.size = 13, .colour = Ink::navy, .alignment = Qt::AlignHCenter};
    constexpr double gap = 6;
    QRectF label(0, 0, lettering.widthOf(city.name) + 9, 17);
    // To the side, the label's near edge stays 6 units from the dot: a label 60 wide has its
    // centre 6 + 30 = 36 away. Below, it starts 6 to the left of the dot and 18 down.
    if (city.side == Qt::AlignBottom)
        label.moveTopLeft(dot + QPointF(-gap, 3 * gap));
    else
        label.moveCenter(dot + QPointF((city.side == Qt::AlignLeft ? -1 : 1) * (gap + label.width() / 2), 0));
    canvas.box(label, QColor(0xFF, 0xFF, 0xFF, 0xD0), 5);
    canvas.text(label.center() + QPointF(0, 4.5), city.name, lettering);
}

void drawKey(const Canvas& canvas)
{
    constexpr Lettering heading{.size = 19, .colour = Ink::blue};
    constexpr Lettering note{Typeface::helveticaLightFont, 14.5, Ink::navy};

    canvas.text({24, 42}, "Indicative wind zones", heading);
    QRectF step(24, 54, 47, 13);
    for (const WindZone zone : {WindZone::Green, WindZone::Yellow, WindZone::Orange, WindZone::Red}) {
        // Steps advance by 47 but are drawn 45 wide, which leaves gaps of 2. The last ends at 24 +
        // 4 * 47 - 2 = 210, where "Windier" is aligned.
        canvas.box(step.adjusted(0, 0, -2, 0), colourOf(zone), 3);
        step.translate(step.width(), 0);
    }
    canvas.text({24, 84}, "Calmer", note);
    canvas.text({210, 84}, "Windier", {note.typeface, note.size, note.colour, Qt::AlignRight});
    canvas.text({24, 728}, "Near a boundary or on high", note);
    canvas.text({24, 747}, "ground, choose the windier zone.", note);
}

} // namespace

Picture windZoneMap()
{
    return artwork("WindPictures/windZoneMap", MapSize, [](const Canvas& canvas) {
        const QRectF frame({}, MapSize);
        // The land fills the whole map while the frame lies 2 units inside it, so the colours
        // reach the frame's edges.
        canvas.framed(frame.adjusted(2, 2, -2, -2), 14, [&] { drawLand(canvas, frame); });
        for (const City& city : Cities)
            drawCity(canvas, city);
        drawKey(canvas);
    });
}

Picture zoneSwatch(WindZone zone)
{
    return artwork("WindPictures/zoneSwatch" + keyOf(zone), {48, 48}, [zone](const Canvas& canvas) {
        canvas.box({0, 0, 48, 48}, colourOf(zone).darker(122), 10);
        // Inset by 1.5 with the radius reduced by the same 1.5, so the darker border keeps its
        // width round the corners.
        canvas.box({1.5, 1.5, 45, 45}, colourOf(zone), 8.5);
    });
}

} // namespace lorvane::WindPictures
