/*
 * Puts bitmaps into a PDF after it has been written, by way of numbered placeholders. While pages
 * are drawn, standInFor hands out a white picture whose width is its place in the list. Later,
 * finished finds the images that are one pixel high, reads the place back from the width and fills
 * in the real samples. The same finisher must therefore do both, and the list must keep its order
 * in between.
 */
#include "platform/PdfFinisher.h"

#include "platform/Zlib.h"

// Asks libqpdf for its standard smart pointers.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace lorvane {

namespace {

using Object = QPDFObjectHandle;

void setSamples(Object stream, QSize size, const char* colourSpace, const QByteArray& samples)
{
    // Drops the placeholder's entries, its size among them. This has to come before the data is
    // replaced, which adds the filter and the length to the dictionary.
    stream.replaceDict(Object::newDictionary({{"/Type", Object::newName("/XObject")},
                                              {"/Subtype", Object::newName("/Image")},
                                              {"/Width", Object::newInteger(size.width())},
                                              {"/Height", Object::newInteger(size.height())},
                                              {"/ColorSpace", Object::newName(colourSpace)},
                                              {"/BitsPerComponent", Object::newInteger(8)}}));
    stream.replaceStreamData(Zlib::pack(samples, Zlib::Effort::Least).toStdString(), Object::newName("/FlateDecode"),
                             Object::newNull());
}

/// A PDF keeps a picture's opacity in a second, grey picture.
void setImage(QPDF& pdf, Object stream, const QImage& bitmap)
{
    // Not premultiplied, as the colours must be beside a separate mask. Four bytes a pixel leave
    // no padding between rows, so one pointer can run through them all.
    const QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    QByteArray opacities(qsizetype(image.width()) * image.height(), Qt::Uninitialized);
    QByteArray colours(3 * opacities.size(), Qt::Uninitialized);
    char* colour = colours.data();
    for (char& opacity : opacities) {
        const QRgb pixel = *pixels++;
        *colour++ = char(qRed(pixel));
        *colour++ = char(qGreen(pixel));
        *colour++ = char(qBlue(pixel));
        opacity = char(qAlpha(pixel));
    }

    setSamples(stream, image.size(), "/DeviceRGB", colours);
    if (opacities.count('\xFF') < opacities.size()) {
        const Object mask = Object::newStream(&pdf);
        setSamples(mask, image.size(), "/DeviceGray", opacities);
        // Set after setSamples, which would otherwise discard it with the old dictionary.
        stream.getDict().replaceKey("/SMask", mask);
    }
}

void setViewerSettings(QPDF& pdf)
{
    Object catalogue = pdf.getRoot();
    catalogue.replaceKey("/PageLayout", Object::newName("/SinglePage"));
    catalogue.replaceKey("/OpenAction", Object::newArray({pdf.getAllPages().front(), Object::newName("/Fit")}));
}

QByteArray bytesOf(QPDF& pdf)
{
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    const auto written = writer.getBufferSharedPointer();
    return QByteArrayView(written->getBuffer(), static_cast<qsizetype>(written->getSize())).toByteArray();
}

} // namespace

Picture PdfFinisher::standInFor(const Picture& picture)
{
    if (picture.bitmap().isNull())
        return picture;
    for (const auto& [image, standIn] : _bitmaps) {
        // Copies of a QImage share the key until one is changed, whereas equal pixels loaded twice
        // count as two bitmaps.
        if (image.cacheKey() == picture.bitmap().cacheKey())
            return standIn;
    }

    QImage standIn(static_cast<int>(_bitmaps.size()) + 1, 1, QImage::Format_RGB32);
    standIn.fill(Qt::white);
    return _bitmaps.emplace_back(Bitmap{picture.bitmap(), Picture(standIn)}).standIn;
}

QByteArray PdfFinisher::finished(const QByteArray& bytes) const
{
    QPDF pdf;
    // libqpdf reads from these bytes without copying them, so they must outlast the writing below.
    pdf.processMemoryFile("document", bytes.constData(), bytes.size());
    // The list is fixed before the loop, so the masks that setImage adds are not visited.
    for (Object& object : pdf.getAllObjects()) {
        if (!object.isImage() || object.getDict().getKey("/Height").getIntValue() != 1)
            continue;
        // A width of 3 means index 2. A width of 0 would wrap round to a huge number, which the
        // next check turns down.
        const size_t index = object.getDict().getKey("/Width").getUIntValue() - 1;
        if (index < _bitmaps.size())
            setImage(pdf, object, _bitmaps[index].image);
    }
    setViewerSettings(pdf);
    return bytesOf(pdf);
}

} // namespace lorvane
