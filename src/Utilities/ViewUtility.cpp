#include "Utilities/ViewUtility.h"

#include "platform/Zlib.h"

#include <QtEndian>

namespace lorvane::ViewUtility {

namespace {
constexpr qsizetype WordSize = 4;
constexpr qsizetype MaximumPixels = qsizetype(4096) * 4096;
} // namespace

std::optional<QByteArray> BitmapToByteArray(const std::optional<Picture>& picture)
{
    if (!picture)
        return std::nullopt;

    const QImage image = picture->toImage(picture->size().toSize()).convertToFormat(QImage::Format_ARGB32);
    const qsizetype width = image.width();
    QByteArray content(WordSize * (1 + width * image.height()), Qt::Uninitialized);
    qToBigEndian(quint32(width), content.data());
    for (int row = 0; row < image.height(); ++row)
        qToBigEndian<quint32>(image.constScanLine(row), width, content.data() + WordSize * (1 + row * width));
    return Zlib::pack(content);
}

std::optional<Picture> ByteArrayToBitmap(const std::optional<QByteArray>& bytes)
{
    const auto content = bytes ? Zlib::unpack(*bytes, WordSize * (1 + MaximumPixels)) : std::nullopt;
    if (!content || content->size() < WordSize)
        return std::nullopt;

    const qsizetype width = qFromBigEndian<qint32>(content->data());
    if (width <= 0)
        return std::nullopt;
    QImage image(int(width), int((content->size() / WordSize - 1) / width), QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;

    for (int row = 0; row < image.height(); ++row)
        qFromBigEndian<quint32>(content->data() + WordSize * (1 + row * width), width, image.scanLine(row));
    return Picture(std::move(image));
}

} // namespace lorvane::ViewUtility
