/*
 * Keeps the writing position of a sheet and moves it from page to page. Text and pictures go
 * through keepTogether, which calls moveToNextPage when they fit there but not here. The new page
 * gets the header and any warning again, and runOverTop gives the height at which content resumes.
 * Columns share these pages, so the position may go back to an earlier one.
 */
#include "complianceSheet/Pdf/PageFlow.h"

#include "Images/ShellPictures.h"

#include <algorithm>

namespace lorvane {

using namespace SheetStyles;

PageFlow::PageFlow(PdfWriter& document, std::optional<Picture> companyLogo)
    : _document(document), _companyLogo(std::move(companyLogo))
{}

namespace {

// Used both to measure and to draw the warning, so that runOverTop matches what is on the page.
constexpr PageFlow::Cell WarningCell{margin, twoColumnWidth, LineHeight, warningText};

} // namespace

void PageFlow::AddNewPage()
{
    _warning.reset();
    _bottom = UsualBottom;
    // Pages count from 0, so the count before adding is the index of the new page: with two pages
    // present it is 2.
    _position = {.page = _document.pageCount(), .y = topMargin};
    addHeader(_document.addPage());
}

void PageFlow::addWarning(const QString& warning)
{
    if (warning.isEmpty())
        return;
    _warning = {WarningCell.linesOf(warning), y()};
    drawWarning(page());
    _position.y = runOverTop();
}

double PageFlow::runOverTop() const
{
    return _warning ? _warning->y + WarningCell.heightOf(_warning->lines) + SpacingAfterPara : topMargin;
}

void PageFlow::moveToNextPage()
{
    _position = {.page = _position.page + 1, .y = runOverTop()};
    if (_position.page < _document.pageCount())
        return; // The column beside this one has begun it.

    addHeader(_document.addPage());
    if (_warning)
        drawWarning(page());
}

void PageFlow::drawWarning(PdfPage& page) const
{
    double y = _warning->y;
    for (const QString& line : _warning->lines) {
        page.drawText({WarningCell.x, y}, WarningCell.lineHeight, line, WarningCell.style);
        y += WarningCell.lineHeight;
    }
}

void PageFlow::addHeader(PdfPage& page) const
{
    constexpr PdfTextStyle supportText{Typeface::helveticaLightFont, 8, Colours::grey};

    page.drawPicture({11, 10, 43, 16}, ShellPictures::Zelbar_Image());
    // At most 110 mm wide from 55, the logo ends by 165, clear of the text at 167.
    if (_companyLogo)
        page.drawPicture({QPointF(55, 10), sizeAtHeight(*_companyLogo, 16, 110)}, *_companyLogo);
    page.drawPicture({193, 12, 7, 14}, ShellPictures::Fendral_Image());
    page.drawText({167, 11}, 10, "With support from:", supportText);
}

bool PageFlow::checkForNewPage(double need)
{
    // Measures against the usual bottom band, whatever allowIntoBottomBand has set, and moves on
    // even if `need` would not fit on the next page either.
    const bool isFull = y() + need + bottomBand >= pageHeight;
    if (isFull)
        moveToNextPage();
    return isFull;
}

void PageFlow::keepTogether(double height)
{
    // The second condition keeps content taller than a whole page where it is, since moving would
    // gain nothing. addLines then breaks it line by line.
    if (y() + height > _bottom && runOverTop() + height <= _bottom)
        moveToNextPage();
}

void PageFlow::addLines(const Cell& cell, const QStringList& lines)
{
    for (const QString& line : lines) {
        keepTogether(cell.lineHeight);
        page().drawText({cell.x, y()}, cell.lineHeight, line, cell.style);
        addSpace(cell.lineHeight);
    }
}

void PageFlow::addNormalLabel(const Cell& cell, const QString& text)
{
    if (text.isEmpty())
        return;
    addText(cell, text);
    addSpace(SpacingAfterPara);
}

void PageFlow::addSubTitle(double x, const QString& text)
{
    constexpr double SubTitleHeight = 7;
    // With room for a first paragraph too, so that a heading is not left alone at the foot of a page.
    keepTogether(SubTitleHeight + 3 * LineHeight);
    addText({x, columnWidth, SubTitleHeight, subTitle}, text);
}

void PageFlow::addPicture(double x, QSizeF size, const Picture& picture)
{
    keepTogether(size.height());
    page().drawPicture({QPointF(x, y()), size}, picture);
    addSpace(size.height());
}

void PageFlow::addColumns(std::initializer_list<std::function<void()>> columns)
{
    const Position start = _position;
    Position end = start;
    for (const auto& addColumn : columns) {
        _position = start;
        addColumn();
        // Positions compare by page first, then height: 40 mm down page 3 is further than 250 mm
        // down page 2.
        end = std::max(end, _position);
    }
    _position = end;
}

QSizeF sizeAtHeight(const Picture& picture, double height, double maximumWidth)
{
    // A 400 by 100 picture at height 16 is 64 wide. One of 1000 by 100 would be 160, so a maximum
    // of 110 squeezes it while the height stays.
    return {std::min(height * picture.size().width() / picture.size().height(), maximumWidth), height};
}

} // namespace lorvane
