#pragma once

#include "complianceSheet/Pdf/SheetStyles.h"

#include <compare>
#include <initializer_list>
#include <optional>

namespace lorvane {

/// The place where a sheet is being written, as it moves down the pages. Nothing that is written through it runs off
/// a page: it goes on under the header of the next. Lengths are in mm.
class PageFlow
{
public:
    struct Position
    {
        int page = 0;
        double y = 0;

        auto operator<=>(const Position&) const = default; // NOLINT(modernize-use-nullptr)
    };

    /// Where a text goes across the page, and how it is set.
    struct Cell
    {
        double x;
        double width;
        double lineHeight = SheetStyles::LineHeight;
        PdfTextStyle style = SheetStyles::paragraphText;

        QStringList linesOf(const QString& text) const { return PdfPage::breakIntoLines(text, style, width); }
        double heightOf(const QStringList& lines) const { return lineHeight * static_cast<double>(lines.size()); }
    };

    PageFlow(PdfWriter& document, std::optional<Picture> companyLogo);

    /// Starts a page after the last one.
    void AddNewPage();
    /// The warning under the title. The pages that this sheet page runs over onto may be read on their own, so each
    /// repeats it at the same place, and goes on below it. An empty text adds nothing.
    void addWarning(const QString& warning);
    /// Moves to the next page if `need` would reach the bottom band, and says whether it did.
    bool checkForNewPage(double need);
    /// Moves to the next page if `height` would fit there but not here.
    void keepTogether(double height);
    void addSpace(double height = 1) { _position.y += height; }
    /// Lets the rest of the present sheet page use this much of the bottom band.
    void allowIntoBottomBand(double depth) { _bottom = UsualBottom + depth; }

    void addLines(const Cell& cell, const QStringList& lines);
    void addText(const Cell& cell, const QString& text) { addLines(cell, cell.linesOf(text)); }
    /// Body text, with the space after it. An empty text adds nothing.
    void addNormalLabel(const Cell& cell, const QString& text);
    void addSubTitle(double x, const QString& text);
    void addPicture(double x, QSizeF size, const Picture& picture);
    /// Writes each column from the present position, and goes on below the longest.
    void addColumns(std::initializer_list<std::function<void()>> columns);

    Position position() const { return _position; }
    /// Where the content of a page that this sheet page runs over onto starts.
    double runOverTop() const;
    double y() const { return _position.y; }
    PdfPage& page() { return page(_position.page); }
    PdfPage& page(int index) { return _document.page(index); }

private:
    static constexpr double UsualBottom = SheetStyles::pageHeight - SheetStyles::bottomBand;

    struct Warning
    {
        QStringList lines;
        double y;
    };

    void moveToNextPage();
    void addHeader(PdfPage& page) const;
    void drawWarning(PdfPage& page) const;

    PdfWriter& _document;
    std::optional<Picture> _companyLogo;
    std::optional<Warning> _warning;
    Position _position;
    double _bottom = UsualBottom;
};

/// The size of a picture that is given a height, and is squeezed if it would then be too wide.
QSizeF sizeAtHeight(const Picture& picture, double height, double maximumWidth);

} // namespace lorvane
