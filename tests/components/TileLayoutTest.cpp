/*
 * Checks how tiles are sized, placed, stepped through and filled. TileLayout::of() works out a
 * layout from the grid's size, the dpi and the number of tiles, and place() turns that layout into
 * whole-pixel rectangles for a count that may differ from the first one. TilesInView works on
 * spans along one axis, and TileFace divides a tile between its picture and its texts. The tests
 * share no state.
 */
#include "components/TileLayout.h"

#include "components/Tile.h"
#include "support/Testing.h"

#include <QFontMetrics>

using namespace lorvane;

// A grid of 810 × 540 holds 3 × 2 = 6 tiles of 270, which is not more than twice 3, so even three
// tiles stay at 270. A grid of 820 × 820 holds 3 × 3 = 9 of them, more than twice 4, and there the
// tiles grow.
TEST(TileLayout, TilesGrowOnlyWhenThereIsRoomForMoreThanTwiceAsMany)
{
    struct Case
    {
        QSize grid;
        int dpi;
        int count;
        double size;
    };
    for (const auto& [grid, dpi, count, size] :
         {Case{{810, 540}, 160, 6, 270}, Case{{810, 540}, 160, 3, 270}, Case{{820, 820}, 160, 4, 337.5},
          Case{{820, 820}, 160, 3, 400}, Case{{810, 540}, 240, 6, 400}, Case{{810, 540}, 320, 6, 400}})
        EXPECT_EQ(GetMaxImageSize(grid, dpi, count), size) << grid.width() << " px, " << dpi << " dpi, " << count;
}

TEST(TileLayout, SizesAndDrawnPaddingsFollowTheShapeOfTheGrid)
{
    struct Case
    {
        const char* name;
        QSize grid;
        int dpi;
        int count;
        QSize fitting;
        QSizeF tile;
        QPointF padding;
    };
    for (const Case& each : {
             // The side paddings halve what the tile leaves free: (720 − 413.6) / 2 = 153.2. Down
             // the grid, 960 − 2 × 376 − 2 × 79 leaves 50 between the two tiles.
             Case{"a pair in portrait", {720, 960}, 320, 2, {1, 2}, {413.6, 376}, {153.2, 79}},
             Case{"a pair in landscape", {1920, 1024}, 160, 2, {4, 1}, {500, 500}, {435, 262}},
             Case{"a pair in a square", {800, 800}, 320, 2, {1, 2}, {343.2, 312}, {228.4, 83}},
             Case{"overflow", {960, 720}, 320, 4, {2, 1}, {400, 400}, {5, 160}},
             Case{"a half pixel rounds up", {1280, 744}, 160, 7, {4, 2}, {308, 338.8}, {9, 28.2}},
             Case{"a square keeps its paddings", {1000, 1000}, 320, 4, {2, 2}, {400, 400}, {95, 95}},
             Case{"a pair on a phone held upright", {480, 754}, 160, 2, {1, 2}, {323.4, 294}, {78.3, 58}},
         }) {
        const TileLayout layout = TileLayout::of(each.grid, each.dpi, each.count);
        EXPECT_EQ(QSize(layout.gridColumns, layout.gridRows), each.fitting) << each.name;
        // QSizeF and QPointF compare with a tolerance, so a computed 413.6 need not match to the
        // last bit.
        EXPECT_EQ(layout.tile, each.tile) << each.name << ": " << layout.tile.width() << ' ' << layout.tile.height();
        EXPECT_EQ(layout.padding, each.padding) << each.name << ": " << layout.padding.x() << ' ' << layout.padding.y();
        // place() gives whole pixels, so a padding of 153.2 is drawn at 153.
        const QPoint first = layout.place(each.count).front().topLeft();
        EXPECT_EQ(first, each.padding.toPoint()) << each.name << ": drawn at " << first.x() << ' ' << first.y();
    }
}

TEST(TileLayout, PortraitFillsRowsAndLandscapeFillsColumns)
{
    const auto rows = TileLayout::of({820, 1200}, 320, 5).place(5);
    EXPECT_EQ(rows[1].y(), rows[0].y());
    EXPECT_EQ(rows[2].x(), rows[0].x());

    const auto columns = TileLayout::of({1200, 820}, 320, 5).place(5);
    EXPECT_EQ(columns[1].x(), columns[0].x());
    EXPECT_EQ(columns[2].y(), columns[0].y());
}

TEST(TileLayout, TilesNeverOverlapOrLeaveTheGridSidewaysEvenWhenTheListGrows)
{
    for (int width = 360; width <= 2000; width += 82) {
        for (int height = 278; height <= 2000; height += 82) {
            // The pair {5, 7} lays out for five tiles and then places seven, as when the list
            // grows after the layout was made.
            for (const auto& [laidOutFor, count] :
                 {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 7}, {5, 7}, {12, 12}}) {
                const TileLayout layout = TileLayout::of({width, height}, 160, laidOutFor);
                const std::vector<QRect> places = layout.place(count);
                const bool byRows = layout.scrolls == Qt::Vertical;
                // Along the scrolling axis the tiles may run on, so 99999 serves as no limit;
                // across it they must stay inside the grid.
                const QRect reachable(0, 0, byRows ? width : 99999, byRows ? 99999 : height);
                QRegion taken;
                for (const QRect& place : places) {
                    ASSERT_TRUE(reachable.contains(place) && !taken.intersects(place))
                        << width << " x " << height << ", " << count;
                    taken += place;
                }
            }
        }
    }
}

TEST(TileLayout, AStepGoesToTheCutTileOrElseTheNextOne)
{
    struct Case
    {
        Span view;
        int back;
        int forward;
    };
    const std::vector<Span> tiles{{0, 100}, {110, 210}, {220, 320}, {330, 430}};
    // A view of 0 to 150 cuts the second tile, so forward goes to index 1; a view of 0 to 210
    // shows it whole, and forward goes to 2. The view 101 to 109 lies in a gap and shows no tile,
    // and its targets are the first and the last.
    for (const auto& [view, back, forward] : {Case{{0, 150}, 0, 1}, Case{{0, 210}, 0, 2}, Case{{110, 320}, 0, 3},
                                              Case{{150, 430}, 1, 3}, Case{{101, 109}, 0, 3}, Case{{130, 210}, 1, 2}}) {
        const TilesInView seen{tiles, view};
        EXPECT_EQ(seen.stepTarget(false), back) << view.start << " to " << view.end;
        EXPECT_EQ(seen.stepTarget(true), forward) << view.start << " to " << view.end;
    }
}

TEST(TileFace, TheLongestDescriptionFitsEveryTileAndLeavesRoomForThePicture)
{
    const OptionItem item{.title = "Design option 12",
                          .description = "2.4 m bays of double standards with lines of ties at alternate lifts (top "
                                         "lift tied) and structural transoms at ledger-braced frames. Ledger bracing "
                                         "may be omitted."};
    for (const QSize tile : {QSize(140, 154), QSize(245, 245), QSize(257, 283), QSize(500, 500)}) {
        const TileFace face = TileFace::fitting({item}, tile);
        const auto heightOf = [&](const QString& text, const QFont& font) {
            // The text wraps at the width of face.texts but may come out taller than it, which is
            // what lets the comparison below fail.
            return QFontMetrics(font).boundingRect(face.texts, Qt::TextWordWrap, text).height();
        };
        EXPECT_TRUE(QRect({0, 0}, tile).contains(face.texts)) << tile.width();
        EXPECT_LE(heightOf(item.title, face.titleFont) + heightOf(item.description, face.descriptionFont),
                  face.texts.height());
        EXPECT_LT(face.picture.bottom(), face.texts.top());
        EXPECT_GT(face.picture.height(), tile.height() / 5) << tile.width();
        // pixelSize() gives -1 for a font sized in points, so this also requires a size set in
        // pixels.
        EXPECT_GE(face.descriptionFont.pixelSize(), tile.width() >= 245 ? 14 : 8) << tile.width();
    }
}
