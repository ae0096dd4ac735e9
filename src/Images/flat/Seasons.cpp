/*
 * Draws one view in summer and in winter. season picks a drawing and passes it to scene, which
 * puts the sky and frame around it. Both drawings build on the same ground paths, feet and site
 * scale, so the land and house stay put while weather, colours and tree change. They work from sky
 * to foreground, with flowers or snowflakes last.
 */
#include "Images/PictureName.h"
#include "Images/WindPictures.h"
#include "Images/flat/Inks.h"
#include "Images/flat/Scenery.h"

namespace lorvane::WindPictures {

using namespace flat;

namespace {

// Both seasons show the same view.
constexpr auto FarGround = "M0 290 Q110 256 220 284 Q320 262 400 278 V400 H0 Z";
constexpr auto NearGround = "M0 330 Q200 312 400 332 V400 H0 Z";
constexpr QPointF SiteFoot{270, 350};
constexpr double SiteScale = 1.4;
constexpr QPointF TreeFoot{92, 346};

void drawSummer(const Canvas& canvas)
{
    constexpr QPointF sun{300, 94};
    canvas.disc(sun, 36, Ink::amber);
    // One ray is drawn to the right, 48 to 62 units from the middle, and turned by 0, 30 and so on
    // up to 330 degrees. It starts outside the disc's radius of 36.
    for (int ray = 0; ray < 12; ++ray)
        canvas.placed(sun, 1, ray * 30, [&] { canvas.line({48, 0}, {62, 0}, Ink::amber, 6); });
    drawGust(canvas, {40, 96}, 1);

    canvas.fill(FarGround, FarGrass);
    canvas.fill(NearGround, Grass);
    drawTree(canvas, TreeFoot, 2.5);
    drawSite(canvas, SiteFoot, SiteScale);
    for (const QPointF flower : {QPointF(36, 364), {70, 380}, {134, 362}, {176, 380}, {262, 376}, {350, 372}}) {
        canvas.disc(flower, 5, Ink::white);
        canvas.disc(flower, 2, Ink::amber);
    }
}

void drawBareTree(const Canvas& canvas)
{
    // At scale 1, unlike the summer tree at 2.5, because these paths are already full size: the
    // trunk is 168 units tall.
    canvas.placed(TreeFoot, 1, 0, [&] {
        canvas.fill("M-8 0 Q-3 -90 4 -168 Q5 -90 8 0 Z", Bark);
        canvas.stroke(
            "M0 -52 Q-36 -70 -46 -122 M2 -66 Q42 -82 54 -124 M1 -98 Q-20 -116 -22 -152 M3 -110 Q26 -126 31 -156", Bark,
            4.4);
        canvas.stroke("M-33 -86 L-60 -96 M38 -93 L66 -96 M-39 -99 L-30 -122 M43 -100 L38 -126 M-16 -124 L-36 -142",
                      Bark, 2.8);
    });
}

void drawWinter(const Canvas& canvas)
{
    // Covers the sky that scene has already painted, so it must come first.
    canvas.box({0, 0, 400, 400}, fade(0, QColor(0xA9, 0xB7, 0xD4), 300, QColor(0xD5, 0xDE, 0xEE)));
    drawCloud(canvas, {330, 84}, 1.2, Ink::mist);
    drawCloud(canvas, {268, 112}, 1.5, QColor(0x7D, 0x8B, 0xAC));
    drawGust(canvas, {36, 84}, 3);

    canvas.fill(FarGround, QColor(0xE9, 0xEF, 0xF9));
    canvas.fill(NearGround, Ink::white);
    drawBareTree(canvas);
    drawSite(canvas, SiteFoot, SiteScale);
    // The same foot and scale as the site, and after it, so the snow lands on the roof: its top at
    // -104 covers the ridge that drawSite puts at -102.
    canvas.placed(SiteFoot, SiteScale, 0, [&] {
        canvas.fill("M-44 -88 L-35 -104 H35 L44 -88 Q32 -82 22 -90 Q10 -82 0 -90 Q-12 -82 -22 -90 Q-32 -82 -44 -88 Z",
                    Ink::white);
        canvas.box({-68, 0, 136, 3}, Ink::mist, 1.5);
    });
    for (const QPointF flake : {QPointF(216, 146),
                                {268, 150},
                                {326, 136},
                                {368, 170},
                                {176, 190},
                                {28, 190},
                                {160, 236},
                                {378, 232},
                                {142, 152},
                                {22, 250}}) {
        canvas.placed(flake, 1, 15,
                      [&] { canvas.stroke("M-7 0 H7 M-3.5 -6 L3.5 6 M3.5 -6 L-3.5 6", Ink::white, 2.2); });
    }
}

} // namespace

Picture season(Season season)
{
    return scene("season" + keyOf(season), season == Season::Summer ? drawSummer : drawWinter);
}

} // namespace lorvane::WindPictures
