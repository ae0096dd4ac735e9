#include "platform/Picture.h"

#include <QPainter>
#include <QThreadPool>

#include <future>

namespace lorvane {

namespace {

/// Qt shares each larger fill among its thread pool and waits for it, unless the painter is itself in the pool. A
/// drawing has hundreds of fills, and on a busy machine the waits take ten times as long as the painting. So the whole
/// job goes over once. The caller waits for it: nothing runs side by side.
void runInThreadPool(std::function<void()> job)
{
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(job));
    std::future<void> done = task->get_future();
    if (!QThreadPool::globalInstance()->tryStart([task] { (*task)(); }))
        (*task)();
    done.get();
}

} // namespace

struct Picture::Data
{
    QString name;
    QSizeF size;
    QImage bitmap;
    Drawing drawing;
};

Picture::Picture(QImage bitmap)
    : _data(std::make_shared<Data>(Data{.size = bitmap.size(), .bitmap = std::move(bitmap)}))
{}

Picture::Picture(QString name, QSizeF naturalSize, Drawing drawing)
    : _data(std::make_shared<Data>(Data{.name = std::move(name), .size = naturalSize, .drawing = std::move(drawing)}))
{}

const QString& Picture::name() const
{
    return _data->name;
}

QSizeF Picture::size() const
{
    return _data->size;
}

const QImage& Picture::bitmap() const
{
    return _data->bitmap;
}

QRectF Picture::fittedInto(const QRectF& frame, Qt::Alignment alignment) const
{
    const QSizeF fitted = size().scaled(frame.size(), Qt::KeepAspectRatio);
    const QSizeF spare = frame.size() - fitted;
    const auto shareBefore = [&](Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
        if (alignment.testFlag(start))
            return 0.0;
        return alignment.testFlag(end) ? 1.0 : 0.5;
    };
    const QPointF offset(spare.width() * shareBefore(Qt::AlignLeft, Qt::AlignRight),
                         spare.height() * shareBefore(Qt::AlignTop, Qt::AlignBottom));
    return {frame.topLeft() + offset, fitted};
}

void Picture::paint(QPainter& painter, const QRectF& target) const
{
    if (target.isEmpty() || size().isEmpty())
        return;

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (_data->drawing) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / size().width(), target.height() / size().height());
        _data->drawing(painter);
    } else {
        painter.drawImage(target, bitmap());
    }
    painter.restore();
}

QImage Picture::toImage(QSize pixels) const
{
    // QImage averages when it shrinks; QPainter only samples, which would break up a signature's thin strokes.
    if (!_data->drawing)
        return bitmap().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        runInThreadPool([&] {
            QPainter painter(&image);
            paint(painter, image.rect());
        });
    }
    return image;
}

} // namespace lorvane
