/*
 * Sets a block's heading and paragraphs down one column of a sheet. addBlock passes each paragraph
 * to addParagraph, which picks the text, picture or table routine by the type that the variant
 * holds. They all write through the same PageFlow: its position says where to draw, and each moves
 * it down past what was drawn, so the next paragraph starts beneath.
 */
#include "complianceSheet/Pdf/BlockLayout.h"

#include "complianceSheet/Pdf/PageFlow.h"

#include <algorithm>
#include <cmath>

namespace lorvane {

using namespace SheetStyles;

namespace {

constexpr double BulletWidth = 5;

constexpr double CellPadding = 1.2;
constexpr QColor CellFill{0xF7, 0xF7, 0xF7};
constexpr QColor CellBorder{0xA0, 0xA0, 0xA0};

// Leaves the flow's position alone, so the text added next starts level with the bullet.
void drawBullet(PageFlow& flow, BulletType bullet, double x)
{
    constexpr PdfTextStyle symbol{Typeface::wingdng2Font, 12, Colours::red};
    constexpr PdfTextStyle letter{Typeface::helveticaLightFont, 14, Colours::red};

    switch (bullet) {
    case BulletType::Tick: flow.page().drawText({x, flow.y()}, LineHeight, "✓", symbol); break;
    case BulletType::Cross: flow.page().drawText({x, flow.y()}, LineHeight, "×", letter); break;
    case BulletType::Exclamation: flow.page().drawText({x + 1, flow.y()}, LineHeight, "!", letter); break;
    case BulletType::None: break;
    }
}

void addTextParagraph(PageFlow& flow, const TextPara& text, double x)
{
    if (text.Message.isEmpty())
        return;

    // The indent shifts the text without narrowing it. On A4's 210 mm, bulleted text in the left
    // column runs from 15 to 101 mm, short of the second column at 105.
    const double indent = text.Bullet == BulletType::None ? 0 : BulletWidth;
    const PageFlow::Cell cell{x + indent, columnWidth, LineHeight, text.Italic ? paragraphTextItalic : paragraphText};
    const QStringList lines = cell.linesOf(text.Message);
    // Has to come before the bullet: a page change after it would part the bullet from its text.
    flow.keepTogether(cell.heightOf(lines));
    drawBullet(flow, text.Bullet, x);
    flow.addLines(cell, lines);
    flow.addSpace(SpacingAfterPara);
}

void addImageParagraph(PageFlow& flow, const ImagePara& image, double x)
{
    // Fits the picture into a square of the column's width, enlarging a small one: 200 by 100
    // becomes 86 by 43 mm.
    if (image.Image)
        flow.addPicture(x, image.Image->size().scaled(columnWidth, columnWidth, Qt::KeepAspectRatio), *image.Image);
}

void addTableRow(PageFlow& flow, const Table& table, double x, QColor fill,
                 const std::function<QString(int column)>& textOf)
{
    struct Entry
    {
        double width;
        QStringList lines;
    };

    // 0.95 of 86 is 81.7, so the grid is 81 mm wide. A column with a share of 0.5 gets 40.5 mm, of
    // which the padding leaves 38.1 for text.
    const double gridWidth = std::floor(0.95 * columnWidth);
    std::vector<Entry> entries;
    // Starting at 1 keeps a row whose cells have no lines one line high.
    qsizetype lineCount = 1;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        const double width = gridWidth * table.getColumnWidth(column);
        entries.push_back({width, PdfPage::breakIntoLines(textOf(column), paragraphText, width - 2 * CellPadding)});
        lineCount = std::max(lineCount, entries.back().lines.size());
    }

    // The tallest cell sets the height for the whole row, so the borders of its cells line up.
    const double height = static_cast<double>(lineCount) * LineHeight + 2 * CellPadding;
    flow.keepTogether(height);
    for (const auto& [width, lines] : entries) {
        flow.page().drawRectangleBeneath({x, flow.y(), width, height}, fill, CellBorder);
        QPointF next(x + CellPadding, flow.y() + CellPadding);
        for (const QString& line : lines) {
            flow.page().drawText(next, LineHeight, line, paragraphText);
            next.ry() += LineHeight;
        }
        x += width;
    }
    // Moved down after the last cell, because each cell takes its top from flow.y().
    flow.addSpace(height);
}

void addTableParagraph(PageFlow& flow, const Table& table, double x)
{
    addTableRow(flow, table, x, Colours::backColour3, [&](int column) { return table.getColumnName(column); });
    for (int row = 0; row < table.RowCount(); ++row)
        addTableRow(flow, table, x, CellFill, [&](int column) { return table.getCellValue(row, column); });
}

} // namespace

void addBlock(PageFlow& flow, const Block& block, double x)
{
    if (block.Heading)
        flow.addSubTitle(x, *block.Heading);
    for (const Para& paragraph : block.properties())
        addParagraph(flow, paragraph, x);
}

void addParagraph(PageFlow& flow, const Para& paragraph, double x)
{
    // A further type in Para needs its own branch here, or std::get<Table> would throw on it.
    if (const auto* text = std::get_if<TextPara>(&paragraph))
        addTextParagraph(flow, *text, x);
    else if (const auto* image = std::get_if<ImagePara>(&paragraph))
        addImageParagraph(flow, *image, x);
    else
        addTableParagraph(flow, std::get<Table>(paragraph), x);
}

} // namespace lorvane
