/*
 * Exercises the containers a compliance sheet is built from: blocks of paragraphs in one or two
 * columns, tables, and the book that strings pages together. The tests fill them through their Add
 * methods and read them back, with much attention to indexes out of range, which give placeholder
 * values instead of failing.
 */
#include "complianceSheet/Data/Book.h"

#include "support/Testing.h"

namespace lorvane {
namespace {

using enum BulletType;
using testing::ElementsAre;

// Only for blocks made of text: std::get throws on a paragraph of another kind.
QStringList messagesOf(std::span<const Para> paragraphs)
{
    QStringList messages;
    for (const Para& paragraph : paragraphs)
        messages << std::get<TextPara>(paragraph).Message;
    return messages;
}

TEST(Block, DropsTextsOfThreeCharactersOrFewerButKeepsEmptyLines)
{
    Block block;
    block.AddParagraph("abc", Tick);
    block.AddParagraph("abcd", Tick);
    block.AddEmptyLine();

    // An empty line is stored as two spaces and so escapes the length rule. With two entries kept,
    // index 2 is the first one past the end.
    EXPECT_THAT(messagesOf(block.properties()), ElementsAre("abcd", "  "));
    EXPECT_EQ(std::get<TextPara>(block.GetPropertyAt(2)).Message, "Invalid Index");
    EXPECT_EQ(block.GetTwoColumnPropertyAt(-1).Message, "Invalid Index");
}

TEST(Block, PunctuatesBulletedLinesAcrossTheColumnBreak)
{
    Block block;
    block.AddParagraph("Full width", Tick, true);
    block.AddParagraph("Line A", Tick);
    block.AddColumnBreak();
    block.AddParagraph("Line B", None);
    block.AddParagraph("Line C", Cross);
    block.AddParagraph("Line D", None);

    block.updateSuffixInBlock();

    EXPECT_EQ(block.GetTwoColumnPropertyAt(0).Message, "Full width");
    EXPECT_THAT(messagesOf(block.firstColumn()), ElementsAre("Line A;"));
    // Line C gets the full stop as the last line with a bullet, although Line D follows. Lines
    // without a bullet and the full-width line stay as they are.
    EXPECT_THAT(messagesOf(block.secondColumn()), ElementsAre("Line B", "Line C.", "Line D"));
}

TEST(Block, BreakOutsideTheListKeepsOneColumn)
{
    Block block;
    block.AddEmptyLine();
    block.AddEmptyLine();
    // Without a break, -1, everything belongs to the first column; 0 puts everything in the
    // second, and 5 is cut back to the two lines there are.
    for (auto [firstColumnCount, inFirst] : {std::pair{-1, 2U}, {0, 0U}, {2, 2U}, {5, 2U}}) {
        block.FirstColumnCount = firstColumnCount;
        EXPECT_EQ(block.firstColumn().size(), inFirst) << firstColumnCount;
        EXPECT_EQ(block.secondColumn().size(), 2 - inFirst) << firstColumnCount;
    }
}

TEST(Table, SharesItsWidthByWeightAndReadsMissingCellsAsEmpty)
{
    Table table;
    table.AddColumn("Item", 21);
    table.AddColumn("Load", 9);
    Row row;
    row.AddCellValue("Pallet");
    table.AddRow(row);

    // The item column takes 21 of 21 + 9 parts.
    EXPECT_DOUBLE_EQ(table.getColumnWidth(0), 0.7);
    EXPECT_EQ(table.getCellValue(0, 0), "Pallet");
    EXPECT_EQ(table.getCellValue(0, 1), "");
    EXPECT_EQ(table.getCellValue(1, 0), "");
    EXPECT_TRUE(table.getRowValues(1).isEmpty());
}

TEST(Book, CursorWalksThePagesInOrderAndStopsAtTheEnd)
{
    struct Titled
    {
        QString title;
        SinglePage GenerateDocument() const { return {.Title = title}; }
    };
    Book book;
    // A null page adds nothing, and moving on in the empty book must not push the cursor past the
    // pages added later.
    book.addPage(nullptr);
    EXPECT_EQ(book.GetFirstPage(), nullptr);
    book.moveToNextPage();

    book.addPage(Titled{"One"});
    book.addPage(Titled{"Two"});
    QStringList titles;
    for (; book.isCurrentPageValid(); book.moveToNextPage())
        titles << book.CurrentPage()->Title;

    EXPECT_THAT(titles, ElementsAre("One", "Two"));
    EXPECT_EQ(book.CurrentPage(), nullptr);
    book.moveToFirstPage();
    EXPECT_EQ(book.CurrentPage(), book.GetFirstPage());
}

} // namespace
} // namespace lorvane
