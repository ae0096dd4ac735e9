#include "Utilities/ViewUtility.h"

#include "platform/Zlib.h"

#include <QtEndian>

#include <algorithm>
#include <deque>
#include <mutex>

namespace lorvane::ViewUtility {

namespace {

constexpr qsizetype WordSize = 4;
constexpr qsizetype MaximumPixels = qsizetype(4096) * 4096;

QByteArray encode(const QImage& image)
{
    const qsizetype width = image.width();
    QByteArray content(WordSize * (1 + width * image.height()), Qt::Uninitialized);
    qToBigEndian(quint32(width), content.data());
    for (int row = 0; row < image.height(); ++row)
        qToBigEndian<quint32>(image.constScanLine(row), width, content.data() + WordSize * (1 + row * width));
    return Zlib::pack(content, Zlib::Effort::Least);
}

/// Null if the bytes are unusable.
QImage decode(const QByteArray& bytes)
{
    const QByteArray content = Zlib::unpack(bytes, WordSize * (1 + MaximumPixels)).value_or(QByteArray());
    const qsizetype width = content.size() < WordSize ? 0 : qFromBigEndian<qint32>(content.data());
    if (width <= 0)
        return {};

    QImage image(int(width), int((content.size() / WordSize - 1) / width), QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row)
        qFromBigEndian<quint32>(content.data() + WordSize * (1 + row * width), width, image.scanLine(row));
    return image;
}

struct Conversion
{
    QImage image;
    QByteArray bytes;
};

/// Every page of a book asks for the same two signatures, and a photograph is slow to convert either way. So the
/// latest conversions are kept: enough of them for both signatures and the logo. The stores are written away from the
/// screen's thread, which goes on reading pictures meanwhile; a conversion itself runs unlocked.
Conversion recentOrNew(auto isWanted, auto convert)
{
    constexpr size_t Kept = 3;
    static std::deque<Conversion> recent;
    static std::mutex guard;

    std::unique_lock lock(guard);
    const auto found = std::ranges::find_if(recent, isWanted);
    std::optional<Conversion> known = found != recent.end() ? std::optional(*found) : std::nullopt;
    lock.unlock();
    Conversion conversion = known ? *known : convert();
    lock.lock();
    std::erase_if(recent, isWanted);
    recent.push_front(conversion);
    recent.resize(std::min(recent.size(), Kept));
    return conversion;
}

} // namespace

std::optional<QByteArray> BitmapToByteArray(const std::optional<Picture>& picture)
{
    if (!picture)
        return std::nullopt;

    const QImage image = picture->toImage(picture->size().toSize()).convertToFormat(QImage::Format_ARGB32);
    const auto isWanted = [&](const Conversion& known) { return known.image.cacheKey() == image.cacheKey(); };
    return recentOrNew(isWanted, [&] { return Conversion{image, encode(image)}; }).bytes;
}

std::optional<Picture> ByteArrayToBitmap(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;

    const auto isWanted = [&](const Conversion& known) { return known.bytes == *bytes; };
    const QImage image = recentOrNew(isWanted, [&] { return Conversion{decode(*bytes), *bytes}; }).image;
    return image.isNull() ? std::nullopt : std::optional(Picture(image));
}

} // namespace lorvane::ViewUtility
