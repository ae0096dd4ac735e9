/*
 * Draws two square signs, one for work in progress and one for a refused sheet. Both begin with
 * the same pale disc, and then add shapes from back to front, because later ones hide earlier
 * ones. Boards, cones and sheet use small local coordinates, which canvas.placed sets into the
 * 400-unit square; the disc and the triangle use the square's own.
 */
#include "Images/ShellPictures.h"
#include "Images/flat/Canvas.h"
#include "Images/flat/Inks.h"

namespace lorvane::ShellPictures {

using namespace flat;

namespace {

constexpr QSizeF SignSize{400, 400};

void drawBackdrop(const Canvas& canvas)
{
    canvas.disc({200, 200}, 186, Ink::mist);
}

void drawStripedBoard(const Canvas& canvas, double top)
{
    canvas.placed({62, top}, 1, 0, [&] {
        canvas.box({-4, -4, 284, 46}, Ink::navy, 7);
        canvas.box({0, 0, 276, 38}, Ink::white, 3.5);
        // Five stripes 54 units apart fit without clipping: the first spans 6 to 54 and the last
        // 222 to 270, inside the board's 276.
        for (int stripe = 0; stripe < 5; ++stripe)
            canvas.fill(pathOf("M28 0 H54 L32 38 H6 Z").translated(stripe * 54, 0), Ink::accent);
    });
}

void drawCone(const Canvas& canvas, QPointF foot)
{
    canvas.placed(foot, 0.7, 0, [&] {
        canvas.fill("M-27 -8 L-7 -88 Q0 -96 7 -88 L27 -8 Z", Ink::accent);
        // The band's corners lie on the cone's sides: at -64 the side is 27 - 20 * 56 / 80 = 13
        // from the middle, and at -40 it is 19. Reshaping the cone means moving them too.
        canvas.fill("M-13 -64 H13 L19 -40 H-19 Z", Ink::white);
        canvas.fill("M2 -92 Q5 -91 7 -88 L27 -8 H12 Z", Ink::shadow);
        canvas.box({-36, -10, 72, 10}, Ink::navy, 3.5);
    });
}

void drawWarningTriangle(const Canvas& canvas)
{
    const QPainterPath triangle = pathOf("M200 48 L262 154 H138 Z");
    // Strokes of 26 and 14 along one path leave (26 - 14) / 2 = 6 units of navy outside the amber.
    // The fill then hides the inner navy, so it must come after.
    canvas.stroke(triangle, Ink::navy, 26);
    canvas.stroke(triangle, Ink::amber, 14);
    canvas.fill(triangle, Ink::amber);
    canvas.line({200, 84}, {200, 118}, Ink::navy, 13);
    canvas.disc({200, 141}, 7.5, Ink::navy);
}

void drawRefusedSheet(const Canvas& canvas)
{
    canvas.box({6, 8, 200, 272}, Ink::shadow, 12);
    canvas.box({-1.5, -1.5, 203, 275}, Ink::paleBlue, 11);
    canvas.box({0, 0, 200, 272}, Ink::white, 10);
    canvas.line({26, 30}, {128, 30}, Ink::blue, 10);
    canvas.line({24, 50}, {174, 50}, Ink::paleBlue, 5);

    canvas.stroke("M32 180 L68 148 L32 116 L68 84", Ink::steel, 2.5);
    canvas.stroke("M24 84 H112 M24 116 H112 M24 148 H112 M32 72 V180 M68 72 V180 M104 72 V180", Ink::slate, 3);
    canvas.stroke("M26 181 H38 M62 181 H74 M98 181 H110", Ink::slate, 3);
    canvas.stroke("M30 111 H106 M30 143 H106", Ink::amber, 5);

    canvas.stroke("M128 86 L132 90 L139 81 M128 114 L132 118 L139 109", Ink::teal, 3.5);
    canvas.stroke("M129 137 L138 146 M138 137 L129 146", Ink::crimson, 3.5);
    canvas.stroke("M150 86 H176 M150 114 H176 M150 142 H176 M24 208 H150 M24 226 H150 M24 244 H96", Ink::paleBlue, 5);
}

} // namespace

Picture underConstruction()
{
    return artwork("ShellPictures/underConstruction", SignSize, [](const Canvas& canvas) {
        drawBackdrop(canvas);
        canvas.box({30, 338, 340, 14}, Ink::paleBlue, 7);
        // Posts come before the boards so that they pass behind them. The short middle one bridges
        // the gap between the triangle and the upper board.
        canvas.stroke("M112 176 V340 M288 176 V340 M200 160 V200", Ink::slate, 11);
        canvas.stroke("M92 340 H132 M268 340 H308", Ink::navy, 10);
        drawStripedBoard(canvas, 190);
        drawStripedBoard(canvas, 252);
        drawWarningTriangle(canvas);
        drawCone(canvas, {164, 366});
        drawCone(canvas, {236, 366});
    });
}

Picture notCompliant()
{
    return artwork("ShellPictures/notCompliant", SignSize, [](const Canvas& canvas) {
        drawBackdrop(canvas);
        canvas.placed({76, 70}, 1, -5, [&] { drawRefusedSheet(canvas); });
        canvas.placed({288, 290}, 1, 0, [&] {
            canvas.disc({3, 6}, 72, Ink::shadow);
            canvas.disc({}, 72, Ink::white);
            canvas.disc({}, 64, Ink::crimson);
            canvas.stroke("M-24 -24 L24 24 M24 -24 L-24 24", Ink::white, 15);
        });
    });
}

} // namespace lorvane::ShellPictures
