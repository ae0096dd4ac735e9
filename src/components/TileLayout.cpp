/*
 * Works out how many tiles a grid holds, how large they are and where each one stands, and which
 * tiles a scrolled view shows. TileLayout::of settles tile size, lanes and padding for one count;
 * place then turns these into rectangles and may be given a different count. Lanes run along the
 * scrolling direction, so tiles fill across the lanes before moving on. TilesInView works on the
 * tiles' extents along one axis, and its methods for the ends rely on the tiles being in order.
 */
#include "components/TileLayout.h"

#include <algorithm>
#include <cmath>

namespace lorvane {

namespace {

constexpr double LargestTile = 400;
constexpr double LargestTileOfPair = 500;
constexpr double ShareOfPair = 0.8;
constexpr double AspectLimit = 1.1;
constexpr double EdgePadding = 5;
/// Tiles that all fit stand this much before the middle, given the room.
constexpr double LeadShift = 20;

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

int linesFor(int count, int perLine)
{
    // Division rounded up: 7 tiles at 3 per line need 3 lines. perLine must not be zero.
    return (count + perLine - 1) / perLine;
}

QSizeF AdjustTilesWidthAndHeight(QSizeF tile)
{
    // Limits each side to 1.1 times the other, by shrinking only: 400 by 300 becomes 330 by 300.
    return tile.boundedTo(tile.transposed() * AspectLimit);
}

double lengthOf(int tiles, double tileLength)
{
    return tiles * tileLength + TileGap * (tiles - 1);
}

/// Centres the tiles that are needed if they all fit.
double paddingFor(int needed, int fitting, double tileLength, int gridLength)
{
    return needed > fitting ? EdgePadding : (gridLength - lengthOf(needed, tileLength)) / 2;
}

} // namespace

int densityClass(double screenDpi)
{
    if (screenDpi < 200)
        return 160;
    return screenDpi < 280 ? 240 : 320;
}

double GetMaxImageSize(QSize grid, int densityClass, int count)
{
    int base = 270;
    if (densityClass >= 240)
        base = densityClass >= 320 ? 540 : 405;

    const int fit = (grid.width() / base) * (grid.height() / base);
    const double roomPerTile = static_cast<double>(fit) / std::max(count, 1);
    // Tiles grow once there is room for more than two base tiles each. In class 160 a grid of 1080
    // by 810 fits 4 * 3 = 12; for 5 tiles that is 2.4 each, giving 270 + 0.4 * 270 = 378. The
    // higher classes start above LargestTile, so they come out at 400.
    return std::min(base + std::max(roomPerTile - 2, 0.0) * base, LargestTile);
}

TileLayout TileLayout::of(QSize grid, int densityClass, int count)
{
    const auto [width, height] = std::pair{grid.width(), grid.height()};
    // A square grid is neither.
    const bool wide = width > height;
    const bool tall = height > width;

    const double size = GetMaxImageSize(grid, densityClass, count);
    TileLayout layout{.grid = grid,
                      .scrolls = tall ? Qt::Vertical : Qt::Horizontal,
                      .gridColumns = std::max(static_cast<int>(width / size), 1),
                      .gridRows = std::max(static_cast<int>(height / size), 1)};
    // Takes off one gap per column and row. Outside the pair case one more goes below, so three
    // columns leave four gaps: two between the tiles and one at either end.
    const QSizeF room = grid - QSize(layout.gridColumns, layout.gridRows) * TileGap;

    // The side that does not scroll takes what the grid fits, and the other what the count needs.
    // In a square grid both follow from the count.
    int rows = wide ? layout.gridRows : linesFor(count, layout.gridColumns);
    int columns = tall ? layout.gridColumns : linesFor(count, layout.gridRows);
    // Two tiles share a single line along the longer side, and are stacked in a square grid. Each
    // takes 0.8 of its half, so a room 1000 wide gives 400.
    if (count == 2) {
        (wide ? layout.gridRows : layout.gridColumns) = 1;
        rows = wide ? 1 : 2;
        columns = wide ? 2 : 1;
        layout.tile = {std::min(roundHalfUp(room.width() / columns * ShareOfPair), LargestTileOfPair),
                       std::min(roundHalfUp(room.height() / rows * ShareOfPair), LargestTileOfPair)};
    } else {
        layout.tile = {std::min(roundHalfUp((room.width() - TileGap) / layout.gridColumns), LargestTile),
                       std::min(roundHalfUp((room.height() - TileGap) / layout.gridRows), LargestTile)};
    }
    // A grid smaller than its gaps would give negative sizes, which are raised to zero first.
    layout.tile = AdjustTilesWidthAndHeight(layout.tile.expandedTo({0, 0}));
    // A pair keeps its own row count, since a square grid stacks both tiles even where gridRows is
    // 1.
    const int rowsInColumn = count == 2 ? rows : std::min(rows, layout.gridRows);
    // An empty square grid has no rows; at least one lane is kept because place divides by it.
    layout.lanes = std::max(tall ? columns : rowsInColumn, 1);

    layout.padding = {paddingFor(columns, layout.gridColumns, layout.tile.width(), width),
                      paddingFor(rows, layout.gridRows, layout.tile.height(), height)};
    if (!layout.overflows(count)) {
        // Shifts only if more than EdgePadding remains: a padding of 26 becomes 6, while 25 stays.
        const auto shiftOf = [](double padding) { return padding > LeadShift + EdgePadding ? LeadShift : 0; };
        layout.padding -= {wide ? shiftOf(layout.padding.x()) : 0, tall ? shiftOf(layout.padding.y()) : 0};
    }
    return layout;
}

std::vector<QRect> TileLayout::place(int count) const
{
    const bool byRows = scrolls == Qt::Vertical;
    const int lines = linesFor(count, lanes);

    // A list that has grown since the layout was made gives up its padding before it gives up a tile.
    QPointF origin = padding;
    double& lead = byRows ? origin.ry() : origin.rx();
    const double spare =
        byRows ? grid.height() - lengthOf(lines, tile.height()) : grid.width() - lengthOf(lines, tile.width());
    // With a lead of 100 and 60 to spare the tiles are centred at 30; if they are longer than the
    // grid, spare is negative and the lead becomes 5.
    if (lead > spare)
        lead = std::max(spare / 2, EdgePadding);

    std::vector<QRect> places;
    places.reserve(count);
    for (int index = 0; index < count; ++index) {
        // With 3 lanes, index 2 is the third tile of the first row when scrolling vertically, and
        // the third of the first column otherwise.
        const QPoint cell = byRows ? QPoint(index % lanes, index / lanes) : QPoint(index / lanes, index % lanes);
        const QPointF offset(cell.x() * (tile.width() + TileGap), cell.y() * (tile.height() + TileGap));
        // Rounded only after adding up, so that fractions of a pixel do not accumulate from tile
        // to tile.
        places.emplace_back((origin + offset).toPoint(), tile.toSize());
    }
    return places;
}

std::vector<int> TilesInView::getButtonIndicesInView() const
{
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(tiles); ++index) {
        // A partly visible tile counts; one that merely touches the edge of the view does not.
        if (tiles[index].end > view.start && tiles[index].start < view.end)
            indices.push_back(index);
    }
    return indices;
}

bool TilesInView::hasMoreBefore() const
{
    return !tiles.empty() && tiles.front().start < view.start;
}

bool TilesInView::hasMoreAfter() const
{
    return !tiles.empty() && tiles.back().end > view.end;
}

int TilesInView::stepTarget(bool forward) const
{
    const int lastIndex = static_cast<int>(tiles.size()) - 1;
    const std::vector<int> inView = getButtonIndicesInView();
    // With nothing in view the step goes to the end it points at. With no tiles at all, forward
    // gives -1 and backward 0.
    if (inView.empty())
        return forward ? lastIndex : 0;

    // Only a cut at the leading end counts, or a tile larger than the view could never be left.
    if (forward)
        return tiles[inView.back()].end > view.end ? inView.back() : std::min(inView.back() + 1, lastIndex);
    // The mirror of the forward case: with a view starting at 100, a first visible tile starting
    // at 80 is itself the target, while one starting at 100 yields to the tile before it.
    return tiles[inView.front()].start < view.start ? inView.front() : std::max(inView.front() - 1, 0);
}

} // namespace lorvane
