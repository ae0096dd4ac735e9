/*
 * Draws five small pictures, four word marks and one tall panel, each from a function that hands
 * `artwork` a name, a size and a drawing lambda. Shapes are laid down back to front, so the order
 * of calls inside a lambda decides what covers what. The two Fendral pictures share the `ladder`
 * helper, with their own stiles and rung spacing.
 */
#include "Images/ShellPictures.h"
#include "Images/flat/Canvas.h"
#include "Images/flat/Inks.h"

namespace lorvane::ShellPictures {

using namespace flat;

namespace {

constexpr QSizeF WordMarkSize{129, 48};

/// Two stiles at the sides of `stiles`, with rungs `step` apart, centred between its top and bottom.
void ladder(const Canvas& canvas, const QRectF& stiles, int rungs, double step)
{
    canvas.line(stiles.topLeft(), stiles.bottomLeft(), Ink::amber, 1.1);
    canvas.line(stiles.topRight(), stiles.bottomRight(), Ink::amber, 1.1);
    // Seven rungs 6 apart span 36, so between stiles 44 high that start at 6, the first lies at 6
    // + (44 - 36) / 2 = 10 and the last at 46.
    const double first = stiles.top() + (stiles.height() - (rungs - 1) * step) / 2;
    for (int rung = 0; rung < rungs; ++rung)
        canvas.line({stiles.left(), first + step * rung}, {stiles.right(), first + step * rung}, Ink::amber, 1);
}

} // namespace

Picture Zelbar_Image()
{
    // Two ledgers and a brace make the Z.
    return artwork("ShellPictures/Zelbar_Image", WordMarkSize, [](const Canvas& canvas) {
        canvas.box({0.5, 5, 38, 38}, Ink::blue, 8);
        canvas.stroke("M8.5 15.5 H30.5 M8.5 32.5 H30.5", Ink::white, 3.6);
        canvas.stroke("M27 15.5 L12 32.5", Ink::amber, 3.6);
        // These points are the two ends of the brace, so they must move with its path; the discs
        // come last to cover those ends.
        for (const QPointF coupler : {QPointF(27, 15.5), {12, 32.5}}) {
            canvas.disc(coupler, 3.4, Ink::amber);
            canvas.disc(coupler, 1.2, Ink::blue);
        }
        canvas.text({45, 34}, "Zelbar", {.size = 28.5, .colour = Ink::blue});
    });
}

Picture Fendral_Image()
{
    return artwork("ShellPictures/Fendral_Image", {28, 56}, [](const Canvas& canvas) {
        canvas.box({0.5, 0.5, 27, 55}, Ink::teal, 4);
        ladder(canvas, {19.5, 6, 4.5, 44}, 7, 6);
        canvas.placed({15, 28}, 1, -90, [&] {
            canvas.text({}, "Fendral", {.size = 13.4, .colour = Ink::white, .alignment = Qt::AlignHCenter});
        });
    });
}

Picture fendralLogo()
{
    return artwork("ShellPictures/fendralLogo", WordMarkSize, [](const Canvas& canvas) {
        canvas.box({0.5, 5, 38, 38}, Ink::teal, 8);
        ladder(canvas, {14, 10, 11, 28}, 5, 5.5);
        canvas.text({44, 33}, "Fendral", {.size = 24, .colour = Ink::teal});
    });
}

Picture trelmoLogo()
{
    return artwork("ShellPictures/trelmoLogo", WordMarkSize, [](const Canvas& canvas) {
        const QPainterPath nut = pathOf("M20 6.5 L35 15.2 V32.8 L20 41.5 L5 32.8 V15.2 Z");
        // A pen 4 wide in the fill's own ink pushes the sides out by 2, so the nut is larger than
        // its path.
        canvas.stroke(nut, Ink::accent, 4);
        canvas.fill(nut, Ink::accent);
        canvas.stroke("M12 18.5 H28 M20 18.5 V33", Ink::white, 3.6);
        canvas.text({43, 34}, "Trelmo", {Typeface::helveticaLightFont, 27.5, Ink::navy});
    });
}

Picture harnowLogo()
{
    // A hard hat on an open book.
    return artwork("ShellPictures/harnowLogo", WordMarkSize, [](const Canvas& canvas) {
        // Hat and book are mirrored about x = 18. The brim is drawn after the dome to hide its
        // flat foot at y = 26.
        canvas.fill("M5 26 C5 6 31 6 31 26 Z", Ink::amber);
        canvas.box({15, 8.5, 6, 12}, Ink::accent, 2);
        canvas.box({2, 24.5, 32, 4}, Ink::accent, 2);
        canvas.fill("M2 32 Q11 30 17.2 34 V40.5 Q11 36.5 2 38.5 Z M34 32 Q25 30 18.8 34 V40.5 Q25 36.5 34 38.5 Z",
                    Ink::navy);
        canvas.text({39, 33}, "Harnow", {Typeface::lubalinFont, 23, Ink::navy});
    });
}

} // namespace lorvane::ShellPictures
