/*
 * Keeps the signature blocks of all pages in step and saves their details. An edit, tick or
 * picture from one block arrives as a signal and is passed on to every registered block, the
 * sender included. Pictures go to the store at once, whereas texts wait for remember(), which
 * writes only the fields that differ from _known.
 */
#include "complianceSheet/Screen/SharedSignOff.h"

#include "Utilities/ViewUtility.h"
#include "platform/PictureFile.h"

#include <array>

namespace lorvane {

using ViewUtility::BitmapToByteArray;

namespace {

/// What a save remembers of the sign-off, beside the folder. The scaffold reference, the date and the notes belong to
/// one sheet only, and the pictures are stored as they are picked.
constexpr auto Remembered = std::to_array<std::pair<std::optional<QString> SiteDetails::*, QString Signature::*>>({
    {&SiteDetails::membershipNo, &Signature::MembershipNumberValue},
    {&SiteDetails::contactNumber, &Signature::ContractNoValue},
    {&SiteDetails::client, &Signature::ClientValue},
    {&SiteDetails::companyName, &Signature::CompanyValue},
    {&SiteDetails::name, &Signature::NameValue},
    {&SiteDetails::position, &Signature::PositionValue},
    {&SiteDetails::siteRef, &Signature::SiteReferenceValue},
    {&SiteDetails::checkerName, &Signature::CheckerNameValue},
});

} // namespace

// Where nothing could be read, a default SiteDetails is the starting point for comparison.
SharedSignOff::SharedSignOff(QObject* parent) : QObject(parent), _known(SiteDetails::Read().value_or(SiteDetails())) {}

// A new block gets nothing of the current state here, so blocks are to be added before there are
// edits for them to show. The pointers are not owned.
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
    // Another instance may have saved a sheet since, and what this screen leaves as it found it is that one's to keep.
    std::vector<std::pair<std::optional<QString> SiteDetails::*, QString>> changed;
    for (const auto& [stored, shown] : Remembered) {
        // A field without a stored value counts as empty text, so leaving it blank is no change.
        // If the known client is "A" and the sheet says "B", the client is written; a name that
        // still equals the known one is not, whatever the store holds by now.
        if (signOff.*shown != (_known.*stored).value_or("")) {
            changed.emplace_back(stored, signOff.*shown);
            _known.*stored = signOff.*shown;
        }
    }
    SiteDetails::Change(
        [changed = std::move(changed), folder](SiteDetails& stored) {
            for (const auto& [field, value] : changed)
                stored.*field = value;
            stored.lastFileLocation = folder;
        },
        "The sign-off");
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
    // Comes first, so that a pick still under way does not bring a picture back after the
    // clearing.
    PictureFile::stopPicking(picksFor(field));
    setPicture(field, std::nullopt);
}

QObject* SharedSignOff::picksFor(SignatureBlock::PictureField field) const
{
    // Fields are told apart by member pointer: whatever is not SignValue counts as the checker's.
    return field == &Signature::SignValue ? _signaturePicks : _checkerPicks;
}

void SharedSignOff::setPicture(SignatureBlock::PictureField field, const std::optional<Picture>& picture)
{
    for (SignatureBlock* block : _signatureDetails)
        block->setPicture(field, picture);

    // The same test as in picksFor() chooses the stored field. An empty optional takes this path
    // too, so clearing also reaches the store.
    const auto storedField = field == &Signature::SignValue ? &SiteDetails::signature : &SiteDetails::checkerSignature;
    SiteDetails::Change(
        [storedField, picture](SiteDetails& stored) { stored.*storedField = BitmapToByteArray(picture); },
        field == &Signature::SignValue ? "The signature" : "The checker's signature");
}

} // namespace lorvane
