#include "platform/PictureFile.h"

#include "platform/Files.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace lorvane::PictureFile {

namespace {

constexpr qint64 MaximumFileSize = 64 << 20;
/// Room for the photograph of a 108-megapixel phone.
constexpr qint64 MaximumPixels = 110'000'000;

/// Qt refuses to decode a picture that would take more memory than its limit, a third of what the largest picture
/// allowed here takes. The limit holds for the whole program, so it is raised only while a picked file is read.
class RaisedAllocationLimit
{
public:
    explicit RaisedAllocationLimit(int bytesPerPixel) : _usual(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(int((MaximumPixels * bytesPerPixel >> 20) + 1));
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(_usual); }
    Q_DISABLE_COPY_MOVE(RaisedAllocationLimit)

private:
    int _usual;
};

/// The end marker must follow the first scan: an earlier one belongs to the thumbnail.
bool isWholeJpeg(const QByteArray& file)
{
    constexpr qsizetype MarkerSize = 2;
    for (qsizetype at = MarkerSize; at + 2 * MarkerSize <= file.size();) {
        if (file[at] != '\xFF' || file[at + 1] == '\xFF')
            ++at; // Padding between segments.
        else if (file[at + 1] == '\xDA')
            return file.indexOf("\xFF\xD9", at) >= 0;
        else
            at += MarkerSize + qFromBigEndian<quint16>(file.data() + at + MarkerSize);
    }
    return false;
}

/// Its blocks must lead to the end marker. What follows that does not matter.
bool isWholeGif(const QByteArray& file)
{
    constexpr qsizetype HeaderSize = 13;
    constexpr qsizetype FrameHeaderSize = 10;
    const auto byteAt = [&](qsizetype at) { return at < file.size() ? quint8(file[at]) : 0; };
    const auto paletteSize = [&](qsizetype flagsAt) { return byteAt(flagsAt) & 0x80 ? 6 << (byteAt(flagsAt) & 7) : 0; };

    qsizetype at = HeaderSize + paletteSize(10);
    while (byteAt(at) == ',' || byteAt(at) == '!') {
        // A frame or an extension. Either goes on with counted runs of bytes, up to an empty one.
        at += byteAt(at) == ',' ? FrameHeaderSize + paletteSize(at + FrameHeaderSize - 1) + 1 : 2;
        while (byteAt(at) != 0)
            at += 1 + byteAt(at);
        ++at;
    }
    return byteAt(at) == ';';
}

/// Qt reports the size of the first frame, but decodes into the logical screen, whose size opens the file.
QSize gifScreenSize(const QByteArray& file)
{
    return file.size() < 10
               ? QSize()
               : QSize(qFromLittleEndian<quint16>(file.data() + 6), qFromLittleEndian<quint16>(file.data() + 8));
}

/// Qt refuses a PNG that is cut short, but fills in the missing part of a JPEG or a GIF without a word.
bool isWholePicture(const QByteArray& file, const QByteArray& format)
{
    if (format == "jpeg")
        return isWholeJpeg(file);
    if (format == "gif")
        return isWholeGif(file);
    return format == "png";
}

QSize withinMaximumSide(QSize size)
{
    const QSize bounds = size.boundedTo({MaximumSide, MaximumSide});
    return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace

Loaded load(const QString& path)
{
    if (QFileInfo(path).size() > MaximumFileSize)
        return Fault::TooLarge;
    QByteArray file = Files::read(path, MaximumFileSize).value_or(QByteArray());
    QBuffer buffer(&file);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (!isWholePicture(file, format))
        return Fault::Unreadable;

    const QSize claimed = format == "gif" ? reader.size().expandedTo(gifScreenSize(file)) : reader.size();
    if (claimed.isEmpty())
        return Fault::Unreadable;
    if (qint64(claimed.width()) * claimed.height() > MaximumPixels)
        return Fault::TooLarge;

    // Qt scales a JPEG, and a PNG of 8-bit colour, as it decodes it, so that a photograph or a scan is never in memory
    // at its full size. A GIF, or a PNG of 16-bit colour at eight bytes a pixel, is decoded whole first.
    const bool isDeep = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() > 32;
    if (format == "jpeg" || (format == "png" && !isDeep))
        reader.setScaledSize(withinMaximumSide(claimed));
    reader.setAutoTransform(true);
    QImage image = [&] {
        const RaisedAllocationLimit limit(isDeep ? 8 : 4);
        return reader.read();
    }();
    if (image.isNull())
        return Fault::Unreadable;
    // Smooth scaling works on premultiplied pixels. Converted in place, they need no second copy at full size; but not
    // while the reader shares them, as it does those of a GIF for its next frame.
    reader.setDevice(nullptr);
    image.convertTo(isDeep ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied);
    return Picture(image.scaled(withinMaximumSide(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32));
}

void pick(QObject* context, std::function<void(const Picture&)> picked)
{
    auto onAnswer = [picked = std::move(picked)](const std::optional<QString>& path) {
        if (!path)
            return;
        const Loaded loaded = load(*path);
        if (const auto* picture = std::get_if<Picture>(&loaded)) {
            picked(*picture);
            return;
        }
        const QString name = QFileInfo(*path).fileName();
        Platform::current().showMessage("Picture not added",
                                        std::get<Fault>(loaded) == Fault::TooLarge
                                            ? QString("\"%1\" is too large a picture to be added.").arg(name)
                                            : QString("\"%1\" could not be read as a picture.").arg(name));
    };
    Platform::current().withStoragePermission(context, [context, onAnswer = std::move(onAnswer)] {
        Platform::current().askFileToOpen(context, "Select an Image", "Images (*.jpg *.gif *.png)", onAnswer);
    });
}

} // namespace lorvane::PictureFile
