#include "platform/PictureFile.h"

#include "platform/Files.h"
#include "platform/PictureDecoding.h"
#include "platform/Platform.h"
#include "platform/SerialThread.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPromise>
#include <QtEndian>

namespace lorvane::PictureFile {

namespace {

constexpr qint64 MaximumFileSize = 64 << 20;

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

/// Qt decodes the first frame into a whole screen, so the screen's size alone decides whether it fits.
Loaded fromGif(QByteArray& file)
{
    if (!isWholeGif(file))
        return Fault::Unreadable;
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "gif");
    const QSize claimed = reader.size().expandedTo(gifScreenSize(file));
    if (claimed.isEmpty())
        return Fault::Unreadable;
    if (qint64(claimed.width()) * claimed.height() * 4 + file.size() > MaximumDecodingBytes)
        return Fault::TooLarge;
    QImage image = reader.read();
    if (image.isNull())
        return Fault::Unreadable;
    // Smooth scaling works on premultiplied pixels. Converted in place, they need no second copy at full size; but not
    // while the reader shares them for its next frame.
    reader.setDevice(nullptr);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return Picture(image.scaled(withinMaximumSide(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32));
}

} // namespace

Loaded load(const QString& path, const Stopped& stopped)
{
    auto [file, fault] = Files::read(path, MaximumFileSize);
    if (fault == Files::ReadFault::TooLarge)
        return Fault::TooLarge;
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        return fromPng(file, stopped);
    if (file.startsWith("\xFF\xD8"))
        return fromJpeg(file, stopped);
    if (file.startsWith("GIF8"))
        return fromGif(file);
    return Fault::Unreadable;
}

Loading::Loading(QObject* context, const QString& path, std::function<void(const Loaded&)> loaded) : QObject(context)
{
    auto promise = std::make_shared<QPromise<Loaded>>();
    _watcher.setFuture(promise->future());
    connect(&_watcher, &QFutureWatcher<Loaded>::finished, this, [this, loaded = std::move(loaded)] {
        deleteLater();
        if (_watcher.future().resultCount() > 0)
            loaded(_watcher.result());
    });
    // One load at a time: a load that a later pick stops ends before the next begins, so their memory never adds up.
    static SerialThread thread;
    thread.start([promise, path] {
        promise->start();
        promise->addResult(load(path, [&] { return promise->isCanceled(); }));
        promise->finish();
    });
}

Loading::~Loading()
{
    _watcher.future().cancel();
}

void stopPicking(QObject* context)
{
    delete context->findChild<Loading*>(QString(), Qt::FindDirectChildrenOnly);
}

void pick(QObject* context, std::function<void(const Picture&)> picked)
{
    auto onAnswer = [context, picked = std::move(picked)](const std::optional<QString>& path) {
        if (!path)
            return;
        stopPicking(context);
        new Loading(context, *path, [picked, name = QFileInfo(*path).fileName()](const Loaded& loaded) {
            if (const auto* picture = std::get_if<Picture>(&loaded)) {
                picked(*picture);
                return;
            }
            Platform::current().showMessage("Picture not added",
                                            std::get<Fault>(loaded) == Fault::TooLarge
                                                ? QString("\"%1\" is too large a picture to be added.").arg(name)
                                                : QString("\"%1\" could not be read as a picture.").arg(name));
        });
    };
    Platform::current().withStoragePermission(context, [context, onAnswer = std::move(onAnswer)] {
        Platform::current().askFileToOpen(context, "Select an Image", "Images (*.jpg *.jpeg *.gif *.png)", onAnswer);
    });
}

} // namespace lorvane::PictureFile
