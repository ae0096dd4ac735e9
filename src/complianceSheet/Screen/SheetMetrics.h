#pragma once

#include <QPoint>
#include <QSizeF>

/// The arithmetic of the sheet screen. Lengths are layout pixels.
namespace lorvane::SheetMetrics {

constexpr int BulletWidth = 20;
constexpr int maxHeaderImageHeight = 70;
/// At the left and at the right of the header row.
constexpr int HeaderPadding = 25;
/// Between a signature picture and each of its two buttons.
constexpr int PictureInputGap = 4;

struct Columns
{
    bool isSingleColumn = true;
    double pageWidth = 0;
    int columnWidth = 0;
    int columnMinWidth = 0;

    bool operator==(const Columns&) const = default;

    /// Of the lines that open a page and the footnotes that close it.
    int titleWidth() const { return int(0.95 * pageWidth); }
    /// Of the headings and full-width lines of the criteria and the sign-off.
    int criteriaWidth() const { return int(0.94 * pageWidth); }
    int tableWidth() const { return int(0.9 * columnWidth); }
    /// From the paper's left edge to the text.
    int margin() const { return int((isSingleColumn ? 0.025 : 0.03) * pageWidth); }
    /// Between a sign-off label and its input. The columns stand as far apart, so that the notes end in line with them.
    int labelGap() const { return qRound(0.01 * columnWidth); }

    /// The second column of a row stands beside the first, or below it.
    QPoint secondColumnStart(QPoint firstStart, int firstEnd) const
    {
        return isSingleColumn ? QPoint(firstStart.x(), firstEnd) : firstStart + QPoint(columnMinWidth + labelGap(), 0);
    }
};

/// Two columns from a width of 8 inches; the page stops growing at 15.
Columns columnsFor(int screenWidth, double dotsPerInch);

/// The longer side is as long as a column is wide.
QSizeF diagramSize(QSizeF natural, int columnWidth);

struct PictureInputWidths
{
    int picture;
    int button; ///< Each of the two.
};

struct SignOffWidths
{
    int label;
    int inputStart; ///< From the left of the label.
    int input;
    int checkBox;
    int notes;
    PictureInputWidths signature;
    PictureInputWidths checkerSignature;
};

SignOffWidths signOffWidthsFor(const Columns& columns);

/// The room for the company logo, given the width that the rest of the header's contents take.
int maximumMyCompanyLogoImageWidth(int screenWidth, int takenWidth);
/// A logo is shrunk to the header's height and the free width, but never enlarged.
QSizeF fittedLogoSize(QSizeF natural, int freeWidth);

} // namespace lorvane::SheetMetrics
