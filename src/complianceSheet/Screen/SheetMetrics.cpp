/*
 * Works out the widths of the sheet screen from the screen's width and density, without touching a
 * widget. columnsFor() comes first, since the sign-off widths are derived from its result.
 */
#include "complianceSheet/Screen/SheetMetrics.h"

#include <algorithm>

namespace lorvane::SheetMetrics {

namespace {

constexpr double TwoColumnInches = 8;
constexpr double WidestPageInches = 15;

/// The picture and its buttons come to more than `width`, so the picture gives way where the room ends.
PictureInputWidths pictureInputWidths(double width, int room)
{
    const int button = int(0.2 * width);
    // Picture and buttons ask for 0.8 + 2 x 0.2 of the width. For a width of 200 that is 160 and
    // 40 each; in a room of 200 the picture shrinks to 200 - 2 x 44 = 112.
    return {.picture = std::min(int(0.8 * width), room - 2 * (button + PictureInputGap)), .button = button};
}

} // namespace

Columns columnsFor(int screenWidth, double dotsPerInch)
{
    const double inches = screenWidth / dotsPerInch;
    const bool single = inches < TwoColumnInches;
    // At 160 dots per inch, 1280 pixels are exactly 8 inches and get two columns on a page of
    // 1254.4, each 564 wide. A screen of 3200 is 20 inches, so its page stops at 2400.
    const double page = inches > WidestPageInches ? WidestPageInches * dotsPerInch : 0.98 * screenWidth;
    return {.isSingleColumn = single,
            .pageWidth = page,
            .columnWidth = int((single ? 0.95 : 0.45) * page),
            .columnMinWidth = int((single ? 0.90 : 0.48) * page)};
}

QSizeF diagramSize(QSizeF natural, int columnWidth)
{
    const QSizeF scaled = natural.scaled(columnWidth, columnWidth, Qt::KeepAspectRatio);
    return {double(int(scaled.width())), scaled.height()};
}

SignOffWidths signOffWidthsFor(const Columns& columns)
{
    const double label = 0.35 * columns.columnWidth;
    const double input = 0.64 * columns.columnWidth;
    // In two columns the notes run on under the second one.
    const int notes = int(columns.isSingleColumn ? input : 0.93 * columns.pageWidth - label);
    return {.label = int(label),
            .inputStart = int(label) + columns.labelGap(),
            .input = int(input),
            .checkBox = int(label + input),
            .notes = notes,
            .signature = pictureInputWidths(input - 40, int(input)),
            // Nothing stands beside the checker's rows, so they have as much room as the notes.
            .checkerSignature = pictureInputWidths(input, notes)};
}

int maximumMyCompanyLogoImageWidth(int screenWidth, int takenWidth)
{
    // Never below 1, so that a logo still has a size to be fitted to.
    return std::max(screenWidth - 2 * HeaderPadding - takenWidth, 1);
}

QSizeF fittedLogoSize(QSizeF natural, int freeWidth)
{
    // Bounding the box by the natural size rules out enlarging. With 300 free, 200 x 100 becomes
    // 140 x 70; with 100 free, 100 x 50.
    return natural.scaled(natural.boundedTo(QSizeF(freeWidth, maxHeaderImageHeight)), Qt::KeepAspectRatio);
}

} // namespace lorvane::SheetMetrics
