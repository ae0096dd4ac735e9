#pragma once

#include <QRectF>

#include <vector>

// The arithmetic of the tile grid, in pixels.

namespace lorvane {

constexpr int TileGap = 10;

/// The density class, 160, 240 or 320, that is nearest to a measured density.
int densityClass(double screenDpi);

/// The size that tiles aim at: larger on a dense screen, and where a few of them have much room.
double GetMaxImageSize(QSize grid, int densityClass, int count);

struct TileLayout
{
    static TileLayout of(QSize grid, int densityClass, int count);

    bool overflows(int count) const { return gridColumns * gridRows < count; }
    /// Where each of `count` tiles lies before any scrolling. The count may differ from the one laid out for.
    std::vector<QRect> place(int count) const;

    QSize grid;
    /// The way that the grid scrolls. Vertically it fills row after row, horizontally column after column.
    Qt::Orientation scrolls = Qt::Vertical;
    // How many whole tiles fit across and down.
    int gridColumns = 2;
    int gridRows = 2;
    /// The tiles in one row when scrolling vertically, or in one column when scrolling horizontally.
    int lanes = 2;
    QSizeF tile{0, 0};
    QPointF padding; ///< Left and top.
};

/// A stretch along the way that the grid scrolls.
struct Span
{
    int start;
    int end;
};

/// The tiles as seen through the scrolling area, `view`.
struct TilesInView
{
    /// Whether the first tile, or the last, is not wholly in view.
    bool hasMoreBefore() const;
    bool hasMoreAfter() const;
    /// The tile that a step brings wholly into view. Needs at least one tile.
    int stepTarget(bool forward) const;

    std::vector<int> getButtonIndicesInView() const;

    std::vector<Span> tiles;
    Span view;
};

} // namespace lorvane
