/*
 * Runs the sheet's screen in a real window and works it as a user would, with clicks, typing and
 * scripted file dialogs. open() builds a book of sample pages and a view on it; the helpers find
 * controls by object name and page, and tap() and type() send input through the window. The
 * outcome is read from three places: the controls, the book's records and the stored details.
 * Pictures load and details are stored in the background, so tests wait with answerDialog() and
 * Store::waitForWrites() before they look. Test pictures differ in width, and widthOf() tells by
 * it which one has landed.
 */
#include "Utilities/ViewUtility.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Screen/PageView.h"
#include "complianceSheet/Screen/SignatureBlock.h"
#include "complianceSheet/Screen/VelkComplianceSheetView.h"
#include "components/PictureView.h"
#include "components/ScrollArea.h"
#include "harness/ScriptedPlatform.h"
#include "model/MyDetails.h"
#include "model/SiteDetails.h"
#include "platform/PictureFile.h"
#include "platform/Store.h"
#include "support/LoadWatch.h"
#include "support/Testing.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace lorvane;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr QSize Portrait{480, 810};
constexpr QSize Landscape{810, 480};

/// A page with one of everything.
struct SamplePage
{
    QString title;

    SinglePage GenerateDocument() const
    {
        SinglePage page{.Title = title, .TitleDescription = "A description", .TitleAdditonalDescription = "A warning"};

        Block diagram;
        diagram.AddImage(Picture("green", {400, 200}, [](QPainter& p) { p.fillRect(0, 0, 400, 200, Qt::green); }));
        // An absent picture, which must leave no trace in the page's texts.
        diagram.AddImage(std::nullopt);
        page.Images.push_back(diagram);

        Table table;
        table.AddColumn("Cladding", 21);
        table.AddColumn("Load", 9);
        Row row;
        // The row has one value for two columns, so the second cell stays without text.
        row.AddCellValue("Unclad");
        table.AddRow(row);

        Block results;
        results.Heading = "Results";
        results.AddParagraph("Permitted", BulletType::Tick);
        results.AddParagraph("Forbidden", BulletType::Cross);
        results.AddTable(table);
        page.addResultBlock(results);

        Block site;
        // Looks like markup, to show that the text is displayed as it was typed.
        site.AddParagraph("<b>Mill & Lane</b>", BulletType::Exclamation);
        page.addLocationLeftBlock(site);

        page.Criteria.Heading = "Criteria";
        page.Criteria.AddParagraph("First column", BulletType::None);
        page.Criteria.AddColumnBreak();
        page.Criteria.AddParagraph("Second column", BulletType::None);
        // Added last, but as a full-width line it is read and drawn before the two columns.
        page.Criteria.AddParagraph("Full width", BulletType::Tick, true);

        page.SignatureData = {.Title = "Sign-off",
                              .CompanyValue = "Acme",
                              .Name = "Name:",
                              .AdditionalNotes = "First footnote",
                              .CheckerName = "Checker name:",
                              .AdditionalNotes2 = "Second footnote"};
        return page;
    }
};

QStringList textsOf(const QWidget* canvas)
{
    // The canvas offers its texts as one description, a line to a text, in reading order.
    return canvas->accessibleDescription().split('\n');
}

// A page index counts from 0 and picks among the controls that share an object name, since each
// page has a sign-off of its own. Header controls exist once and use index 0.
class SheetScreen : public testing::Test
{
protected:
    void SetUp() override { open(); }

    void open(const QStringList& titles = {"One", "Two", "Three"})
    {
        view.reset(); // In the application a sheet is long gone before the next sheet opens.
        book = std::make_shared<Book>();
        for (const QString& title : titles)
            book->addPage(SamplePage{title});
        view = std::make_unique<VelkComplianceSheetView>(book);
        view->resize(1280, 800);
        view->show();
        view->activateWindow();
        // Key presses need a window with the focus. A failure here leaves only open(), not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    void resize(QSize size) const
    {
        view->resize(size);
        // Lets the new layout take effect before a caller measures anything.
        QCoreApplication::processEvents();
    }

    template<typename T = QWidget>
    T* control(const QString& id, int page = 0) const
    {
        return view->findChildren<T*>(id).at(page);
    }

    ScrollArea* scroller() const { return control<ScrollArea>("_scroller"); }
    const QLabel* supportNote() const
    {
        const QList<QLabel*> labels = control("mainHeaderHGroup")->findChildren<QLabel*>();
        return *std::ranges::find(labels, "With support from:", &QLabel::text);
    }
    SignatureBlock* panel(int page) const { return view->findChildren<SignatureBlock*>().at(page); }
    // The cast relies on each sign-off panel being a direct child of its page.
    PageView* pageView(int page) const { return static_cast<PageView*>(panel(page)->parentWidget()); }
    // In the window's coordinates, so that places of controls with different parents can be
    // compared.
    QRect placeOf(const QWidget* widget) const { return {widget->mapTo(view.get(), QPoint()), widget->size()}; }

    /// Through the window, so a control that is hidden or covered is missed.
    void tap(const QString& id, int page = 0) const
    {
        QWidget* target = control(id, page);
        // Header controls lie outside the scroll area and need no scrolling.
        if (scroller()->isAncestorOf(target)) {
            const QPoint middle = target->mapTo(scroller()->widget(), target->rect().center());
            scroller()->ensureVisible(0, middle.y());
        }
        // The place is worked out only now, since the scrolling above may have moved the control.
        QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, placeOf(target).center());
    }

    void type(const QString& id, const QString& text, int page = 0) const
    {
        tap(id, page);
        // The keys go to whatever has the focus, not to the named control, so typing works only if
        // the tap really put the focus there.
        QTest::keyClicks(view->focusWidget(), text);
    }

    QString pictureFile(QSize size) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // The size is part of the name, so pictures of different sizes do not overwrite each
        // other.
        QString path = platform.scratchPath(QString("picked %1x%2.png").arg(size.width()).arg(size.height()));
        image.save(path);
        return path;
    }

    /// Noise at the largest size that is kept: the slowest picture to pack.
    static QImage photograph(quint32 seed)
    {
        QImage image(PictureFile::MaximumSide, PictureFile::MaximumSide * 3 / 4, QImage::Format_RGB32);
        QRandomGenerator noise(seed);
        // RGB32 takes four bytes for a pixel, so a row holds as many 32-bit numbers as the image
        // is wide.
        for (int row = 0; row < image.height(); ++row)
            noise.fillRange(reinterpret_cast<quint32*>(image.scanLine(row)), image.width());
        return image;
    }

    /// The file loads away from the screen's thread: this waits for it.
    bool answerDialog(const std::optional<QString>& path)
    {
        // Loading objects are children of the view while a file is being read. If the platform
        // reports no success, there is no wait. Tests that need a load still under way call the
        // platform's own answerDialog() instead.
        return platform.answerDialog(path) && eventually([&] { return !view->findChild<PictureFile::Loading*>(); });
    }

    void pick(const QString& id, QSize size, int page = 0)
    {
        tap(id, page);
        ASSERT_TRUE(answerDialog(pictureFile(size)));
    }

    std::vector<Signature> signOffs() const
    {
        std::vector<Signature> records;
        // Moves the book's current page and leaves it beyond the last one.
        for (book->moveToFirstPage(); book->isCurrentPageValid(); book->moveToNextPage())
            records.push_back(book->CurrentPage()->SignatureData);
        return records;
    }

    // 0 stands for no picture.
    static int widthOf(const std::optional<Picture>& picture) { return picture ? picture->bitmap().width() : 0; }
    static int widthOf(const std::optional<QByteArray>& bytes)
    {
        return widthOf(ViewUtility::ByteArrayToBitmap(bytes));
    }

    // Declared first and so destroyed last: the view goes before the book and the platform that it
    // uses.
    ScriptedPlatform platform;
    std::shared_ptr<Book> book;
    std::unique_ptr<VelkComplianceSheetView> view;
};

TEST_F(SheetScreen, ItNeedsABookThoughAnEmptyOneWillDo)
{
    EXPECT_THAT([] { VelkComplianceSheetView(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>("Please provide Book before using DesignSheetView"));

    // With an empty book the button opens no dialog, and the screen still takes taps.
    open({});
    resize(Portrait);
    tap("pdfCreate");
    EXPECT_FALSE(platform.dialog);
    tap("downButton");
    EXPECT_FALSE(control("downButton")->isVisible());
}

TEST_F(SheetScreen, APageReadsInThePrintedOrderAndAsPlainText)
{
    // "Full width" comes before the two columns although it was added after them, and the tags
    // round "Mill & Lane" stay visible.
    EXPECT_THAT(textsOf(pageView(1)), ElementsAre("Two", "A description", "A warning", "Results", "✓ Permitted",
                                                  "× Forbidden", "Cladding", "Load", "Unclad", "! <b>Mill & Lane</b>",
                                                  "Criteria", "Full width", "First column", "Second column"));
}

TEST_F(SheetScreen, ColumnsStandSideBySideOnlyOnAWideScreen)
{
    // The last two texts are "First column" and "Second column", so this is how much lower the
    // second one starts: 0 when they stand side by side.
    const auto secondColumnDrop = [&] {
        const std::vector<int> tops = pageView(0)->textTops();
        return tops.back() - tops[tops.size() - 2];
    };
    EXPECT_EQ(secondColumnDrop(), 0);
    EXPECT_EQ(control("signClient")->y(), control("signContractNo")->y());

    resize(Portrait);
    EXPECT_GT(secondColumnDrop(), 0);
    EXPECT_EQ(control("signClient")->x(), control("signContractNo")->x());
}

TEST_F(SheetScreen, TheWarningIsRedAndTheDiagramFillsItsColumn)
{
    const QImage page = pageView(0)->grab().toImage();
    const auto count = [&](int y, auto matches) {
        int pixels = 0;
        for (int x = 0; x < page.width(); ++x)
            pixels += matches(page.pixel(x, y));
        return pixels;
    };
    // The third text, after the title and the description, is the warning.
    const int warningTop = pageView(0)->textTops().at(2);
    EXPECT_GT(count(warningTop + 11, [](QRgb c) { return qRed(c) > 240 && qGreen(c) < 160; }), 3);
    // Counts the pure green pixels in one row that cuts through the diagram. The picture is 400
    // wide and must be enlarged to the 564 pixels of its column.
    EXPECT_EQ(count(warningTop + 100, [](QRgb c) { return c == qRgb(0, 255, 0); }), 564);
}

TEST_F(SheetScreen, NoControlIsClippedOrCovered)
{
    // Shows the checker's rows, so that the panel is checked at its fullest.
    tap("showCheckerSignature");
    for (const bool hasLogo : {false, true}) {
        if (hasLogo)
            pick("addMyCompanyLogoLabel", {1000, 100});
        // 767 and 768 lie on either side of the change from one column to two at 96 dots per inch.
        for (const QSize size : {QSize(360, 640), QSize(450, 800), Portrait, Landscape, QSize(767, 600),
                                 QSize(768, 600), QSize(1920, 1080)}) {
            resize(size);
            // Equal widths mean that nothing is left to scroll sideways.
            EXPECT_EQ(scroller()->widget()->width(), size.width());
            EXPECT_GE(control(hasLogo ? "MyCompanyLogoImage" : "addMyCompanyLogoLabel")->width(), 80) << size.width();
            EXPECT_TRUE(supportNote()->isVisible()) << size.width();
            EXPECT_GE(supportNote()->width(), supportNote()->sizeHint().width()) << size.width();
            // The cast gives both entries the same pointer type, which the list in braces needs.
            for (const QWidget* group : {static_cast<QWidget*>(panel(0)), control("mainHeaderHGroup")}) {
                QRegion taken;
                for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (child->isHidden())
                        continue;
                    EXPECT_TRUE(group->rect().contains(child->geometry())) << size.width() << child->objectName();
                    EXPECT_TRUE(child->rect().contains(child->contentsRect())) << size.width() << child->objectName();
                    // `taken` gathers the places of the siblings so far, so each control is tested
                    // against all those before it.
                    EXPECT_FALSE(taken.intersects(child->geometry())) << size.width() << child->objectName();
                    taken += child->geometry();
                }
            }
        }
    }
}

TEST_F(SheetScreen, TheArrowsStepAFifthOfTheScreenAndVanishAtTheEnds)
{
    // A fifth of 999 is 199.8, so the step expected below is cut to 199.
    resize({1280, 999});
    EXPECT_TRUE(control("upButton")->isVisible() && control("downButton")->isVisible());
    // The screen already is at its top, so this tap moves nothing and only makes the arrow vanish.
    tap("upButton");
    EXPECT_FALSE(control("upButton")->isVisible());
    tap("downButton");
    EXPECT_EQ(scroller()->position(), 199);
    tap("upButton");
    EXPECT_EQ(scroller()->position(), 0);

    // One pixel short of the end, the step has to stop at the end and not go past it.
    scroller()->setPosition(scroller()->maximumPosition() - 1);
    tap("downButton");
    EXPECT_FALSE(control("downButton")->isVisible());
    EXPECT_TRUE(placeOf(scroller()).contains(placeOf(panel(2)).bottomLeft()));
}

TEST_F(SheetScreen, AnEditOnOnePageReachesEveryPage)
{
    // The checker's name can be typed only while its row is shown.
    tap("showCheckerSignature");
    const std::vector<std::pair<QString, QString Signature::*>> inputs{
        {"signContractNo", &Signature::ContractNoValue},
        {"signMembership", &Signature::MembershipNumberValue},
        {"signName", &Signature::NameValue},
        {"signPos", &Signature::PositionValue},
        {"checkerSignName", &Signature::CheckerNameValue},
        {"signClient", &Signature::ClientValue},
        {"signScaffoldRef", &Signature::ScaffoldRefValue},
        {"signSiteRef", &Signature::SiteReferenceValue},
        {"signDate", &Signature::DateValue},
        {"signNotes", &Signature::NotesValue},
    };
    for (const auto& [id, field] : inputs) {
        // Typed on the second page, then looked up in the records of all pages and in the control
        // on the third. The tag shows that input is not taken as markup.
        type(id, "<i>" + id, 1);
        EXPECT_THAT(signOffs(), Each(testing::Field(field, "<i>" + id)));
        EXPECT_EQ(control<QLineEdit>(id, 2)->text(), "<i>" + id);
    }

    // The company's name is not open to typing, so it stays as the page gave it.
    type("signCompnay", "x");
    EXPECT_EQ(control<QLineEdit>("signCompnay")->text(), "Acme");
}

TEST_F(SheetScreen, TheCheckerBoxShowsItsRowsOnEveryPageWithoutMovingAnything)
{
    // Measured before the first tap, as room for the checker's rows has to be kept while they are
    // hidden.
    const QRect notes = control("signNotes", 2)->geometry();
    const int height = scroller()->widget()->height();
    for (const bool ticked : {true, false}) {
        // Ticked on the third page and cleared on the first, so the box must work from either and
        // carry over to the others.
        tap("showCheckerSignature", ticked ? 2 : 0);
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(control<QAbstractButton>("showCheckerSignature", page)->isChecked(), ticked);
            EXPECT_EQ(control("checkerSignName", page)->isVisible(), ticked);
            EXPECT_EQ(control("signCheckerImage", page)->isVisible(), ticked);
            // The second footnote comes and goes with the checker's rows.
            EXPECT_EQ(textsOf(panel(page)).join('|'),
                      ticked ? "Sign-off|Name:|Checker name:|First footnote|Second footnote"
                             : "Sign-off|Name:|First footnote");
        }
        EXPECT_EQ(control("signNotes", 2)->geometry(), notes);
        EXPECT_EQ(scroller()->widget()->height(), height);
    }
}

TEST_F(SheetScreen, ANewSizeKeepsTheTypingAndTheInputInView)
{
    resize(Portrait);
    tap("showCheckerSignature", 1);
    type("signName", "An Smith", 1);
    // Puts the cursor after "An", so that the "ne" typed later makes "Anne" only if both focus and
    // cursor have survived the new sizes.
    control<QLineEdit>("signName", 1)->setCursorPosition(2);
    const qsizetype objects = view->findChildren<QObject*>().size();

    // Landscape has two columns and Portrait one, so the layout changes both ways. It ends at the
    // size where the objects were counted.
    for (const QSize size : {QSize(480, 400), Landscape, Portrait}) {
        resize(size);
        EXPECT_TRUE(placeOf(scroller()).contains(placeOf(control("signName", 1)))) << size.height();
    }
    QTest::keyClicks(view->focusWidget(), "ne");
    EXPECT_THAT(signOffs(), Each(testing::Field(&Signature::NameValue, "Anne Smith")));
    EXPECT_TRUE(textsOf(panel(2)).contains("Second footnote"));
    // The same number of objects shows that the controls were moved and not built a second time
    // beside the old ones.
    EXPECT_EQ(view->findChildren<QObject*>().size(), objects);
}

TEST_F(SheetScreen, ANewSizeKeepsThePlaceEvenIfTheFocusIsElsewhere)
{
    type("signName", "Ann");
    // Scrolls the input with the focus out of view. From then on the place on the second page has
    // to be kept, not the input.
    scroller()->setPosition(pageView(1)->y() + 5);
    for (int width = 1280; width >= 480; width -= 100) {
        resize({width, 600});
        // The page's top is read anew for each width, since the first page changes its height with
        // it.
        EXPECT_EQ(scroller()->position(), pageView(1)->y() + 5) << width;
    }
}

TEST_F(SheetScreen, ASignatureIsSharedAndStoredAtOnceBesideTheOtherDetails)
{
    SiteDetails::Write({.client = "Kept", .lastFileLocation = "/kept"});
    // Opens the sheet again, so that it starts from the details just written.
    open();
    tap("showCheckerSignature");
    tap("signImagePick", 1);
    EXPECT_EQ(platform.dialog.value().title, "Select an Image");
    EXPECT_EQ(platform.dialog->filter, "Images (*.jpg *.jpeg *.gif *.png)");
    // The layout changes while the dialog is open, and the answer must still reach the right
    // field.
    resize(Portrait);
    answerDialog(pictureFile({30, 10}));
    pick("signCheckerImage", {40, 10}, 2);

    // Checks the records, the controls and the store together; 0 means that the field is empty.
    // The client and the folder must come through each write unchanged.
    const auto expectWidths = [&](int signature, int checker) {
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(widthOf(signOffs()[page].SignValue), signature);
            EXPECT_EQ(widthOf(signOffs()[page].CheckerSignValue), checker);
            EXPECT_EQ(widthOf(control<PictureView>("signImage", page)->picture()), signature);
            EXPECT_EQ(widthOf(control<PictureView>("signCheckerImage", page)->picture()), checker);
        }
        // Details are written in the background, so the store is read only after the writes are
        // done.
        Store::waitForWrites();
        const SiteDetails stored = SiteDetails::Read().value();
        EXPECT_EQ(widthOf(stored.signature), signature);
        EXPECT_EQ(widthOf(stored.checkerSignature), checker);
        EXPECT_EQ(stored.client, "Kept");
        EXPECT_EQ(stored.lastFileLocation, "/kept");
    };
    expectWidths(30, 40);
    tap("signImageClear");
    expectWidths(0, 40);
    tap("signCheckerImageClear");
    expectWidths(0, 0);
}

TEST_F(SheetScreen, APhotographShowsAndIsStoredWithoutHoldingTheScreenEvenAsItGoes)
{
    // With two photographs stored, the whole sign-off is slowest to pack again.
    SiteDetails::Write({.client = "Kept",
                        .signature = ViewUtility::BitmapToByteArray(Picture(photograph(1))),
                        .checkerSignature = ViewUtility::BitmapToByteArray(Picture(photograph(2)))});
    const QString file = platform.scratchPath("photograph.png");
    ASSERT_TRUE(photograph(3).save(file));
    const auto pickPhotograph = [&] {
        // The watch covers the tap, the loading and the display, so any of them fails the test if
        // it holds up the screen's thread.
        const LoadWatch watch;
        tap("signImagePick");
        ASSERT_TRUE(answerDialog(file));
        EXPECT_EQ(widthOf(control<PictureView>("signImage")->picture()), PictureFile::MaximumSide);
        // A frame or two, and more for a machine that is busy with other things.
        EXPECT_LT(watch.longestStall(), std::chrono::milliseconds(100));
    };
    const auto stored = [&] {
        const LoadWatch watch;
        // Closing the sheet is timed as well: it must not wait on the screen's thread until the
        // pictures are packed.
        view.reset();
        EXPECT_LT(watch.longestStall(), std::chrono::milliseconds(100));
        return SiteDetails::Read().value();
    };

    // What is done straight after a pick comes after it in the store too.
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "cleared" : "saved");
        open();
        pickPhotograph();
        if (cleared)
            tap("signImageClear");
        tap("pdfCreate");
        ASSERT_TRUE(platform.answerDialog(platform.documents + "/sheet.pdf"));
        const SiteDetails kept = stored();
        // An older write that finished late would bring the photograph back in the cleared round,
        // or lose the folder stored after it.
        EXPECT_EQ(widthOf(kept.signature), cleared ? 0 : PictureFile::MaximumSide);
        EXPECT_EQ(kept.lastFileLocation, platform.documents);
    }
}

TEST_F(SheetScreen, APickThatComesToNothingChangesNothing)
{
    // This picture, 30 wide, has to outlast every pick that follows.
    pick("signImage", {30, 10});

    tap("signImage");
    platform.answerDialog(std::nullopt);
    EXPECT_TRUE(platform.messages.isEmpty());

    putFile(platform.scratchPath("bad.png"), "no picture");
    tap("signImage");
    answerDialog(platform.scratchPath("bad.png"));
    EXPECT_THAT(platform.messages, ElementsAre("\"bad.png\" could not be read as a picture."));
    // One bit for a pixel keeps the picture cheap to make. It is refused for its size; the 10,000
    // by 10,000 pictures used further down are accepted.
    QImage(12'000, 10'000, QImage::Format_Mono).save(platform.scratchPath("huge.png"));
    tap("signImage");
    answerDialog(platform.scratchPath("huge.png"));
    // value(1) is the second message, as the one about "bad.png" is still in the list.
    EXPECT_EQ(platform.messages.value(1), "\"huge.png\" is too large a picture to be added.");

    platform.grantsStorage = false;
    tap("signImage");
    EXPECT_FALSE(platform.dialog);

    platform.grantsStorage = true;
    tap("signImage");
    // The sheet closes while its dialog is open. The late answer offers a picture 50 wide, which
    // must reach neither the book nor the store.
    view.reset();
    EXPECT_TRUE(platform.answerDialog(pictureFile({50, 10})));

    EXPECT_EQ(widthOf(signOffs()[0].SignValue), 30);
    EXPECT_EQ(widthOf(SiteDetails::Read()->signature), 30);
}

TEST_F(SheetScreen, APictureLoadsWhileTheScreenGoesOnAndOnlyTheLastPickLands)
{
    const QString page = platform.scratchPath("page.png");
    QImage(10'000, 10'000, QImage::Format_Mono).save(page);
    tap("signImagePick");
    // Answers without waiting, so that the large picture is still loading when the next lines run.
    ASSERT_TRUE(platform.answerDialog(page));
    EXPECT_FALSE(control<PictureView>("signImage")->picture());
    // Goes to the same field and replaces the pick under way. pick() waits until no load is left,
    // so if the large picture could still land, it would have done so by the next check.
    pick("signImagePick", {30, 10});
    EXPECT_EQ(widthOf(control<PictureView>("signImage")->picture()), 30);

    // A screen that has gone gets nothing, and the next pick comes after the one it stopped.
    tap("signImagePick");
    ASSERT_TRUE(platform.answerDialog(page));
    // Closes the sheet in the middle of loading. The signature stored before, 30 wide, must
    // remain.
    open();
    tap("addMyCompanyLogoLabel");
    ASSERT_TRUE(answerDialog(pictureFile({20, 10})));
    Store::waitForWrites();
    EXPECT_EQ(widthOf(MyDetails::Read().CompanyLogo), 20);
    EXPECT_EQ(widthOf(SiteDetails::Read()->signature), 30);
}

TEST_F(SheetScreen, APictureGoesToTheFieldThatItWasPickedForUnlessThatFieldIsClearedFirst)
{
    const QString page = platform.scratchPath("page.png");
    QImage(10'000, 10'000, QImage::Format_Mono).save(page);
    const auto startSlowPick = [&](const QString& id) {
        tap(id);
        ASSERT_TRUE(platform.answerDialog(page));
        // If the load were already over, the steps after it would prove nothing.
        ASSERT_TRUE(view->findChild<PictureFile::Loading*>());
    };
    const auto widthIn = [&](const QString& id) { return widthOf(control<PictureView>(id)->picture()); };
    tap("showCheckerSignature");
    pick("addMyCompanyLogoLabel", {60, 50});

    startSlowPick("signImagePick");
    // A pick for another field does not stop the first one, so both land; the large picture is
    // reduced to the greatest side that is kept.
    pick("signCheckerImagePick", {40, 10});
    EXPECT_EQ(widthIn("signImage"), PictureFile::MaximumSide);
    EXPECT_EQ(widthIn("signCheckerImage"), 40);

    startSlowPick("signCheckerImagePick");
    // Clearing a field also calls off the load meant for it, here for the checker's signature and
    // below for the logo.
    tap("signCheckerImageClear");
    startSlowPick("MyCompanyLogoImage");
    tap("deleteMyCompanyLogoLabel");
    // The checks make sense only when nothing is loading any more, as a picture that was not
    // called off might land until then.
    ASSERT_TRUE(eventually([&] { return !view->findChild<PictureFile::Loading*>(); }));
    EXPECT_EQ(widthIn("signImage"), PictureFile::MaximumSide);
    EXPECT_EQ(widthIn("signCheckerImage"), 0);
    EXPECT_FALSE(control<PictureView>("MyCompanyLogoImage")->picture());
    Store::waitForWrites();
    EXPECT_EQ(widthOf(SiteDetails::Read()->checkerSignature), 0);
    EXPECT_FALSE(MyDetails::Read().CompanyLogo);
}

TEST_F(SheetScreen, TheLogoIsPickedReplacedRememberedAndCleared)
{
    // Stored bytes that are no picture must count as no logo, so that the label for adding one is
    // still there to tap.
    MyDetails::Write({"not a picture"});
    open();
    pick("addMyCompanyLogoLabel", {60, 50});
    EXPECT_EQ(control("MyCompanyLogoImage")->size(), QSize(60, 50));
    EXPECT_FALSE(control("addMyCompanyLogoLabel")->isVisible());
    // Tapping the logo itself replaces it.
    pick("MyCompanyLogoImage", {200, 200});

    open();
    // The logo comes from the store now. At 200 by 200 it is reduced to the greatest height, 70,
    // and keeps its proportions.
    EXPECT_EQ(control("MyCompanyLogoImage")->size(), QSize(70, 70));
    tap("deleteMyCompanyLogoLabel");
    Store::waitForWrites();
    EXPECT_FALSE(MyDetails::Read().CompanyLogo);
    EXPECT_TRUE(control("addMyCompanyLogoLabel")->isVisible());
    EXPECT_FALSE(control("deleteMyCompanyLogoLabel")->isVisible());
}

TEST_F(SheetScreen, OnlyACompletedSaveIsRemembered)
{
    pick("addMyCompanyLogoLabel", {60, 50});
    tap("showCheckerSignature");
    // Each input gets its own name as its text, so the stored record shows which input fills which
    // member.
    for (const char* id : {"signContractNo", "signMembership", "signName", "signPos", "checkerSignName", "signClient",
                           "signScaffoldRef", "signSiteRef"})
        type(id, id);

    tap("pdfCreate");
    // The book takes over the checker setting and the logo on the tap itself, before the dialog is
    // answered.
    EXPECT_TRUE(book->IncludeCheckerSignature);
    EXPECT_EQ(widthOf(book->MyCompanyLogo), 60);
    platform.answerDialog(std::nullopt);
    tap("pdfCreate");
    // The folder does not exist, so the writing fails. Like the cancelled dialog before it, this
    // must store nothing.
    platform.answerDialog(platform.scratchPath("missing/sheet.pdf"));
    Store::waitForWrites();
    EXPECT_TRUE(SiteDetails::Read() == SiteDetails());

    tap("showCheckerSignature");
    tap("deleteMyCompanyLogoLabel");
    tap("pdfCreate");
    EXPECT_FALSE(book->IncludeCheckerSignature);
    EXPECT_FALSE(book->MyCompanyLogo);
    platform.answerDialog(platform.documents + "/sheet.pdf");
    Store::waitForWrites();
    // The comparison covers the whole record. The scaffold's reference was typed but is not
    // remembered, while the checker's name is, although its row is hidden by now.
    EXPECT_TRUE(SiteDetails::Read()
                == (SiteDetails{.membershipNo = "signMembership",
                                .contactNumber = "signContractNo",
                                .client = "signClient",
                                .companyName = "Acme",
                                .name = "signName",
                                .position = "signPos",
                                .siteRef = "signSiteRef",
                                .lastFileLocation = platform.documents,
                                .checkerName = "checkerSignName"}));
}

TEST_F(SheetScreen, TwoSheetsOpenAtOnceEachStoreOnlyWhatTheyChangedOverWhatTheOtherStored)
{
    // As a second instance would, the other sheet opened before either stored anything.
    auto otherBook = std::make_shared<Book>();
    otherBook->addPage(SamplePage{"Other"});
    auto other = std::make_unique<VelkComplianceSheetView>(otherBook);
    other->resize(1280, 800);
    other->show();
    // Swaps the two sheets and their books, so that the fixture's helpers work on the other one.
    // Each call has to be matched by a second one to get back.
    const auto turnTo = [&](const char* sheet) {
        SCOPED_TRACE(sheet);
        std::swap(view, other);
        std::swap(book, otherBook);
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    };
    const auto save = [&](const QString& name) {
        tap("pdfCreate");
        ASSERT_TRUE(platform.answerDialog(platform.documents + "/" + name));
    };

    pick("signImagePick", {30, 10});
    turnTo("other");
    tap("showCheckerSignature");
    pick("signCheckerImagePick", {40, 10});
    Store::waitForWrites();
    // The other sheet never showed this signature, and storing its own picture must not wipe it
    // out.
    EXPECT_EQ(widthOf(SiteDetails::Read()->signature), 30);
    type("signContractNo", "Other's contract");
    save("other.pdf");
    turnTo("this");
    type("signClient", "This client");
    save("this.pdf");
    // What a sheet stored once it does not store again, unless it is changed there again.
    turnTo("other");
    // Replaces the client that the first sheet has stored.
    type("signClient", "Other's client");
    save("other.pdf");
    turnTo("this");
    // Nothing was changed on this sheet since its last save, so its older client must not come
    // back over the other's.
    save("this.pdf");

    Store::waitForWrites();
    const SiteDetails stored = SiteDetails::Read().value();
    EXPECT_EQ(widthOf(stored.signature), 30);
    EXPECT_EQ(widthOf(stored.checkerSignature), 40);
    EXPECT_EQ(stored.contactNumber, "Other's contract");
    EXPECT_EQ(stored.client, "Other's client");
    EXPECT_EQ(stored.lastFileLocation, platform.documents);
}

TEST_F(SheetScreen, OnIosTheButtonSaysEmailAndASaveRemembersNothing)
{
    EXPECT_EQ(control<QAbstractButton>("pdfCreate")->text(), "Save as PDF");
    // The version is set before the sheet is opened again, as the button's text is checked on a
    // new sheet.
    platform.version = "IOS 17";
    open();
    EXPECT_EQ(control<QAbstractButton>("pdfCreate")->text(), "Email PDF");

    tap("pdfCreate");
    // There is no dialog to answer here: the file goes straight to the documents folder, named
    // after the first page's title.
    EXPECT_TRUE(QFile::exists(platform.documents + "/One.pdf"));
    EXPECT_TRUE(SiteDetails::Read() == SiteDetails());
}

} // namespace
