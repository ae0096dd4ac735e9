#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace lorvane {

/// A PDF document as poppler and qpdf read it. Lengths are in mm, and pages count from 1.
class PdfFile
{
public:
    struct Word
    {
        QString text;
        int page;
        QRectF box;
    };

    /// Fails the test unless qpdf finds the document sound.
    explicit PdfFile(const QByteArray& bytes);

    int pageCount() const { return _pageCount; }
    const std::vector<Word>& words() const { return _words; }
    /// Fails the test unless there is exactly one such word.
    Word word(const QString& text) const;
    /// What a command prints, in which "FILE" stands for the document and "FOLDER" for a scratch folder.
    QByteArray run(const QString& command) const;
    QString scratchPath(const QString& name) const { return _folder.filePath(name); }

    /// The box around all that has this colour, not counting specks such as the edges of letters.
    QRectF areaOf(QRgb colour, int page = 1) const;

private:
    QTemporaryDir _folder;
    int _pageCount = 0;
    std::vector<Word> _words;
};

} // namespace lorvane
