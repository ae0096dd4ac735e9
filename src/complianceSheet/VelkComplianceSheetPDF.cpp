/*
 * Turns a book into PDF bytes and gets them into a file. On iOS the file is written at once;
 * otherwise the path goes through a storage permission and a save dialog, whose answer leads to
 * onFileSaved or onCancel.
 */
#include "complianceSheet/VelkComplianceSheetPDF.h"

#include "Utilities/Utility.h"
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Pdf/BookLayout.h"
#include "model/SiteDetails.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace lorvane {

namespace {

QDir startFolder()
{
    // Missing details, no stored location and a folder that no longer exists all lead to the
    // documents folder.
    const QString remembered = SiteDetails::Read().value_or(SiteDetails{}).lastFileLocation.value_or("");
    return QFileInfo(remembered).isDir() ? remembered : Platform::current().documentsFolder();
}

/// Tells the user if it fails.
bool save(const QString& path, const QByteArray& bytes)
{
    const Files::WriteResult result = Files::write(path, bytes);
    if (!result.succeeded) {
        Platform::current().showMessage("The PDF was not saved", Files::notWritten(path, result.reason));
    }
    return result.succeeded;
}

} // namespace

void VelkComplianceSheetPDF::GeneratePDF(Book* book) const
{
    const QString system = Utility::getOS();
    if (!book || !book->GetFirstPage() || system == "BB")
        return;

    // The bytes are made before any dialog opens, so later edits to the book do not reach this
    // file.
    const QByteArray bytes = BookToByteArray(*book);
    const QString target = startFolder().filePath(book->GetFirstPage()->Title + ".pdf");
    if (system == "IOS") {
        // No dialog is shown here, so neither callback runs.
        save(target, bytes);
        return;
    }

    // The lambda holds its own copies of the writer and the bytes. After a failed write, neither
    // callback runs: save has already told the user.
    const auto onAnswer = [writer = *this, bytes](const std::optional<QString>& path) {
        if (!path)
            writer.onCancel();
        else if (save(*path, bytes))
            writer.onFileSaved(*path);
    };
    Platform::current().withStoragePermission(_context, [context = _context, target, onAnswer] {
        Platform::current().askFileToSave(context, target, onAnswer);
    });
}

void VelkComplianceSheetPDF::onFileSaved(const QString& path) const
{
    try {
        // The callback gets the folder without the file name: /docs/a/Sheet.pdf gives /docs/a.
        if (callBackAfterSaved)
            callBackAfterSaved(QFileInfo(path).absolutePath());
        Platform::current().openExternally(QUrl::fromLocalFile(path));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // The file is safely written, which is what the user asked for.
    }
}

void VelkComplianceSheetPDF::onCancel() const
{
    if (callBackOnCancel)
        callBackOnCancel();
}

} // namespace lorvane
