#include "complianceSheet/Screen/SharedSignOff.h"

#include "Utilities/ViewUtility.h"
#include "platform/PictureFile.h"
#include "platform/Store.h"

namespace lorvane {

using ViewUtility::BitmapToByteArray;

SharedSignOff::SharedSignOff(QObject* parent)
    : QObject(parent), _stored(std::make_shared<SiteDetails>(SiteDetails::Read().value_or(SiteDetails())))
{}

void SharedSignOff::addBlock(SignatureBlock* block)
{
    _signatureDetails.push_back(block);
    connect(block, &SignatureBlock::textEdited, this, &SharedSignOff::onChangeTextInput);
    connect(block, &SignatureBlock::checkerToggled, this, &SharedSignOff::onChangeShowCheckerSignature);
    connect(block, &SignatureBlock::pickWanted, this, &SharedSignOff::pickPicture);
    connect(block, &SignatureBlock::clearWanted, this, &SharedSignOff::clearPicture);
}

void SharedSignOff::remember(const Signature& signOff, const QString& folder)
{
    store([signOff, folder](SiteDetails& stored) {
        stored = {
            .membershipNo = signOff.MembershipNumberValue,
            .contactNumber = signOff.ContractNoValue,
            .client = signOff.ClientValue,
            .companyName = signOff.CompanyValue,
            .name = signOff.NameValue,
            .position = signOff.PositionValue,
            .siteRef = signOff.SiteReferenceValue,
            .signature = BitmapToByteArray(signOff.SignValue),
            .lastFileLocation = folder,
            .checkerName = signOff.CheckerNameValue,
            .checkerSignature = BitmapToByteArray(signOff.CheckerSignValue),
        };
    });
}

void SharedSignOff::onChangeTextInput(SignatureBlock::TextField field, const QString& text)
{
    for (SignatureBlock* block : _signatureDetails)
        block->setText(field, text);
}

void SharedSignOff::onChangeShowCheckerSignature(bool ticked)
{
    _includesChecker = ticked;
    for (SignatureBlock* block : _signatureDetails)
        block->showChecker(ticked);
}

void SharedSignOff::pickPicture(SignatureBlock::PictureField field)
{
    PictureFile::pick(picksFor(field), [this, field](const Picture& picture) { setPicture(field, picture); });
}

void SharedSignOff::clearPicture(SignatureBlock::PictureField field)
{
    PictureFile::stopPicking(picksFor(field));
    setPicture(field, std::nullopt);
}

QObject* SharedSignOff::picksFor(SignatureBlock::PictureField field) const
{
    return field == &Signature::SignValue ? _signaturePicks : _checkerPicks;
}

void SharedSignOff::setPicture(SignatureBlock::PictureField field, const std::optional<Picture>& picture)
{
    for (SignatureBlock* block : _signatureDetails)
        block->setPicture(field, picture);

    const auto storedField = field == &Signature::SignValue ? &SiteDetails::signature : &SiteDetails::checkerSignature;
    store([storedField, picture](SiteDetails& stored) { stored.*storedField = BitmapToByteArray(picture); });
}

void SharedSignOff::store(std::function<void(SiteDetails&)> change)
{
    Store::writeInTurn([stored = _stored, change = std::move(change)] {
        change(*stored);
        SiteDetails::Write(*stored);
    });
}

} // namespace lorvane
