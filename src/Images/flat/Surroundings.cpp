/*
 * Draws four views that show how open the land round a site is, from a city to the coast.
 * surroundings uses the enum's value as an index into its list of drawings and passes the choice
 * to scene, which adds sky and frame. The drawings go from far to near, so the site comes after
 * the land or street it stands on, and the gust comes last. City, town and country put the site on
 * StreetLevel.
 */
#include "Images/PictureName.h"
#include "Images/WindPictures.h"
#include "Images/flat/Inks.h"
#include "Images/flat/Scenery.h"

#include <array>

namespace lorvane::WindPictures {

using namespace flat;

namespace {

constexpr double StreetLevel = 338;

void drawStreet(const Canvas& canvas, QColor verge)
{
    // The verge takes 18 units and the road 44, which brings 338 to 400, the scene's lower edge.
    canvas.box({0, StreetLevel, 400, 18}, verge);
    canvas.box({0, StreetLevel + 18, 400, 44}, Ink::slate);
    for (int dash = 0; dash < 7; ++dash)
        canvas.box({12 + 58.0 * dash, StreetLevel + 37, 30, 4}, Ink::mist);
}

void drawBlock(const Canvas& canvas, double left, double width, double height, QColor wall)
{
    constexpr QSizeF window{9, 11};
    constexpr QSizeF pitch{16, 21};
    const double top = StreetLevel - height;
    // The casts round down, so only whole columns and floors are drawn: 62 by 236 gives 54 / 16 =
    // 3 columns and 220 / 21 = 10 floors. A block narrower than 24 gets no windows.
    const int columns = static_cast<int>((width - 8) / pitch.width());
    const int floors = static_cast<int>((height - 16) / pitch.height());
    // Centres the row of windows: a width of 62 with 3 columns leaves (62 - 32 - 9) / 2 = 10.5 on
    // both sides.
    const QPointF first(left + (width - (columns - 1) * pitch.width() - window.width()) / 2, top + 13);

    canvas.box({left, top, width, height}, wall);
    canvas.box({left - 2, top - 4, width + 4, 5}, wall.darker(120));
    canvas.box({left + width / 4, top - 13, width / 3, 9}, wall);
    for (int floor = 0; floor < floors; ++floor) {
        // Half-transparent white, so the wall tints its windows.
        for (int column = 0; column < columns; ++column)
            canvas.box({first + QPointF(column * pitch.width(), floor * pitch.height()), window},
                       QColor(0xFF, 0xFF, 0xFF, 0x80));
    }
}

void drawCity(const Canvas& canvas)
{
    drawCloud(canvas, {338, 74}, 0.85);
    canvas.fill("M0 340 V150 H40 V112 H84 V180 H150 V128 H190 V170 H226 L252 44 L256 58 L260 40 L288 170 H330 V112 "
                "H376 V160 H400 V340 Z",
                QColor(0xBD, 0xCC, 0xE8));
    drawBlock(canvas, 82, 62, 236, Ink::midBlue);
    drawBlock(canvas, 152, 76, 172, QColor(0x93, 0xA5, 0xCE));
    drawBlock(canvas, 236, 76, 200, Ink::midBlue.darker(112));
    // This block and the next stand in front: they overlap their taller neighbours, so they come
    // after them.
    drawBlock(canvas, 8, 90, 168, Ink::blue.lighter(118));
    drawBlock(canvas, 300, 92, 150, Ink::slate.lighter(118));
    drawStreet(canvas, Ink::paleBlue);
    drawSite(canvas, {200, StreetLevel}, 1.15);
    drawGust(canvas, {24, 62}, 1);
}

void drawTown(const Canvas& canvas)
{
    constexpr QColor farLeaves{0x86, 0xBD, 0x8E};
    constexpr QColor farWall{0xB9, 0xC4, 0xDE};

    drawCloud(canvas, {310, 92}, 1.1);
    canvas.fill("M0 270 Q200 226 400 270 V340 H0 Z", FarGrass);
    canvas.fill("M286 280 V190 L300 128 L314 190 V226 H350 L362 244 V280 Z", farWall);
    canvas.disc({300, 204}, 6, Ink::white);
    // Smaller and paler than the trees at street level, which makes them look further off.
    for (const QPointF foot : {QPointF(22, 282), {76, 268}, {134, 262}, {246, 258}, {384, 284}})
        drawTree(canvas, foot, 1.35, farLeaves);
    drawTree(canvas, {118, StreetLevel}, 1.9);
    drawTree(canvas, {284, StreetLevel}, 1.7);
    // The outer houses, at -2 and 404, run over the picture's edges, so the row seems to go on.
    drawHouse(canvas, {-2, StreetLevel}, 1.15, QColor(0xE8, 0xCF, 0xA6));
    drawHouse(canvas, {70, StreetLevel}, 1.2, QColor(0xCB, 0x8D, 0x76));
    drawHouse(canvas, {332, StreetLevel}, 1.2, QColor(0xE8, 0xCF, 0xA6));
    drawHouse(canvas, {404, StreetLevel}, 1.15, QColor(0xCB, 0x8D, 0x76));
    drawStreet(canvas, Grass);
    drawSite(canvas, {200, StreetLevel}, 1.15);
    drawGust(canvas, {32, 110}, 1);
}

void drawSheep(const Canvas& canvas, QPointF foot)
{
    canvas.placed(foot, 1, 0, [&] {
        // The legs reach up to -8 and the fleece down to -5, so the fleece comes second to cover
        // their tops.
        canvas.stroke("M-7 -8 V0 M7 -8 V0", Ink::navy, 2.4);
        canvas.box({-14, -22, 28, 17}, Ink::white, 8.5);
        canvas.box({9, -21, 11, 8}, Ink::navy, 4);
    });
}

void drawCountry(const Canvas& canvas)
{
    drawCloud(canvas, {306, 100}, 1.15);
    drawCloud(canvas, {232, 160}, 0.6);
    canvas.fill("M0 252 Q90 228 200 248 Q310 226 400 244 V400 H0 Z", FarGrass);
    canvas.fill("M180 290 Q290 252 400 266 V340 H180 Z", QColor(0xF0, 0xDC, 0x92));
    canvas.stroke("M270 304 Q330 280 400 281 M316 314 Q356 296 400 296", QColor(0xDF, 0xC4, 0x6C), 3);
    canvas.stroke("M240 274 Q320 256 400 265", DarkGrass, 5);
    drawTree(canvas, {352, 262}, 0.5);
    drawTree(canvas, {52, 244}, 0.36, DarkGrass);
    // The far hill and the field run on down behind this nearer slope, which hides their lower
    // edges.
    canvas.fill("M0 284 Q140 268 400 326 V400 H0 Z", Grass);
    canvas.fill("M0 352 Q200 384 400 350 V400 H0 Z", DarkGrass);
    drawSite(canvas, {200, StreetLevel}, 1.15);
    for (const QPointF foot : {QPointF(40, 322), {84, 342}, {326, 352}})
        drawSheep(canvas, foot);
    // Two streaks, against one in the city and the town and three on the coast: the more open the
    // land, the stronger the wind.
    drawGust(canvas, {36, 150}, 2);
}

void drawCoast(const Canvas& canvas)
{
    constexpr QColor water{0x4F, 0x8F, 0xCF};
    constexpr auto shore = "M400 262 C300 266 250 290 222 312 C190 338 120 352 104 400 H400 Z";

    drawCloud(canvas, {312, 96}, 1.1);
    canvas.box({0, 236, 400, 164}, fade(236, QColor(0x86, 0xB8, 0xE6), 400, water.darker(108)));
    const QPainterPath wave = pathOf("M0 0 Q7 7 14 0 Q21 7 28 0 Q35 7 42 0");
    for (const QPointF crest : {QPointF(122, 262), {132, 300}, {20, 308}, {66, 338}, {16, 370}})
        canvas.stroke(wave.translated(crest), Ink::white, 3);
    canvas.fill("M42 262 H92 L84 273 H49 Z", Ink::navy);
    canvas.fill("M66 258 V202 Q86 228 88 258 Z M62 258 V214 L44 258 Z", Ink::white);

    // Half of the 9-unit stroke lies inside the shore and the sand then hides it, leaving 4.5
    // units of surf on the water side.
    canvas.stroke(shore, Ink::white, 9);
    canvas.fill(shore, QColor(0xF2, 0xDF, 0xB0));
    canvas.fill("M400 278 C310 282 270 304 240 324 C214 342 176 362 168 400 H400 Z", Grass);
    drawSite(canvas, {304, 352}, 1.15);
    canvas.stroke("M226 170 Q235 160 243 171 Q251 160 260 170 M268 146 Q275 138 281 147 Q287 138 294 146", Ink::slate,
                  2.6);
    drawGust(canvas, {40, 112}, 3);
}

} // namespace

Picture surroundings(WindSiteSurroundings surroundings)
{
    // In the order of WindSiteSurroundings. Woodland shelters a site as a town does, and shares its picture.
    constexpr std::array drawings{drawCity, drawTown, drawCountry, drawCoast};
    return scene("surroundings" + keyOf(surroundings), drawings.at(static_cast<size_t>(surroundings)));
}

} // namespace lorvane::WindPictures
