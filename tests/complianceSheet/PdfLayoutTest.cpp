/*
 * Prints pages to PDF and measures the outcome: where words and coloured areas land in
 * millimetres, how sheets break over pages, and what the file embeds. The tests fill the fixture's
 * page, its sign-off and the book, call print(), then ask the PdfFile for words and areas or run
 * command line tools on it. print() adds to the same book each time, so a second call in a test
 * yields the earlier sheet again, followed by the new one. Patches of plain colour serve as
 * pictures, because areaOf() finds an area by its colour.
 */
#include "Pages.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/DataGenerators/TiedIndependentDocDataGenerator.h"
#include "complianceSheet/Pdf/BookLayout.h"
#include "harness/ScriptedPlatform.h"
#include "support/PdfFile.h"
#include "support/Testing.h"

#include <algorithm>
#include <array>

namespace lorvane {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr QRgb PanelGrey = 0xECECEC;
constexpr QRgb Green = 0x00FF00;
constexpr QRgb Magenta = 0xFF00FF;
constexpr QRgb Cyan = 0x00FFFF;

Picture patch(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QColor ignores the alpha part of the number, so 0x00FF00 gives an opaque green.
    image.fill(QColor(colour));
    return Picture(image);
}

Block pictureBlock(const Picture& picture)
{
    Block block;
    block.AddImage(picture);
    return block;
}

/// One-line items, named from `prefix` + "0" on.
void addItems(Block& block, const QString& prefix, int count)
{
    for (int item = 0; item < count; ++item)
        block.AddParagraph(prefix + QString::number(item), BulletType::Tick);
}

// Compares edges, not sizes. The rectangles are written as x, y, width and height, so {10, 45,
// 190, 45} expects a right edge at 200 and a bottom edge at 90.
void expectArea(const QRectF& area, const QRectF& expected)
{
    constexpr double Tolerance = 0.45; // mm: two pixels of the rendering
    EXPECT_NEAR(area.left(), expected.left(), Tolerance);
    EXPECT_NEAR(area.top(), expected.top(), Tolerance);
    EXPECT_NEAR(area.right(), expected.right(), Tolerance);
    EXPECT_NEAR(area.bottom(), expected.bottom(), Tolerance);
}

/// Expects the word to start at `x`, in the line whose top is at `y`.
void expectAt(const PdfFile::Word& word, int page, double x, double y, double lineHeight = 3.5)
{
    SCOPED_TRACE(word.text);
    EXPECT_EQ(word.page, page);
    EXPECT_NEAR(word.box.left(), x, 0.1);
    // The middle of the box is compared, not its top: y = 46 with the default line height expects
    // a middle at 47.75.
    EXPECT_NEAR(word.box.center().y(), y + lineHeight / 2, 0.4);
}

class PdfLayout : public testing::Test
{
protected:
    /// The book, with `page` added to it.
    PdfFile print(int copies = 1)
    {
        // Takes its own copy of the page, so a later change to `page` does not reach the sheets
        // that were added before.
        struct Copy
        {
            SinglePage page;
            SinglePage GenerateDocument() const { return page; }
        };
        for (int copy = 0; copy < copies; ++copy)
            book.addPage(Copy{page});
        return PdfFile(BookToByteArray(book));
    }

    // Replaces the whole page, sign-off included, so a test has to call this before it sets fields
    // of its own.
    void takeTypicalPage()
    {
        IndependentScaffold scaffold;
        // This also sets the scaffold's wind record, so it comes before the generator gets the
        // scaffold.
        const DesignPtr design = typicalDesignFor(scaffold);
        page = TiedIndependentDocDataGenerator(*design, scaffold).GenerateDocument();
    }

    ScriptedPlatform platform;
    Book book;
    SinglePage page{.Title = "Title", .TitleDescription = "Description", .SignatureData = {.Title = "Sign-off"}};
    // Refers into `page`, so it must be declared after it. It stays valid when another page is
    // assigned to `page`.
    Signature& signOff = page.SignatureData;
};

TEST_F(PdfLayout, SheetIsSearchableA4WithEmbeddedFontsAndVectorDrawings)
{
    takeTypicalPage();
    signOff.NameValue = "Łukasz";
    signOff.SiteReferenceValue = "Tŷ Gwyn";
    const PdfFile pdf = print();

    const std::string text = pdf.run("pdftotext FILE -").toStdString();
    for (const char* phrase :
         {"assembled from tubes and fittings.", "2.0 kN/m²;", "3 – 5 boards wide;", "Łukasz", "Tŷ Gwyn"})
        EXPECT_THAT(text, HasSubstr(phrase));
    EXPECT_THAT(pdf.run("pdfinfo FILE").toStdString(), HasSubstr("(A4)"));
    // The pattern matches a row of the font list whose first yes/no column, the one for embedding,
    // says no.
    EXPECT_THAT(pdf.run("pdffonts FILE").toStdString(), testing::Not(ContainsRegex(" no +(yes|no) +(yes|no) ")));
    EXPECT_THAT(pdf.run("pdfimages -list FILE").toStdString(), testing::Not(HasSubstr(" image ")));

    // simplified() turns line breaks and runs of blanks into single spaces, so that the patterns
    // below can match across lines. The NUL bytes go because a regular expression that reads a C
    // string would stop at the first one.
    const std::string objects =
        pdf.run("qpdf --qdf --stream-data=preserve FILE -").simplified().replace('\0', ' ').toStdString();
    EXPECT_THAT(objects, HasSubstr("/PageLayout /SinglePage"));
    EXPECT_THAT(objects, ContainsRegex("/OpenAction \\[ [0-9]+ 0 R /Fit \\]"));
}

TEST_F(PdfLayout, TypicalSheetFitsOnePageEvenWithASquareDiagramAndAChecker)
{
    takeTypicalPage();
    // The line under the title must be there, since it adds to the height that has to fit.
    ASSERT_TRUE(page.TitleAdditonalDescription);
    page.Images = {pictureBlock(patch(10, 10, Green))};
    signOff.SignValue = signOff.CheckerSignValue = patch(4, 1, Cyan);
    book.IncludeCheckerSignature = true;

    const PdfFile pdf = print(3);

    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(std::ranges::count(pdf.words(), "responsible", &PdfFile::Word::text), 3);
}

TEST_F(PdfLayout, WarningUnderTheTitleIsRed)
{
    page.TitleAdditonalDescription = "Warning";
    const PdfFile pdf = print();

    expectAt(pdf.word("Warning"), 1, 10, 46);
    // Red may be F7 or F8 and blue 11 or 12, so a difference of one in rounding does not fail the
    // test.
    EXPECT_THAT(pdf.run("pdftohtml -xml -stdout -i FILE").toStdString(),
                ContainsRegex("Italic\" color=\"#f[78]001[12]\""));
}

TEST_F(PdfLayout, WarningIsRepeatedWhereItStandsOnEveryPageThatASheetRunsOverOnto)
{
    addItems(page.Criteria, "left", 100);
    page.Criteria.AddColumnBreak();
    addItems(page.Criteria, "right", 50);
    page.TitleAdditonalDescription = "Warning";
    print();
    page.TitleAdditonalDescription.reset();

    // The sheet with the warning is still in the book and takes pages 1 to 3. This one takes pages
    // 4 to 6 without a warning.
    const PdfFile pdf = print();

    std::vector<int> warned;
    for (const auto& word : pdf.words()) {
        if (word.text == "Warning") {
            warned.push_back(word.page);
            expectAt(word, word.page, 10, 46);
        }
        // The columns go on below it.
        if (word.page == 2 && (word.text == "left47" || word.text == "right47"))
            expectAt(word, 2, word.text == "left47" ? 15 : 110, 51);
    }
    EXPECT_EQ(pdf.pageCount(), 6);
    EXPECT_THAT(warned, testing::ElementsAre(1, 2, 3));
}

TEST_F(PdfLayout, ArabicLettersAreJoined)
{
    // Standing alone, as the marks between them demand, these letters are much wider than when joined.
    const auto printedWidth = [this](const QString& name) {
        signOff.NameValue = "from " + name + " to";
        const PdfFile pdf = print();
        double width = 0;
        for (const auto& word : pdf.words()) {
            // Measures from the right edge of "from" to the left edge of "to". Each "from" starts
            // the sum again, so the last sheet counts, whichever of the two names is printed
            // first.
            if (word.text == "from" || word.text == "to")
                width = word.text == "from" ? -word.box.right() : width + word.box.left();
        }
        return width;
    };

    // U+200C between the letters keeps them from joining and has no width of its own.
    EXPECT_LT(printedWidth("بببببب"), 0.6 * printedWidth(QStringList(6, "ب").join(QChar(0x200C))));
}

TEST_F(PdfLayout, RowsStartBelowTheLongerColumnOfTheRowAbove)
{
    Block result;
    result.Heading = "Heading";
    result.AddParagraph("Careful", BulletType::Exclamation);
    // The absent picture must take no room: "Careful" at 54 mm and "Plain" at 59 mm are one line
    // of 5 mm apart.
    result.AddImage(std::nullopt);
    result.AddParagraph("Plain", BulletType::None);
    Table table;
    table.AddColumn("Property", 21);
    table.AddColumn("Value", 9);
    Block location;
    location.AddTable(table);
    page.Images = {pictureBlock(patch(100, 50, Green))};
    page.ResultBlocks = {result};
    page.LocationLeftArray = {location};
    page.LocationRightArray = {pictureBlock(patch(50, 100, Magenta))};
    page.Criteria.AddParagraph("Across", BulletType::Tick, true);
    page.Criteria.AddParagraph("Item", BulletType::None);

    const PdfFile pdf = print();

    expectAt(pdf.word("Description"), 1, 10, 41);
    expectArea(pdf.areaOf(Green), {10, 47, 86, 43});
    expectAt(pdf.word("Heading"), 1, 105, 47, 7);
    expectAt(pdf.word("!"), 1, 106, 54);
    expectAt(pdf.word("Careful"), 1, 110, 54);
    expectAt(pdf.word("Plain"), 1, 105, 59);
    EXPECT_NEAR(pdf.areaOf(0xCAD2E5).width(), 81, 0.7);
    // The columns share the table's 81 mm by their weights: 81 × 21 / (21 + 9) = 56.7.
    EXPECT_NEAR(pdf.word("Value").box.left() - pdf.word("Property").box.left(), 56.7, 0.1);
    // The diagram ends at 47 + 43 = 90, below the results beside it, so the next row starts there.
    // This picture is 86 mm high and ends at 176, where the criteria begin.
    expectArea(pdf.areaOf(Magenta), {105, 90, 43, 86});
    expectAt(pdf.word("Across"), 1, 10, 176);
    expectAt(pdf.word("Item"), 1, 10, 181);
}

TEST_F(PdfLayout, LogoAndSignaturesKeepTheirHeightAndAreSqueezedToFit)
{
    book.MyCompanyLogo = patch(1000, 100, Green);
    book.IncludeCheckerSignature = true;
    signOff.SignValue = patch(400, 100, Magenta);
    signOff.CheckerSignValue = patch(1000, 100, Cyan);

    const PdfFile pdf = print();

    // At its height of 16 mm the logo would be 160 mm wide, and is squeezed to 110. The checker's
    // signature would be 80 mm wide at 8 mm high, and is squeezed to 62; the first signature fits
    // at 32.
    expectArea(pdf.areaOf(Green), {55, 10, 110, 16});
    expectArea(pdf.areaOf(Magenta), {137, 73, 32, 8});
    expectArea(pdf.areaOf(Cyan), {137, 90, 62, 8});
}

TEST_F(PdfLayout, UsersPictureIsEmbeddedOnceAndWithoutLoss)
{
    QImage logo(64, 32, QImage::Format_RGB32);
    // The product wraps round in unsigned arithmetic and gives neighbouring pixels unlike colours,
    // so a lossy compression would show in the comparison.
    for (int pixel = 0; pixel < logo.width() * logo.height(); ++pixel)
        logo.setPixel(pixel % logo.width(), pixel / logo.width(), 0xFF000000 | pixel * 2654435761U);
    book.MyCompanyLogo = Picture(logo);

    const PdfFile pdf = print(3);

    pdf.run("pdfimages -png FILE FOLDER/image");
    // The extracted files count from 000, so 002 is the logo as drawn for the third time. The file
    // itself must hold a single image object for all three.
    EXPECT_EQ(QImage(pdf.scratchPath("image-002.png")).convertToFormat(logo.format()), logo);
    EXPECT_EQ(fileContent(pdf.scratchPath("sheet.pdf")).count("/Subtype /Image"), 1);
}

TEST_F(PdfLayout, PanelShowsThroughTheClearPartOfASignature)
{
    QImage signature(80, 20, QImage::Format_ARGB32);
    // Only the left quarter is opaque; the rest has the same colour with an alpha of 0. At 8 mm
    // high the signature is 32 mm wide, so 8 mm of it may show.
    for (int pixel = 0; pixel < 80 * 20; ++pixel)
        signature.setPixel(pixel % 80, pixel / 80, Magenta | (pixel % 80 < 20 ? 0xFF000000 : 0));
    signOff.SignValue = Picture(signature);

    expectArea(print().areaOf(Magenta), {137, 73, 8, 8});
}

TEST_F(PdfLayout, CriteriaColumnsContinueSideBySideUnderTheNextHeader)
{
    // From 47 mm down, the 47th item of 5 mm ends at 282 mm.
    addItems(page.Criteria, "left", 50);
    page.Criteria.AddColumnBreak();
    addItems(page.Criteria, "right", 48);

    const PdfFile pdf = print();

    expectAt(pdf.word("left46"), 1, 15, 277);
    expectAt(pdf.word("left47"), 2, 15, 28);
    expectAt(pdf.word("right47"), 2, 110, 28);
    // Three items are left over on the left, from 28 to 43 mm, and the panel follows after a gap
    // of 2 mm.
    expectArea(pdf.areaOf(PanelGrey, 2), {10, 45, 190, 45});
    EXPECT_EQ(std::ranges::count(pdf.words(), "support", &PdfFile::Word::text), 2);
}

TEST_F(PdfLayout, OverlongResultsContinueOnTheNextPage)
{
    page.ResultBlocks.resize(1);
    addItems(page.ResultBlocks[0], "result", 50);
    page.LocationLeftArray.resize(1);
    addItems(page.LocationLeftArray[0], "location", 1);

    const PdfFile pdf = print();

    // Only the last result is carried over. It takes 28 to 33 mm, and the next row starts right
    // below it.
    expectAt(pdf.word("result49"), 2, 110, 28);
    expectAt(pdf.word("location0"), 2, 15, 33);
}

TEST_F(PdfLayout, PanelThatWouldReachTheBottomBandStartsANewPage)
{
    addItems(page.Criteria, "item", 39);
    // The 39 items end at 47 + 39 × 5 = 242 mm, so after the gap the panel reaches from 244 to
    // 289.
    expectArea(print().areaOf(PanelGrey, 1), {10, 244, 190, 45});

    addItems(page.Criteria, "more", 1);
    // One more item would push the panel's end to 294 mm. It is on page 3 because the sheet of the
    // first print still takes page 1.
    expectArea(print().areaOf(PanelGrey, 3), {10, 30, 190, 45});
}

TEST_F(PdfLayout, FootnoteThatWouldRunOverAloneTakesItsPanelOntoTheNextPage)
{
    // The panel alone would fit below the last item, which ends at 245.5 mm, but not with a footnote under it.
    page.Images = {pictureBlock(patch(172, 87, Green))};
    addItems(page.Criteria, "item", 31);
    signOff.AdditionalNotes = "Footnote";

    const PdfFile pdf = print();

    EXPECT_EQ(pdf.pageCount(), 2);
    expectAt(pdf.word("item30"), 1, 15, 240.5);
    expectArea(pdf.areaOf(PanelGrey, 2), {10, 30, 190, 45});
    expectAt(pdf.word("Footnote"), 2, 7, 75, 5);
}

TEST_F(PdfLayout, PanelAllowsForItsDescriptionSiteAndCheckerAndFootnotesStayClearOfIt)
{
    signOff.AdditionalDescription = "Remark";
    signOff.SiteReferenceValue = QString(85, '.');
    signOff.AdditionalNotes = "First";
    signOff.AdditionalNotes2 = "Second";
    book.IncludeCheckerSignature = true;

    const PdfFile pdf = print();

    expectArea(pdf.areaOf(PanelGrey), {10, 49, 190, 70});
    // The footnotes start at the panel's lower edge, 49 + 70 = 119 mm.
    expectAt(pdf.word("First"), 1, 7, 119, 5);
    expectAt(pdf.word("Second"), 1, 7, 124, 5);
}

TEST_F(PdfLayout, SecondFootnoteNeedsTheCheckerAndTheFirstFootnote)
{
    signOff.AdditionalNotes2 = "Second";
    book.IncludeCheckerSignature = true;
    EXPECT_FALSE(print().run("pdftotext FILE -").contains("Second"));

    signOff.AdditionalNotes = "First";
    // The checker setting belongs to the book, so it also holds for the sheet left from the first
    // print.
    book.IncludeCheckerSignature = false;
    EXPECT_FALSE(print().run("pdftotext FILE -").contains("Second"));
}

TEST_F(PdfLayout, LongCompanyNameOverprintsNothingAndThePanelGrows)
{
    signOff.CompanyValue =
        "The Very Long Named Northern and Southern Scaffolding and Access Company (Holdings) Limited";
    signOff.MembershipNumberValue = "M123";
    signOff.NotesValue = "Last";

    const PdfFile pdf = print();

    EXPECT_GT(pdf.word("M123").box.top(), pdf.word("Limited").box.bottom());
    EXPECT_GT(pdf.areaOf(PanelGrey).bottom(), pdf.word("Last").box.bottom());
}

TEST_F(PdfLayout, LongNotesArePrintedWholeOnGreyUnderEachHeader)
{
    QStringList typed;
    for (int word = 0; word < 1500; ++word)
        typed << "note" + QString::number(word);
    // The run of 400 letters has no space to break at, so it has to be split inside the word to
    // fit the line.
    signOff.NotesValue = typed.join(' ') + ' ' + QString(400, 'x');

    const PdfFile pdf = print();

    ASSERT_EQ(pdf.pageCount(), 3);
    // The page count is asserted first because these lookups need all three pages.
    const std::array panels{pdf.areaOf(PanelGrey, 1), pdf.areaOf(PanelGrey, 2), pdf.areaOf(PanelGrey, 3)};
    QString printed;
    // The names bind by position, so they depend on the order of the members of PdfFile::Word.
    for (const auto& [text, onPage, box] : pdf.words()) {
        if (text.startsWith("note") || text.startsWith("x")) {
            printed += text;
            ASSERT_TRUE(panels.at(onPage - 1).contains(box) && box.top() > 28 && box.bottom() < 293) << text;
        }
    }
    // The pieces were joined without spaces, so the spaces go from the notes too. This alters the
    // page, which is harmless only after printing.
    EXPECT_TRUE(printed == signOff.NotesValue.remove(' '));
}

} // namespace
} // namespace lorvane
