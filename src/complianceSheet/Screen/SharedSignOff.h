#pragma once

#include "complianceSheet/Screen/SignatureBlock.h"
#include "model/SiteDetails.h"

#include <functional>
#include <memory>

namespace lorvane {

/// The one sign-off that the panels of all pages show, and what is remembered of it for the next sheet.
class SharedSignOff : public QObject
{
public:
    /// Reads the stored details, which from then on change only through this.
    explicit SharedSignOff(QObject* parent);

    /// The block must live as long as this does.
    void addBlock(SignatureBlock* block);

    bool includesChecker() const { return _includesChecker; }

    /// Replaces the stored details. The scaffold reference, the date and the notes belong to one sheet only.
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
    /// Changes the details as the writes before left them, and writes them, away from the screen's thread.
    void store(std::function<void(SiteDetails&)> change);

    std::vector<SignatureBlock*> _signatureDetails;
    bool _includesChecker = false;
    QObject* _signaturePicks = new QObject(this);
    QObject* _checkerPicks = new QObject(this);
    /// Touched only by the writes, one at a time.
    std::shared_ptr<SiteDetails> _stored;
};

} // namespace lorvane
