#pragma once

#include "complianceSheet/Screen/SignatureBlock.h"
#include "model/SiteDetails.h"

namespace lorvane {

/// The one sign-off that the panels of all pages show, and what is remembered of it for the next sheet.
class SharedSignOff : public QObject
{
public:
    explicit SharedSignOff(QObject* parent);

    /// The block must live as long as this does.
    void addBlock(SignatureBlock* block);

    bool includesChecker() const { return _includesChecker; }

    /// Stores the folder, and what this screen changed of the details, over what the store holds by then.
    void remember(const Signature& signOff, const QString& folder);

private:
    void onChangeTextInput(SignatureBlock::TextField field, const QString& text);
    void onChangeShowCheckerSignature(bool ticked);
    void pickPicture(SignatureBlock::PictureField field);
    void clearPicture(SignatureBlock::PictureField field);
    /// What the picks of the field belong to: a pick for one field never stops the other's load.
    QObject* picksFor(SignatureBlock::PictureField field) const;
    /// Shows it at once, and stores it next, leaving the other stored details as they are.
    void setPicture(SignatureBlock::PictureField field, const std::optional<Picture>& picture);

    std::vector<SignatureBlock*> _signatureDetails;
    bool _includesChecker = false;
    QObject* _signaturePicks = new QObject(this);
    QObject* _checkerPicks = new QObject(this);
    /// The stored details as this screen last knew them: as it read them when it opened, and as it saved them since.
    SiteDetails _known;
};

} // namespace lorvane
