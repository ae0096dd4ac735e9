#include "platform/PictureFile.h"

#include "platform/Files.h"
#include "platform/PictureDecoding.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace lorvane::PictureFile {

namespace {

constexpr qint64 MaximumFileSize = 64 << 20;

/// How a GIF's blocks lie.
struct GifLayout
{
    /// Its blocks lead to the end marker. What follows that does not matter.
    bool whole = false;
    /// Where the first frame lies on the screen, if it is to be taken away again to leave what was under it: Qt then
    /// keeps a copy of what is under it.
    QRect restoredFrame;
};

GifLayout gifLayout(const QByteArray& file)
{
    constexpr qsizetype HeaderSize = 13;
    constexpr qsizetype FrameHeaderSize = 10;
    constexpr quint8 ControlLabel = 0xF9;
    constexpr int RestoreToPrevious = 3;
    const auto byteAt = [&](qsizetype at) { return at < file.size() ? quint8(file[at]) : 0; };
    const auto numberAt = [&](qsizetype at) { return byteAt(at) | byteAt(at + 1) << 8; };
    const auto paletteSize = [&](qsizetype flagsAt) { return byteAt(flagsAt) & 0x80 ? 6 << (byteAt(flagsAt) & 7) : 0; };

    GifLayout layout;
    int disposal = 0;
    bool framesSeen = false;
    qsizetype at = HeaderSize + paletteSize(10);
    while (byteAt(at) == ',' || byteAt(at) == '!') {
        // A frame or an extension. Either goes on with counted runs of bytes, up to an empty one.
        if (byteAt(at) == '!' && byteAt(at + 1) == ControlLabel && !framesSeen)
            disposal = byteAt(at + 3) >> 2 & 7;
        if (byteAt(at) == ',' && !std::exchange(framesSeen, true) && disposal == RestoreToPrevious)
            layout.restoredFrame = QRect(numberAt(at + 1), numberAt(at + 3), numberAt(at + 5), numberAt(at + 7));
        at += byteAt(at) == ',' ? FrameHeaderSize + paletteSize(at + FrameHeaderSize - 1) + 1 : 2;
        while (byteAt(at) != 0)
            at += 1 + byteAt(at);
        ++at;
    }
    layout.whole = byteAt(at) == ';';
    return layout;
}

/// Qt reports the size of the first frame, but decodes into the logical screen, whose size opens the file.
QSize gifScreenSize(const QByteArray& file)
{
    return file.size() < 10
               ? QSize()
               : QSize(qFromLittleEndian<quint16>(file.data() + 6), qFromLittleEndian<quint16>(file.data() + 8));
}

/// Qt's reader takes its file a few KB at a time, and ends where the file seems to.
class StoppableBuffer final : public QBuffer
{
public:
    StoppableBuffer(QByteArray* bytes, const Stopped& stopped) : QBuffer(bytes), _stopped(stopped) {}

protected:
    qint64 readData(char* data, qint64 size) override
    {
        return _stopped && _stopped() ? -1 : QBuffer::readData(data, size);
    }

private:
    const Stopped& _stopped;
};

/// Qt decodes the first frame into a whole screen, so the screen and the copy of what a frame covers decide whether it
/// fits.
Loaded fromGif(QByteArray& file, const Stopped& stopped)
{
    const GifLayout layout = gifLayout(file);
    if (!layout.whole)
        return Fault::Unreadable;
    StoppableBuffer buffer(&file, stopped);
    QImageReader reader(&buffer, "gif");
    const QSize claimed = reader.size().expandedTo(gifScreenSize(file));
    if (claimed.isEmpty())
        return Fault::Unreadable;
    const QRect covered = layout.restoredFrame.intersected(QRect(QPoint(), claimed));
    const qint64 pixels = qint64(claimed.width()) * claimed.height() + qint64(covered.width()) * covered.height();
    if (pixels * 4 + file.size() > MaximumDecodingBytes)
        return Fault::TooLarge;
    QImage image = reader.read();
    // Scaling the screen takes a good part of a tenth of a second.
    if (image.isNull() || (stopped && stopped()))
        return Fault::Unreadable;
    // Smooth scaling works on premultiplied pixels. Converted in place, they need no second copy at full size; but not
    // while the reader shares them for its next frame.
    reader.setDevice(nullptr);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return Picture(image.scaled(withinMaximumSide(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32));
}

/// Every load starts at once, beside those for other contexts, so each has a thread of its own; threads are kept a
/// while for the next. Its end, at the program's, waits for loads that their contexts' end has stopped.
class Loads final : public QThreadPool
{
public:
    Loads() { setMaxThreadCount(std::numeric_limits<int>::max()); }
};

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
        return fromGif(file, stopped);
    return Fault::Unreadable;
}

Loading::Loading(QObject* context, const QString& path, std::function<void(const Loaded&)> loaded) : QObject(context)
{
    auto promise = std::make_shared<QPromise<Loaded>>();
    _watcher.setFuture(promise->future());
    connect(&_watcher, &QFutureWatcher<Loaded>::finished, this, [this, loaded = std::move(loaded)] {
        deleteLater();
        if (!_watcher.isCanceled() && _watcher.future().resultCount() > 0)
            loaded(_watcher.result());
    });
    // A load for the context begins once the one before, which the pick of this file has stopped, has ended, so that
    // their memory never adds up.
    const auto earlier = context->findChildren<Loading*>(QString(), Qt::FindDirectChildrenOnly);
    const auto other = std::ranges::find_if(earlier, [this](const Loading* loading) { return loading != this; });
    _turn = other != earlier.end() ? (*other)->_turn : std::make_shared<std::mutex>();
    static Loads loads;
    loads.start([promise, path, turn = _turn] {
        const std::lock_guard inTurn(*turn);
        promise->start();
        if (!promise->isCanceled())
            promise->addResult(load(path, [&] { return promise->isCanceled(); }));
        promise->finish();
    });
}

Loading::~Loading()
{
    stop();
}

void Loading::stop()
{
    _watcher.future().cancel();
}

void stopPicking(QObject* context)
{
    for (Loading* loading : context->findChildren<Loading*>(QString(), Qt::FindDirectChildrenOnly))
        loading->stop();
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
