/*
 * Paints a plan of a square tower inside a lift shaft, with arrows for its length and width. The
 * parts are painted from the bottom up, and later ones hide what lies beneath, so the order of the
 * calls matters. Shaft and tower share the centre (200, 200), which lets the tubes and dimensions
 * be drawn once about a middle point and then turned into place.
 */
#include "Images/QuestionPictures.h"
#include "Images/flat/Canvas.h"
#include "Images/kit/Drawing.h"

namespace lorvane::QuestionPictures {

using namespace flat;
using namespace kit;

namespace {

constexpr QRectF Shaft{34, 34, 332, 332};
/// Through the standards, which is where a tower is measured.
constexpr QRectF Tower{76, 76, 248, 248};
constexpr double Wall = 26;
constexpr double TubeWidth = 6;

void outlinedBox(const Canvas& canvas, const QRectF& box, const QColor& colour)
{
    constexpr double Outline = 0.9;
    // The outline is a larger box painted first, so it lies outside the given size.
    canvas.box(box.adjusted(-Outline, -Outline, Outline, Outline), Paint::darkened(colour, 0.6));
    canvas.box(box, colour);
}

void drawShaft(const Canvas& canvas)
{
    const QRectF outside = Shaft.adjusted(-Wall, -Wall, Wall, Wall);
    outlinedBox(canvas, outside, Paint::wall);
    const QColor hatching = Paint::darkened(Paint::wall, 0.25);
    // Each step draws one diagonal from the top left corner and one from the bottom right, 12
    // apart, until the two halves meet at the step of 384. The hatching crosses the whole square;
    // the floor painted next leaves it showing only in the walls.
    for (int step = 1; step <= 32; ++step) {
        const double reach = step * outside.width() / 32;
        canvas.line(outside.topLeft() + QPointF(reach, 0), outside.topLeft() + QPointF(0, reach), hatching, 0.8);
        canvas.line(outside.bottomRight() - QPointF(reach, 0), outside.bottomRight() - QPointF(0, reach), hatching,
                    0.8);
    }
    const QColor floor = Paint::lightened(Paint::ground, 0.55);
    outlinedBox(canvas, Shaft, floor);

    // Starts 1 inside the shaft and ends 1 beyond the wall, so it also covers the outlines on both
    // sides and the opening reads as a gap.
    const QRectF doorway(140, Shaft.bottom() - 1, 120, Wall + 2);
    canvas.box(doorway, floor);
    for (const double left : {doorway.left(), doorway.center().x()})
        outlinedBox(canvas, {left, doorway.top() + 11, doorway.width() / 2, 6}, Paint::interior);
}

/// A tube from wall to wall, with a plate at each end. Drawn across, about the middle of the shaft.
void drawButtedTube(const Canvas& canvas, double y)
{
    const double half = Shaft.width() / 2;
    outlinedBox(canvas, {-half, y - TubeWidth / 2, 2 * half, TubeWidth}, Paint::steel);
    for (const double x : {-half, half - 4})
        outlinedBox(canvas, {x, y - 12, 4, 24}, Paint::darkSteel);
}

void drawTower(const Canvas& canvas)
{
    // The tube lies 116 from the middle, just within the standards at 124, and four turns give one
    // for each side. The second pair is painted over the first where they cross.
    for (const double degrees : {0, 180, 90, 270})
        canvas.placed(Shaft.center(), 1, degrees, [&] { drawButtedTube(canvas, Tower.width() / 2 - TubeWidth - 2); });

    constexpr int Boards = 10;
    // The deck spans 90 to 310 downwards, so ten boards are 22 each. The tubes at 84 and 316 stay
    // in view beside it, while the upright pair disappears beneath it.
    const QRectF deck = Tower.adjusted(2, 14, -2, -14);
    const double board = deck.height() / Boards;
    for (int index = 0; index < Boards; ++index) {
        outlinedBox(canvas, {deck.left(), deck.top() + index * board, deck.width(), board},
                    Paint::lightened(Paint::timber, index % 2 == 0 ? 0.2 : 0.34));
    }
    for (const QPointF standard : {Tower.topLeft(), Tower.topRight(), Tower.bottomLeft(), Tower.bottomRight()}) {
        canvas.disc(standard, 7, Paint::ink);
        canvas.ring(standard, 4.6, Paint::steel, 2.6);
    }
}

/// From standard to standard, drawn across, `y` from the middle of the tower.
void drawDimension(const Canvas& canvas, double y, const QString& name)
{
    const double half = Tower.width() / 2;
    for (const double x : {-half, half})
        canvas.line({x, y - 14}, {x, half - 8}, Paint::accent, 1.5);
    // Stops 8 short of each end, so the thick line ends inside the arrowheads and does not blunt
    // their tips.
    canvas.line({-half + 8, y}, {half - 8, y}, Paint::accent, 4);
    // The path has its tip at the origin and opens to the right, so it points left as it is; the
    // other end needs half a turn.
    canvas.placed({-half, y}, 1, 0, [&] { canvas.fill("M0 0 L20 -9 V9 Z", Paint::accent); });
    canvas.placed({half, y}, 1, 180, [&] { canvas.fill("M0 0 L20 -9 V9 Z", Paint::accent); });
    // Painted after the line, so the label interrupts it.
    canvas.box({-42, y - 15, 84, 30}, Paint::accent, 8);
    canvas.text({0, y + 6.5}, name, {.size = 19, .colour = Paint::white, .alignment = Qt::AlignHCenter});
}

} // namespace

Picture liftShaftPlan()
{
    return artwork("QuestionPictures/liftShaftPlan", TileFrame, [](const Canvas& canvas) {
        drawShaft(canvas);
        drawTower(canvas);
        canvas.placed(Tower.center(), 1, 0, [&] { drawDimension(canvas, 70, "Length"); });
        // The two dimensions cross 70 from the middle, outside the labels, which reach only 42.
        canvas.placed(Tower.center(), 1, -90, [&] { drawDimension(canvas, 70, "Width"); });
    });
}

} // namespace lorvane::QuestionPictures
