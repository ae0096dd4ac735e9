/*
 * Lays out a page from top to bottom and paints it as a framed sheet. layOut() runs the whole
 * build inside compose(), and a y coordinate is handed from helper to helper: each adds its texts,
 * pictures or boxes at a point and returns where the next may start. Columns are filled through
 * the add() overloads, which call back into addColumn() for the contents of a block. The signature
 * block is a child widget with its own layout, and its size settles the size of the sheet.
 */
#include "complianceSheet/Screen/PageView.h"

#include "complianceSheet/Screen/SignatureBlock.h"

#include <QPainter>
#include <QtMath>

namespace lorvane {

namespace {

using enum TextStyle;

constexpr int TopMargin = 14;
constexpr int TitleGap = 12;
constexpr int ParagraphGap = 6;
constexpr int HeadingGap = 8;
constexpr QMargins CellPadding{8, 5, 8, 5};

// Italic lines keep the left alignment that TextLook defaults to; upright ones are justified.
TextLook bodyLook(bool italic = false)
{
    return italic ? TextLook{complianceParagraphText_Italic} : TextLook{complianceParagraphText, Qt::AlignJustify};
}

std::pair<QString, TextStyle> markOf(BulletType bullet)
{
    switch (bullet) {
    case BulletType::Tick: return {"✓", redSpecialChar};
    case BulletType::Cross: return {"×", redSpecialChar2};
    case BulletType::Exclamation: return {" !", redSpecialChar2};
    case BulletType::None: break;
    }
    // None gets an empty mark. The caller deals with None before it asks for one.
    return {};
}

} // namespace

// The view reads the page through a const reference, while the signature block gets it writable.
// Neither copies it here, so the page must outlive the view.
PageView::PageView(SinglePage& page, QWidget* parent)
    : SheetCanvas(parent), _page(page), _signatureBlock(new SignatureBlock(page, this))
{
    // Qt no longer clears the background, so paintEvent() has to fill every pixel of the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::layOut(const SheetMetrics::Columns& columns)
{
    _columns = columns;
    // Must come before compose(), whose last step reads the block's width and height.
    _signatureBlock->layOut(columns);
    compose([this] {
        QPoint at(_columns.margin(), TopMargin);
        // Empty titles take no room, so without any of them the first row starts at 14 + 12 = 26.
        at.setY(addTitles(at) + TitleGap);
        at.setY(addRow(_page.Images, _page.ResultBlocks, at));
        at.setY(addRow(_page.LocationLeftArray, _page.LocationRightArray, at));
        at.setY(addCriteria(at));
        _signatureBlock->move(0, at.y() + HeadingGap);
        // Reads the y that the move has just set, so the two cannot change places.
        resize(_signatureBlock->width(), _signatureBlock->y() + _signatureBlock->height());
    });
}

void PageView::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base class opens its own on the same
        // widget. The paper is inset by one pixel, which leaves the first fill showing as a frame.
        QPainter painter(this);
        painter.fillRect(rect(), Colours::backColour3);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Theme::paper);
    }
    SheetCanvas::paintEvent(event);
}

int PageView::addTitles(QPoint at)
{
    const int width = _columns.titleWidth();
    at.setY(addParagraph(_page.Title, {complianceSheetTitle}, at, width));
    at.setY(addParagraph(_page.TitleDescription, bodyLook(), at, width));
    return addParagraph(_page.TitleAdditonalDescription.value_or(QString()),
                        {.style = complianceParagraphText_Italic, .colour = Colours::red}, at, width);
}

int PageView::addRow(const auto& firstColumn, const auto& secondColumn, QPoint at)
{
    // In two columns the longer one decides: ends of 300 and 260 give 300. In a single column the
    // second starts where the first ended, so its own end is the result.
    const int firstEnd = addColumn(firstColumn, at);
    return std::max(firstEnd, addColumn(secondColumn, _columns.secondColumnStart(at, firstEnd)));
}

int PageView::addCriteria(QPoint at)
{
    const Block& criteria = _page.Criteria;
    at.setY(addHeading(criteria.Heading, at, _columns.criteriaWidth()));
    for (const TextPara& line : criteria.twoColumnProperties())
        at.setY(addParagraph(line.Message, bodyLook(), at, _columns.criteriaWidth()));
    return addRow(criteria.firstColumn(), criteria.secondColumn(), at);
}

int PageView::addHeading(const std::optional<QString>& heading, QPoint at, int width)
{
    if (!heading || heading->isEmpty())
        return at.y();
    // A heading 20 pixels high at y = 100 is drawn from 108 to 128, and 131 is returned. A missing
    // one leaves out the gaps as well.
    return addText(*heading, {subTitle}, at + QPoint(0, HeadingGap), width) + ParagraphGap / 2;
}

int PageView::addParagraph(const QString& text, const TextLook& look, QPoint at, int width)
{
    // Whether a text is skipped depends on its content and not on the width, which keeps the
    // indexes of textTops() the same across layouts.
    return text.isEmpty() ? at.y() : addText(text, look, at, width) + ParagraphGap;
}

int PageView::addTableRow(const Table& table, const QStringList& cells, const ContainerSkin& skin, QPoint at)
{
    int left = at.x();
    int end = at.y();
    for (int column = 0; column < table.ColumnCount(); ++column) {
        const int width = int(table.getColumnWidth(column) * _columns.tableWidth());
        // The height of 0 turns negative once the padding is off; only the corner and the width of
        // this rectangle are used.
        const QRect cell = QRect(left, at.y(), width, 0).marginsRemoved(CellPadding);
        // value() gives an empty string where the row has fewer cells than the table has columns.
        // The tallest cell sets the height of the row.
        end = std::max(end, addText(cells.value(column), bodyLook(), cell.topLeft(), cell.width()));
        left += width;
    }
    // A row at y = 100 with text 20 pixels high has the text from 105 to 125 and ends at 130,
    // where the next row starts.
    end += CellPadding.bottom();
    // One pixel more, so that two rows share the line between them.
    addBox(skin, {at, QSize(_columns.tableWidth(), end - at.y() + 1)});
    return end;
}

int PageView::addColumn(const auto& contents, QPoint at)
{
    for (const auto& item : contents)
        at.setY(add(item, at));
    return at.y();
}

int PageView::add(const Block& block, QPoint at)
{
    at.setY(addHeading(block.Heading, at, _columns.columnWidth));
    return addColumn(block.properties(), at);
}

int PageView::add(const Para& paragraph, QPoint at)
{
    // The lambda is instantiated for each kind of paragraph, and overload resolution picks the
    // add() that draws it.
    return std::visit([&](const auto& kind) { return add(kind, at); }, paragraph);
}

int PageView::add(const TextPara& paragraph, QPoint at)
{
    const TextLook look = bodyLook(paragraph.Italic);
    // A bullet without a message is dropped too, so no mark stands alone.
    if (paragraph.Bullet == BulletType::None || paragraph.Message.isEmpty())
        return addParagraph(paragraph.Message, look, at, _columns.columnWidth);

    const auto [mark, markStyle] = markOf(paragraph.Bullet);
    return addBulletedText(mark, markStyle, paragraph.Message, look, at, _columns.columnWidth) + ParagraphGap;
}

int PageView::add(const ImagePara& paragraph, QPoint at)
{
    if (!paragraph.Image)
        return at.y();

    // In a column 400 wide, a picture of 300 x 600 becomes 200 x 400 and is set in by 100. The
    // height may be fractional, hence the rounding up below, which keeps the next item clear of
    // it.
    const QSizeF size = SheetMetrics::diagramSize(paragraph.Image->size(), _columns.columnWidth);
    addPicture(*paragraph.Image, {at + QPointF((_columns.columnWidth - size.width()) / 2, 0), size});
    return at.y() + qCeil(size.height()) + ParagraphGap;
}

int PageView::add(const Table& table, QPoint at)
{
    QStringList names;
    for (int column = 0; column < table.ColumnCount(); ++column)
        names << table.getColumnName(column);

    at.setY(addTableRow(table, names, Styles::plainBlue, at));
    for (int row = 0; row < table.RowCount(); ++row)
        at.setY(addTableRow(table, table.getRowValues(row), Styles::paleGreyBg, at));
    return at.y() + ParagraphGap;
}

} // namespace lorvane
