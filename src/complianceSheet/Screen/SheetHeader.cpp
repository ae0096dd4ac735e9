/*
 * Places three logos, a note and two buttons in a row of fixed height, and handles changes of the
 * company logo. Each resize, and each change of that logo, runs refreshHeaderLayout(), which works
 * out the right-hand group first and gives the company logo what is left. Either the logo with its
 * delete button is visible or the add button is, never both. A pick and a removal both end in
 * changeLogo(), which shows the logo, lays out the row and stores it.
 */
#include "complianceSheet/Screen/SheetHeader.h"

#include "Images/ShellPictures.h"
#include "Utilities/ViewUtility.h"
#include "complianceSheet/Screen/SheetMetrics.h"
#include "components/Label.h"
#include "components/PictureView.h"
#include "components/PushButton.h"
#include "model/MyDetails.h"
#include "platform/PictureFile.h"

#include <algorithm>

namespace lorvane {

namespace {

using namespace SheetMetrics;

constexpr int Gap = 8;
constexpr QSize DeleteButtonSize{44, 44};
/// The button takes taps over the whole height of the row, but is drawn lower than the logos.
constexpr QMargins AddButtonMargins{0, 16, 0, 16};
// A lower limit for the right-hand group, as a share of the width between the paddings: of 800
// pixels it holds at least 200.
constexpr double RightGroupShare = 0.25;
/// The room that the company logo keeps on the narrowest phones.
constexpr int LeastLogoWidth = 80;

} // namespace

SheetHeader::SheetHeader(QWidget* parent)
    : QWidget(parent), _publisherLogo(new PictureView(ShellPictures::Zelbar_Image(), this)),
      _companyLogo(new PictureView(ViewUtility::ByteArrayToBitmap(MyDetails::Read().CompanyLogo), this)),
      _deleteLogo(new PushButton("x", SmallButtonSkin, this)),
      _addLogo(new PushButton("Add Company Logo", Styles::skinned, this)),
      _supportNote(new Label("With support from:", TextStyle::complianceSheetHeaderNote, this)),
      _partnerLogo(new PictureView(ShellPictures::Fendral_Image(), this))
{
    setObjectName("mainHeaderHGroup");
    // Only the width can vary after this, and resizeEvent() does the layout for it.
    setFixedHeight(maxHeaderImageHeight);

    _publisherLogo->setObjectName("ZelbarLogoImage");
    _companyLogo->setObjectName("MyCompanyLogoImage");
    _companyLogo->makeTappable("Change the company logo");
    _deleteLogo->setObjectName("deleteMyCompanyLogoLabel");
    _deleteLogo->setAccessibleName("Remove the company logo");
    _addLogo->setObjectName("addMyCompanyLogoLabel");
    _supportNote->setWordWrap(false);
    _supportNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto pickLogo = [this] { PictureFile::pick(this, [this](const Picture& logo) { changeLogo(logo); }); };
    connect(_addLogo, &PushButton::clicked, this, pickLogo);
    connect(_companyLogo, &PictureView::clicked, this, pickLogo);
    connect(_deleteLogo, &PushButton::clicked, this, [this] {
        // Ends a pick still under way, whose logo would otherwise come back after the removal.
        PictureFile::stopPicking(this);
        changeLogo(std::nullopt);
    });
}

const std::optional<Picture>& SheetHeader::companyLogo() const
{
    return _companyLogo->picture();
}

void SheetHeader::resizeEvent(QResizeEvent* /*event*/)
{
    refreshHeaderLayout();
}

void SheetHeader::changeLogo(const std::optional<Picture>& logo)
{
    _companyLogo->setPicture(logo);
    // Has to follow setPicture(), as the layout asks companyLogo() what to show and how large.
    refreshHeaderLayout();
    MyDetails::Change([logo](MyDetails& stored) { stored.CompanyLogo = ViewUtility::BitmapToByteArray(logo); },
                      "The company logo");
}

void SheetHeader::refreshHeaderLayout()
{
    int x = HeaderPadding;
    // Puts a widget at x and moves x on past it and a gap, so the order of the calls is the order
    // in the row.
    const auto place = [&](QWidget* widget, QSize size, int y) {
        widget->setGeometry({QPoint(x, y), size});
        x += size.width() + Gap;
    };
    /// In the part of the row below `top`.
    const auto centre = [&](QWidget* widget, QSize size, int top = 0) {
        // In a row of 70, a button 44 high lands at y = 13, or at 23 when the top 20 are taken.
        place(widget, size, top + (height() - top - size.height()) / 2);
    };

    const QSize publisherSize = _publisherLogo->sizeHint();
    const QSize noteSize = _supportNote->sizeHint();
    const QSize partnerSize = _partnerLogo->sizeHint();
    const int besidePartner = noteSize.width() + Gap + partnerSize.width();
    // The three gaps follow the publisher's logo, the company logo and the delete button.
    const int fixedLeft = publisherSize.width() + DeleteButtonSize.width() + 3 * Gap;
    const int rightGroupBeside = std::max(besidePartner, int(RightGroupShare * (width() - 2 * HeaderPadding)));
    // Where the note beside the partner's logo would squeeze the user's, it stands above the partner's logo, reaching
    // over the buttons but not over the user's logo.
    const bool noteAbove = maximumMyCompanyLogoImageWidth(width(), fixedLeft + rightGroupBeside) < LeastLogoWidth;
    // The note may reach left over the delete button and the gaps on both sides of it, so that
    // much is taken off its width. Take a header 400 wide, a publisher's logo of 90, a note of 110
    // and a partner's logo of 80. Beside each other the last two need 198, which leaves the
    // company logo no room. With the note above, the group is 80 wide and the logo gets 350 - 158
    // - 80 = 112.
    const int rightGroup = noteAbove
                               ? std::max(partnerSize.width(), noteSize.width() - DeleteButtonSize.width() - 2 * Gap)
                               : rightGroupBeside;
    // The note gets the strip that the partner's logo leaves free: 20 pixels above a logo 50 high.
    const int noteHeight = noteAbove ? height() - partnerSize.height() : 0;

    centre(_publisherLogo, publisherSize);
    const auto& logo = companyLogo();
    if (logo) {
        const int room = maximumMyCompanyLogoImageWidth(width(), fixedLeft + rightGroup);
        centre(_companyLogo, fittedLogoSize(logo->size(), room).toSize());
        centre(_deleteLogo, DeleteButtonSize, noteHeight);
    } else {
        // It takes taps from the note down, and is drawn where it always is, unless the note reaches below that.
        QMargins margins = AddButtonMargins;
        // With a note of 10 the margin drops to 6 and the button is still drawn from 16. With a
        // note of 20 the margin is 0 and it is drawn from 20.
        margins.setTop(std::max(0, margins.top() - noteHeight));
        _addLogo->setContentsMargins(margins);
        place(_addLogo, {_addLogo->sizeHint().width(), height() - noteHeight}, noteHeight);
    }
    _companyLogo->setVisible(logo.has_value());
    _deleteLogo->setVisible(logo.has_value());
    _addLogo->setVisible(!logo);

    if (noteAbove) {
        // From here on x is counted back from the right edge. It is set anew for the logo below,
        // as both end at the same edge.
        x = width() - HeaderPadding - noteSize.width();
        place(_supportNote, {noteSize.width(), noteHeight}, 0);
        x = width() - HeaderPadding - partnerSize.width();
        place(_partnerLogo, partnerSize, noteHeight);
    } else {
        x = width() - HeaderPadding - besidePartner;
        // place() moves x past the note and the gap, which is just where the partner's logo
        // belongs.
        place(_supportNote, {noteSize.width(), height()}, 0);
        centre(_partnerLogo, partnerSize);
    }
}

} // namespace lorvane
