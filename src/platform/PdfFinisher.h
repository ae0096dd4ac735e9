#pragma once

#include "platform/Picture.h"

#include <QByteArray>

#include <vector>

namespace lorvane {

/// Completes a document that QPdfWriter has written, in the two things that it cannot do. It has no way to say how a
/// viewer should open the document, and it compresses so hard that one photograph takes half a second.
class PdfFinisher
{
public:
    /// What to paint in the place of a picture: a drawing itself, or a few pixels that keep the place of a bitmap.
    Picture standInFor(const Picture& picture);

    /// The document with its bitmaps, marked to open on its first page and to show one whole page at a time.
    QByteArray finished(const QByteArray& bytes) const;

private:
    struct Bitmap
    {
        QImage image;
        Picture standIn; ///< One pixel high, and as many wide as its place in the list, counted from 1.
    };

    std::vector<Bitmap> _bitmaps;
};

} // namespace lorvane
