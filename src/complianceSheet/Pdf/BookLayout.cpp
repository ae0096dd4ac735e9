/*
 * Turns a book into a PDF, one sheet page at a time, through a single PageFlow. Each sheet page is
 * written from the top down: title and warning, two rows of paired columns, the criteria, then the
 * sign-off panel. Each part starts where the one before it left the flow.
 */
#include "complianceSheet/Pdf/BookLayout.h"

#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Pdf/BlockLayout.h"
#include "complianceSheet/Pdf/PageFlow.h"
#include "complianceSheet/Pdf/SignOffLayout.h"

#include <algorithm>

namespace lorvane {

using namespace SheetStyles;

namespace {

constexpr PageFlow::Cell FullWidth{margin, twoColumnWidth};

void CreateTitle(PageFlow& flow, const SinglePage& page)
{
    constexpr double TitleHeight = 13;
    constexpr double row1Start = 47;

    flow.addText({margin, twoColumnWidth, TitleHeight, complianceSheetTitle}, page.Title);
    flow.addNormalLabel(FullWidth, page.TitleDescription);
    // Its height on the page is remembered for the pages run over onto, so it follows the title.
    flow.addWarning(page.TitleAdditonalDescription.value_or(""));
    // Pads a short title so that the first row starts at 47 mm: from 40 it adds 7, from 50
    // nothing.
    flow.addSpace(std::max(0.0, row1Start - flow.y()));
}

void addRow(PageFlow& flow, std::span<const Block> left, std::span<const Block> right)
{
    const auto addBlocks = [&](std::span<const Block> blocks, double x) {
        for (const Block& block : blocks)
            addBlock(flow, block, x);
    };
    flow.addColumns({[&] { addBlocks(left, margin); }, [&] { addBlocks(right, column2Start); }});
}

void CreateCriteriaPane(PageFlow& flow, const Block& criteria)
{
    if (criteria.Heading)
        flow.addSubTitle(margin, *criteria.Heading);
    for (const TextPara& line : criteria.twoColumnProperties())
        flow.addNormalLabel(FullWidth, line.Message);

    const auto addItems = [&](std::span<const Para> items, double x) {
        constexpr double RoomForAnItem = 10;
        for (const Para& item : items) {
            addParagraph(flow, item, x);
            // Runs after the last item too. On A4, an item that ends at 282 mm or lower sends
            // whatever follows to the next page.
            flow.checkForNewPage(RoomForAnItem);
        }
    };
    flow.addColumns(
        {[&] { addItems(criteria.firstColumn(), margin); }, [&] { addItems(criteria.secondColumn(), column2Start); }});
}

} // namespace

QByteArray BookToByteArray(Book& book)
{
    PdfWriter designpdf;
    PageFlow flow(designpdf, book.MyCompanyLogo);
    for (book.moveToFirstPage(); book.isCurrentPageValid(); book.moveToNextPage()) {
        const SinglePage& page = *book.CurrentPage();
        flow.AddNewPage();
        CreateTitle(flow, page);
        addRow(flow, page.Images, page.ResultBlocks);
        addRow(flow, page.LocationLeftArray, page.LocationRightArray);
        CreateCriteriaPane(flow, page.Criteria);
        // Comes last because it lets the flow into the bottom band, which holds until AddNewPage
        // restores the usual limit.
        CreateSignaturePane(flow, page.SignatureData, book.IncludeCheckerSignature);
    }
    return designpdf.toBytes(book.GetFirstPage()->Title);
}

} // namespace lorvane
