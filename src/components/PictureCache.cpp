/*
 * Paints pictures from one shared store of rendered images. paint() works out the size in device
 * pixels, and rendering() returns the stored image or makes and stores it.
 */
#include "components/PictureCache.h"

#include <QCache>
#include <QPainter>

namespace lorvane::PictureCache {

namespace {

constexpr qsizetype CapacityInBytes = qsizetype{48} << 20;

QCache<QString, QImage>& cache()
{
    static QCache<QString, QImage> renderings(CapacityInBytes);
    return renderings;
}

QImage rendering(const Picture& picture, QSize pixels, double ratio)
{
    // The name is appended after the arg() calls, so a "%1" in it stays plain text.
    const QString key =
        QString("%1 %2x%3@%4 ").arg(picture.bitmap().cacheKey()).arg(pixels.width()).arg(pixels.height()).arg(ratio)
        + picture.name();
    if (const QImage* known = cache().object(key))
        return *known;

    QImage image = picture.toImage(pixels);
    image.setDevicePixelRatio(ratio);
    // The cache owns its copy and deletes it at once if it exceeds the capacity, so the local
    // image is returned.
    cache().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace

void paint(QPainter& painter, const Picture& picture, const QRectF& frame, Qt::Alignment alignment)
{
    if (frame.isEmpty() || picture.size().isEmpty())
        return;

    const double ratio = painter.device()->devicePixelRatioF();
    const QRectF target = picture.fittedInto(frame, alignment);
    // At ratio 1.5 a 100x50 target becomes 150x75 pixels.
    const QSize pixels = (target.size() * ratio).toSize().expandedTo({1, 1});
    const QPointF onWholePixels = QPointF((target.topLeft() * ratio).toPoint()) / ratio;
    painter.drawImage(onWholePixels, rendering(picture, pixels, ratio));
}

void clear()
{
    cache().clear();
}

} // namespace lorvane::PictureCache
