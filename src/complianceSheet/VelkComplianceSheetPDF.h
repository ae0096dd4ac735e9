#pragma once

#include <QString>

#include <functional>

class QObject;

namespace lorvane {

class Book;

/// Saves a book as a PDF file, in the way of the platform.
///
/// Nobody need keep a writer alive: GeneratePDF hands the finished bytes and copies of the callbacks to the dialog, so
/// the writer can be a local variable. It is `context` that must live: once that is destroyed, the dialog's answer is
/// dropped and nothing is saved or called back.
class VelkComplianceSheetPDF
{
public:
    /// The height of a line of body text, in mm.
    static constexpr double LineHeight = 3.5;
    /// The space after a paragraph of body text, in mm.
    static constexpr double SpacingAfterPara = 1.5;

    explicit VelkComplianceSheetPDF(QObject* context) : _context(context) {}

    /// Gets the folder of a file that was saved through the dialog. It is not called if the file could not be written.
    std::function<void(const QString& folder)> callBackAfterSaved;
    std::function<void()> callBackOnCancel;

    /// Prints the book as it is now, and returns before any dialog is answered. A null or empty book saves nothing.
    void GeneratePDF(Book* book) const;

private:
    void onFileSaved(const QString& path) const;
    void onCancel() const;

    QObject* _context;
};

} // namespace lorvane
