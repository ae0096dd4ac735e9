#include "complianceSheet/Screen/SheetHeader.h"

#include "Images/ShellPictures.h"
#include "Utilities/ViewUtility.h"
#include "complianceSheet/Screen/SheetMetrics.h"
#include "components/Label.h"
#include "components/PictureView.h"
#include "components/PushButton.h"
#include "model/MyDetails.h"
#include "platform/PictureFile.h"

namespace lorvane {

namespace {

using namespace SheetMetrics;

constexpr int Gap = 8;
constexpr QSize DeleteButtonSize{44, 44};
/// The button takes taps over the whole height of the row, but is drawn lower than the logos.
constexpr QMargins AddButtonMargins{0, 16, 0, 16};
constexpr double RightGroupShare = 0.25;
/// On a narrower screen the note beside the partner's logo would leave no room for the user's.
constexpr int NarrowestWithNote = 460;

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
    setFixedHeight(maxHeaderImageHeight);

    _publisherLogo->setObjectName("ZelbarLogoImage");
    _companyLogo->setObjectName("MyCompanyLogoImage");
    _companyLogo->makeTappable("Change the company logo");
    _deleteLogo->setObjectName("deleteMyCompanyLogoLabel");
    _deleteLogo->setAccessibleName("Remove the company logo");
    _addLogo->setObjectName("addMyCompanyLogoLabel");
    _addLogo->setContentsMargins(AddButtonMargins);
    _supportNote->setWordWrap(false);
    _supportNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto pickLogo = [this] { PictureFile::pick(this, [this](const Picture& logo) { changeLogo(logo); }); };
    connect(_addLogo, &PushButton::clicked, this, pickLogo);
    connect(_companyLogo, &PictureView::clicked, this, pickLogo);
    connect(_deleteLogo, &PushButton::clicked, this, [this] { changeLogo(std::nullopt); });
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
    MyDetails::Write({ViewUtility::BitmapToByteArray(logo)});
    refreshHeaderLayout();
}

void SheetHeader::refreshHeaderLayout()
{
    int x = HeaderPadding;
    const auto place = [&](QWidget* widget, QSize size) {
        widget->setGeometry({QPoint(x, (height() - size.height()) / 2), size});
        x += size.width() + Gap;
    };

    const QSize publisherSize = _publisherLogo->sizeHint();
    const QSize noteSize(_supportNote->sizeHint().width(), height());
    const QSize partnerSize = _partnerLogo->sizeHint();
    const int rightContents = noteSize.width() + Gap + partnerSize.width();
    const bool showsNote = width() >= NarrowestWithNote;
    const int rightGroup =
        showsNote ? std::max(rightContents, int(RightGroupShare * (width() - 2 * HeaderPadding))) : partnerSize.width();

    place(_publisherLogo, publisherSize);
    const auto& logo = companyLogo();
    if (logo) {
        const int taken = publisherSize.width() + DeleteButtonSize.width() + rightGroup + 3 * Gap;
        place(_companyLogo, fittedLogoSize(logo->size(), maximumMyCompanyLogoImageWidth(width(), taken)).toSize());
        place(_deleteLogo, DeleteButtonSize);
    } else {
        place(_addLogo, {_addLogo->sizeHint().width(), height()});
    }
    _companyLogo->setVisible(logo.has_value());
    _deleteLogo->setVisible(logo.has_value());
    _addLogo->setVisible(!logo);

    x = width() - HeaderPadding - rightContents;
    place(_supportNote, noteSize);
    place(_partnerLogo, partnerSize);
    _supportNote->setVisible(showsNote);
}

} // namespace lorvane
