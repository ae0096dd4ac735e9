/*
 * Composes the splash, the guidance covers and the software picture from small drawing helpers.
 * The public functions pass a name, a size and a lambda to artwork, and the lambda draws from back
 * to front, since later paint covers earlier. Titles and books are drawn in their own units, and
 * canvas.placed moves, scales or turns them into position. The showpiece scaffold serves both the
 * splash and the front cover.
 */
#include "Images/QuestionPictures.h"
#include "Images/ShellPictures.h"
#include "Images/flat/Canvas.h"
#include "Images/flat/Inks.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/FacadeScaffold.h"
#include "Images/kit/Site.h"

namespace lorvane::ShellPictures {

using namespace flat;

namespace {

/// The scaffold that stands for the product.
Picture showpiece()
{
    return kit::drawing("ShellPictures/showpiece", {400, 420}, [](kit::Scene& scene) {
        auto scaffold = kit::FacadeScaffold::independent(4);
        scaffold.colours.braces = kit::Paint::accent;
        scaffold.build(scene);
        scaffold.buildSite(scene);
        kit::worker(scene, scaffold.onBoards(2.55, 4));
        kit::brickStack(scene, scaffold.onBoards(1.4, 4), 3, 5);
        kit::worker(scene, scaffold.onBoards(1.5, 3));
    });
}

/// About 300 by 230 units.
void drawTitle(const Canvas& canvas)
{
    constexpr Lettering strapline{Typeface::helveticaLightFont, 21, Ink::mist};
    canvas.text({1, 26}, "Velk:13", {.size = 30, .colour = Ink::amber});
    canvas.text({-2, 94}, "Lorvane", {Typeface::lubalinFont, 72, Ink::white});
    canvas.box({1, 120, 56, 4}, Ink::amber, 2);
    canvas.text({0, 160}, "Compliance sheets for", strapline);
    canvas.text({0, 188}, "tube and fitting scaffolding", strapline);
}

QPainterPath polygon(const QList<QPointF>& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    return path;
}

void drawSplash(const Canvas& canvas, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const bool isLandscape = w > h;
    // The layout is designed for 810 by 480 units, or 480 by 810 upright, and a square counts as
    // upright. The smaller ratio wins so that the design fits both ways: 1620 by 720 gives min(2,
    // 1.5) = 1.5.
    const double scale = std::min(w / (isLandscape ? 810 : 480), h / (isLandscape ? 480 : 810));
    // The slanted edge runs from 0.5 to 0.41 of the width going down, or from 0.41 to 0.34 of the
    // height going right. `beyond` pushes only that edge outwards.
    const auto banner = [&](double beyond) {
        return isLandscape ? polygon({{0, 0}, {0.5 * w + beyond, 0}, {0.41 * w + beyond, h}, {0, h}})
                           : polygon({{0, 0}, {w, 0}, {w, 0.34 * h + beyond}, {0, 0.41 * h + beyond}});
    };

    canvas.box({{}, size}, fade(0, Ink::mist, h, Ink::white));
    // The amber banner goes first and reaches 7 scaled units further, so the blue one on top
    // leaves a strip of it along the slant.
    canvas.fill(banner(7 * scale), Ink::amber);
    canvas.fill(banner(0), fade(0, Ink::blue, isLandscape ? h : 0.4 * h, Ink::navy));
    canvas.placed(isLandscape ? QPointF(0.052 * w, 0.27 * h) : QPointF(0.1 * w, 0.07 * h), scale, 0,
                  [&] { drawTitle(canvas); });
    canvas.picture(showpiece(), isLandscape ? QRectF(0.52 * w, 0.05 * h, 0.46 * w, 0.83 * h)
                                            : QRectF(0.05 * w, 0.42 * h, 0.9 * w, 0.54 * h));

    const Picture publisher = Zelbar_Image();
    const QSizeF mark = publisher.size() * 0.85 * scale;
    // Placed by its lower edge, 18 scaled units up from the bottom. In landscape it starts to the
    // right of the banner, whose foot ends at 0.41 of the width.
    canvas.picture(publisher, {{(isLandscape ? 0.43 * w : 0) + 24 * scale, h - mark.height() - 18 * scale}, mark});
}

/// 210 by 297 units, about the middle of its lower edge.
void drawBook(const Canvas& canvas, QColor colour, const QString& subject)
{
    // The shadow shows 5 units beyond the cover on the right and below: 110 against 105, and 5
    // against 0.
    canvas.box({-103, -294, 213, 299}, Ink::shadow, 6);
    canvas.box({-105, -297, 210, 297}, colour, 4);
    canvas.box({-105, -297, 9, 297}, colour.darker(128), 3);
    canvas.text({-83, -252}, "Velk:13", {Typeface::lubalinFont, 36, Ink::white});
    canvas.text({-82, -231}, subject, {.size = 12.5, .colour = Ink::white});
    canvas.box({-96, -216, 201, 3}, Ink::amber);
    // Starts where the 9-unit spine ends and stops at -24, which leaves a band of cover colour at
    // the foot for the line that guidanceCovers adds.
    canvas.box({-96, -213, 201, 189}, fade(-213, Ink::mist, -24, Ink::white));
}

/// A device with its action bar. Its screen is `screen`.
void drawDevice(const Canvas& canvas, const QRectF& screen, double bezel, const QString& title)
{
    const QRectF body = screen.adjusted(-bezel, -bezel, bezel, bezel);
    canvas.box(body.translated(3, 5), Ink::shadow, bezel * 1.6);
    canvas.box(body, kit::Paint::ink, bezel * 1.6);
    canvas.box(screen, Ink::mist, 3);

    const QRectF bar(screen.topLeft(), QSizeF(screen.width(), 26));
    canvas.box(bar, Ink::blue, 3);
    canvas.picture(backIcon(), bar.adjusted(4, 4, -4, -4), Qt::AlignLeft);
    canvas.picture(homeIcon(), bar.adjusted(4, 4, -4, -4), Qt::AlignRight);
    canvas.text(bar.center() + QPointF(0, 4), title, {Typeface::lubalinFont, 11.5, Ink::white, Qt::AlignHCenter});
}

void drawTile(const Canvas& canvas, const QRectF& tile, ScaffoldType type, const QString& title)
{
    canvas.box(tile.translated(0, 1.5), Ink::shadow, 6);
    canvas.box(tile, Ink::white, 6);
    // Leaves 28 units at the foot for the title: a tile of 163 by 196 gives the picture 153 by
    // 162.
    canvas.picture(QuestionPictures::scaffoldType(type), tile.adjusted(5, 6, -5, -28));
    canvas.text({tile.center().x(), tile.bottom() - 12}, title,
                {.size = 11, .colour = Ink::blue, .alignment = Qt::AlignHCenter});
}

void drawSheet(const Canvas& canvas, const QRectF& page)
{
    canvas.box(page, Ink::white, 3);
    canvas.placed(page.topLeft(), 1, 0, [&] {
        canvas.line({10, 13}, {56, 13}, Ink::blue, 4);
        for (int item = 0; item < 5; ++item) {
            // Rows lie at 30, 45, 60, 75 and 90, and the remainder below varies their length: on a
            // page 92 wide they end at 82, 73, 64, 82 and 73.
            const double y = 30 + 15.0 * item;
            canvas.stroke(pathOf("M9 0 L12 3 L17 -3").translated(0, y), Ink::teal, 2);
            canvas.line({25, y}, {page.width() - 10 - item % 3 * 9, y}, Ink::paleBlue, 3);
        }
        canvas.stroke("M12 132 C22 106 28 110 21 128 C30 116 33 118 33 127 Q39 118 43 125 Q50 129 64 120", Ink::blue,
                      1.4);
        canvas.line({9, 137}, {page.width() - 9, 137}, Ink::steel, 1);
    });
}

} // namespace

Picture splash(QSize size)
{
    // The size is part of the name, so splashes of different sizes don't share one.
    return artwork(QString("ShellPictures/splash%1x%2").arg(size.width()).arg(size.height()), size,
                   [size](const Canvas& canvas) { drawSplash(canvas, size); });
}

Picture guidanceCovers()
{
    return artwork("ShellPictures/guidanceCovers", {480, 400}, [](const Canvas& canvas) {
        canvas.placed({160, 354}, 1, -9, [&] {
            drawBook(canvas, Ink::teal, "Design guide");
            canvas.picture(QuestionPictures::scaffoldType(ScaffoldType::TiedTower), {-122, -207, 178, 178});
        });
        canvas.placed({338, 376}, 1.2, 0, [&] {
            drawBook(canvas, Ink::blue, "Tube and fitting scaffolding");
            canvas.picture(showpiece(), {-90, -208, 189, 180});
            canvas.text({96, -8}, "Good practice guidance",
                        {Typeface::helveticaLightFont, 10, Ink::white, Qt::AlignRight});
        });
    });
}

Picture software()
{
    return artwork("ShellPictures/software", {480, 340}, [](const Canvas& canvas) {
        drawDevice(canvas, {18, 18, 362, 246}, 13, "Select the scaffold type");
        // The tiles keep 12 units clear of the screen's edges, the action bar and each other: 30 -
        // 18, 56 - 44 and 205 - 193.
        drawTile(canvas, {30, 56, 163, 196}, ScaffoldType::Independent, "Tied independent");
        drawTile(canvas, {205, 56, 163, 196}, ScaffoldType::FreeStandingTower, "Free-standing tower");
        drawDevice(canvas, {362, 138, 102, 186}, 7, "Sheet");
        drawSheet(canvas, {367, 169, 92, 150});
    });
}

} // namespace lorvane::ShellPictures
