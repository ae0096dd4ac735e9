#pragma once

#include "complianceSheet/Screen/SignatureBlock.h"

namespace lorvane {

/// The one sign-off that the panels of all pages show, and what is remembered of it for the next sheet.
class SharedSignOff : public QObject
{
public:
    using QObject::QObject;

    /// The block must live as long as this does.
    void addBlock(SignatureBlock* block);

    bool includesChecker() const { return _includesChecker; }

    /// Replaces the stored details. The scaffold reference, the date and the notes belong to one sheet only.
    static void remember(const Signature& signOff, const QString& folder);

private:
    void onChangeTextInput(SignatureBlock::TextField field, const QString& text);
    void onChangeShowCheckerSignature(bool ticked);
    void pickPicture(SignatureBlock::PictureField field);
    /// Stores it at once, leaving the other stored details as they are.
    void setPicture(SignatureBlock::PictureField field, const std::optional<Picture>& picture);

    std::vector<SignatureBlock*> _signatureDetails;
    bool _includesChecker = false;
    /// A picked picture goes to the input that was tapped last.
    SignatureBlock::PictureField _pickedFor = nullptr;
};

} // namespace lorvane
