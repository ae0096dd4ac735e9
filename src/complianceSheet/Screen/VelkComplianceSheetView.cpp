/*
 * Stacks a header, the scrolling pages of a book and a row of buttons, and turns the book into a
 * PDF on request. The constructor joins the signature blocks of the pages in one SharedSignOff. On
 * saving, what the header and the sign-off hold is first copied into the book, which the PDF
 * writer then prints. After a save through the dialog, the first page's signature and the chosen
 * folder go back to the sign-off to be remembered.
 */
#include "complianceSheet/Screen/VelkComplianceSheetView.h"

#include "Utilities/Utility.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Screen/PageArea.h"
#include "complianceSheet/Screen/PageView.h"
#include "complianceSheet/Screen/SharedSignOff.h"
#include "complianceSheet/Screen/SheetHeader.h"
#include "complianceSheet/VelkComplianceSheetPDF.h"
#include "components/PushButton.h"
#include "components/ScrollPanel.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPainter>

#include <stdexcept>

namespace lorvane {

namespace {

/// As a share of the screen's height.
constexpr double ScrollStep = 0.2;

/// Of the lines above and below the pages.
constexpr int RuleWidth = 1;
constexpr QMargins HeaderMargins{0, 3, 0, 3};
constexpr QMargins ButtonRowMargins{8, 5, 8, 5};

// Lower than the buttons of other screens, to leave the pages their room on a phone held sideways.
constexpr PushButtonSkin StartSkin{.minimumSize = {0, Theme::FingerSize}, .padding = {11, 8}};
// Size and padding come from StartSkin, so that a change there keeps the two buttons alike.
constexpr PushButtonSkin SaveSkin{.minimumSize = StartSkin.minimumSize,
                                  .padding = StartSkin.padding,
                                  .restingFill = Theme::tint,
                                  .pressedFill = Theme::pressedTint,
                                  .captionColour = Theme::paper};

} // namespace

VelkComplianceSheetView::VelkComplianceSheetView(std::shared_ptr<Book> book)
    : View("Velk compliance sheet"), _book(std::move(book))
{
    // Has to come before PageArea is made, which dereferences the book.
    if (!_book)
        throw std::invalid_argument("Please provide Book before using DesignSheetView");

    _header = new SheetHeader(this);
    // The step is a function, so it follows the view's present height: 700 pixels give a step of
    // 140.
    _pages = new ScrollPanel([this] { return int(ScrollStep * height()); }, this);
    _pages->startWithBothArrows();
    _pages->area()->setObjectName("_scroller");
    const auto* pageArea = new PageArea(*_book, _pages->area());
    setFocusProxy(_pages);

    _signOff = new SharedSignOff(this);
    for (const PageView* page : pageArea->pages())
        _signOff->addBlock(page->signatureBlock());

    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(HeaderMargins);
    headerRow->addWidget(_header);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    // The spacing leaves a gap of RuleWidth above and below the pages, where paintEvent's line
    // colour shows through.
    column->setSpacing(RuleWidth);
    column->addLayout(headerRow);
    column->addWidget(_pages, 1);
    column->addLayout(makeButtonRow());
}

QLayout* VelkComplianceSheetView::makeButtonRow()
{
    auto* start = new PushButton("Start again", StartSkin, this);
    start->setObjectName("startButton");
    connect(start, &PushButton::clicked, this, &VelkComplianceSheetView::startAgainWanted);

    auto* save = new PushButton(Utility::getOS() == "IOS" ? "Email PDF" : "Save as PDF", SaveSkin, this);
    save->setObjectName("pdfCreate");
    connect(save, &PushButton::clicked, this, &VelkComplianceSheetView::onClickGeneratePDF);

    // The row has no parent yet; the constructor's addLayout takes ownership of it.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(ButtonRowMargins);
    row->setSpacing(0);
    row->addWidget(start);
    row->addStretch();
    // The arrows belong to the scroll panel but stand in this row. A stretch on either side keeps
    // them between the two buttons.
    for (PictureView* arrow : {_pages->upButton(), _pages->downButton()}) {
        arrow->setMinimumSize(Theme::FingerSize, Theme::FingerSize);
        arrow->setMaximumSize(2 * Theme::FingerSize, Theme::FingerSize);
        row->addWidget(arrow);
    }
    row->addStretch();
    row->addWidget(save);
    return row;
}

void VelkComplianceSheetView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::paper);
    // Reaches one RuleWidth beyond the pages at top and bottom: pages from y 50 to 650 give a fill
    // from 49 to 651. It must follow the paper fill, which would cover it.
    painter.fillRect(_pages->geometry().adjusted(0, -RuleWidth, 0, RuleWidth), Theme::line);
}

void VelkComplianceSheetView::onClickGeneratePDF()
{
    QGuiApplication::inputMethod()->commit(); // An on-screen keyboard holds back the word that is being typed.
    // GeneratePDF prints the book as it stands, so both values must be in it before that call.
    _book->IncludeCheckerSignature = _signOff->includesChecker();
    _book->MyCompanyLogo = _header->companyLogo();

    VelkComplianceSheetPDF writer(this);
    // Runs after the dialog is answered, long after this method has returned, so it asks the book
    // for its first page again.
    writer.callBackAfterSaved = [this](const QString& folder) {
        if (const SinglePage* first = _book->GetFirstPage())
            _signOff->remember(first->SignatureData, folder);
    };
    writer.GeneratePDF(_book.get());
}

} // namespace lorvane
