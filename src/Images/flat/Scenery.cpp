/*
 * Draws the wind scenes' shared frame and their props. scene paints the sky first and then runs
 * the caller's draw over it, inside the frame. A prop that stands on the ground makes its foot the
 * origin through canvas.placed, so heights are negative and one scale resizes the whole shape.
 * Within a prop, parts run from back to front.
 */
#include "Images/flat/Scenery.h"

#include "Images/flat/Inks.h"

#include <array>

namespace lorvane::flat {

namespace {

constexpr QRectF SceneFrame{0, 0, 400, 400};
constexpr QColor Sky{0xD3, 0xE6, 0xF8};
constexpr QColor Glass{0x8F, 0xB1, 0xDA};

void drawScaffold(const Canvas& canvas)
{
    canvas.stroke("M-19 0 L19 -30 L-19 -60", Ink::accent, 1.8);
    canvas.stroke("M-61 -45 H61 M-61 -68 H61 M-61 -76 H61", Ink::accent, 1.8);
    canvas.stroke("M-57 -1 V-80 M-19 -1 V-80 M19 -1 V-80 M57 -1 V-80", Ink::accent, 2.8);
    for (const double lift : {-32.0, -62.0})
        canvas.box({-62, lift, 124, 4.6}, Ink::accent.darker(118), 1);
}

} // namespace

Picture scene(const QString& name, std::function<void(const Canvas&)> draw)
{
    // The lambda takes the function over by move and owns it, so it doesn't rely on the parameter
    // after scene returns.
    return artwork("WindPictures/" + name, SceneFrame.size(), [draw = std::move(draw)](const Canvas& canvas) {
        canvas.framed(SceneFrame, 22, [&] {
            canvas.box(SceneFrame, fade(0, Sky, 300, Sky.lighter(112)));
            draw(canvas);
        });
    });
}

void drawSite(const Canvas& canvas, QPointF foot, double scale)
{
    canvas.placed(foot, scale, 0, [&] {
        canvas.box({20, -112, 11, 24}, Ink::slate);
        canvas.box({-49, -72, 98, 72}, Ink::paleBlue);
        canvas.box({-47.5, -72, 95, 72}, Ink::white);
        canvas.fill("M-54 -71 L-34 -102 H34 L54 -71 Z", Ink::blue);
        for (const double x : {-42.0, -7.0, 28.0}) {
            canvas.box({x, -54, 14, 16}, Glass);
            // The middle column gets a door: 24 units from -24 reach the ground, where the windows
            // stop at -9. Comparing with -7 is exact because x comes straight from the list.
            canvas.box({x, -24, 14, x == -7 ? 24.0 : 15.0}, x == -7 ? Ink::blue : Glass);
        }
        drawScaffold(canvas);
    });
}

void drawHouse(const Canvas& canvas, QPointF foot, double scale, QColor wall)
{
    canvas.placed(foot, scale, 0, [&] {
        // Drawn before the wall, whose roof slope then hides the chimney's foot.
        canvas.box({12, -82, 8, 22}, wall.darker(125));
        canvas.fill("M-28 0 V-52 L0 -80 L28 -52 V0 Z", wall);
        canvas.stroke("M-31 -49 L0 -80 L31 -49", Ink::slate, 5);
        for (const QPointF window : {QPointF(-19, -48), {6, -48}, {6, -23}})
            canvas.box({window, QSizeF(13, 14)}, Ink::white);
        canvas.box({-19, -23, 13, 23}, Ink::slate);
    });
}

void drawTree(const Canvas& canvas, QPointF foot, double scale, QColor leaves)
{
    canvas.placed(foot, scale, 0, [&] {
        canvas.fill("M-14 -18 C-33 -18 -34 -42 -21 -47 C-25 -76 22 -78 21 -49 C35 -43 33 -18 14 -18 Z", leaves);
        canvas.fill("M21 -49 C35 -43 33 -18 14 -18 H-14 C10 -22 20 -34 21 -49 Z", leaves.darker(114));
        canvas.fill("M-3 0 L-2 -24 L-10 -33 L-8 -35 L-1.5 -29 L0 -44 L2 -26 L9 -32 L10 -30 L2.4 -21 L3 0 Z", Bark);
    });
}

void drawCloud(const Canvas& canvas, QPointF foot, double scale, QColor colour)
{
    canvas.placed(foot, scale, 0, [&] {
        canvas.fill("M-34 0 C-50 0 -48 -22 -31 -20 C-30 -44 4 -48 11 -26 C22 -33 34 -26 34 -17 C48 -17 48 0 35 0 Z",
                    colour);
    });
}

void drawGust(const Canvas& canvas, QPointF start, int streaks)
{
    constexpr std::array curls{"M8 0 H78 C98 0 98 -26 81 -26 C73 -26 69 -21 68 -16",
                               "M0 30 H64 C82 30 82 53 67 53 C60 53 56 49 55 45",
                               "M-8 15 H122 C146 15 146 -16 126 -16 C117 -16 112 -10 111 -5"};
    canvas.placed(start, 1, 0, [&] {
        // The first curl is the middle one, the second adds one below and the third a longer one
        // above. Zero draws nothing, and at() throws past three.
        for (int streak = 0; streak < streaks; ++streak)
            canvas.stroke(curls.at(streak), Ink::midBlue, 4.5);
    });
}

} // namespace lorvane::flat
