#include "platform/PictureFile.h"

#include "platform/Files.h"
#include "platform/PictureDecoding.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

namespace lorvane::PictureFile {

namespace {

constexpr qint64 MaximumFileSize = 64 << 20;
/// How often a load asks whether it is stopped while its file is read.
constexpr std::chrono::milliseconds StopInterval(20);

/// Reads that loads gave up while the file's share held them, and that are still held: each keeps a thread and the
/// room for its file, at most MaximumFileSize. Two are a re-pick after the first hang and one more: by then the folder
/// is not slow but gone, and no further read is started there or anywhere until one of them ends. So a share that hangs
/// keeps at most 128 MiB and two threads, whatever the user picks; loads of other fields stopped at the same moment may
/// each leave one more.
constexpr int MostLeftReads = 2;
std::mutex leftReadsMutex;
int leftReads = 0;

} // namespace

/// A file's read on a thread of its own, which its load may leave behind.
struct Reading
{
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Files::ReadResult> result;
    bool isStarted = false;
    /// The read gives up before its next piece.
    std::atomic<bool> abandoned = false;
};

namespace {

/// At once, as the load is stopped, so that a pick that follows counts the read that it leaves behind.
void abandon(Reading& reading)
{
    const std::lock_guard lock(reading.mutex);
    if (reading.abandoned.exchange(true) || !reading.isStarted || reading.result)
        return;
    const std::lock_guard left(leftReadsMutex);
    ++leftReads;
}

/// A file on a share that hangs may never answer, and no thread can be woken from its read: so each file is read on a
/// thread of its own, which a stopped load leaves behind and the program's end does not wait for. That thread gives up
/// before its next piece, once the share answers, and frees its place among the reads left behind.
std::variant<Files::ReadResult, Fault> readUnlessStopped(const QString& path, const Stopped& stopped,
                                                         const std::shared_ptr<Reading>& reading)
{
    std::unique_lock lock(reading->mutex);
    if (reading->abandoned)
        return Fault::Unreadable;
    {
        const std::lock_guard left(leftReadsMutex);
        if (leftReads >= MostLeftReads)
            return Fault::Unanswered;
    }
    try {
        std::thread([reading, path] {
            Files::ReadResult result = Files::read(path, MaximumFileSize, [&] { return reading->abandoned.load(); });
            const std::lock_guard ended(reading->mutex);
            if (reading->abandoned) {
                const std::lock_guard left(leftReadsMutex);
                --leftReads;
                return;
            }
            reading->result = std::move(result);
            reading->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        // The system has no thread to spare, most likely for reads left behind.
        return Fault::Unanswered;
    }
    reading->isStarted = true;
    while (!reading->done.wait_for(lock, StopInterval, [&] { return reading->result.has_value(); })) {
        if (reading->abandoned)
            return Fault::Unreadable;
        if (stopped && stopped()) {
            lock.unlock();
            abandon(*reading);
            return Fault::Unreadable;
        }
    }
    return std::move(*reading->result);
}

Loaded decoded(const std::variant<Files::ReadResult, Fault>& read, const Stopped& stopped)
{
    if (const auto* fault = std::get_if<Fault>(&read))
        return *fault;
    const QByteArray& file = std::get<Files::ReadResult>(read).content;
    if (std::get<Files::ReadResult>(read).fault == Files::ReadFault::TooLarge)
        return Fault::TooLarge;
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        return fromPng(file, stopped);
    if (file.startsWith("\xFF\xD8"))
        return fromJpeg(file, stopped);
    if (file.startsWith("GIF8"))
        return fromGif(file, stopped);
    return Fault::Unreadable;
}

/// Every load starts at once, beside those for other contexts, so each has a thread of its own; threads are kept a
/// while for the next. Its end, at the program's, waits for the loads that their contexts' end has stopped, which
/// leave their reads behind.
class Loads final : public QThreadPool
{
public:
    Loads() { setMaxThreadCount(std::numeric_limits<int>::max()); }
};

const char* wordsFor(Fault fault)
{
    switch (fault) {
    case Fault::Unreadable: return "\"%1\" could not be read as a picture.";
    case Fault::Incomplete: return "\"%1\" is incomplete, and could not be read as a picture.";
    case Fault::TooLarge: return "\"%1\" is too large a picture to be added.";
    case Fault::Unanswered: return "The folder of \"%1\" does not answer, and the picture could not be read.";
    }
    return "";
}

} // namespace

Loaded load(const QString& path, const Stopped& stopped)
{
    return decoded(readUnlessStopped(path, stopped, std::make_shared<Reading>()), stopped);
}

Loading::Loading(QObject* context, const QString& path, std::function<void(const Loaded&)> loaded)
    : QObject(context), _reading(std::make_shared<Reading>())
{
    auto promise = std::make_shared<QPromise<Loaded>>();
    _watcher.setFuture(promise->future());
    connect(&_watcher, &QFutureWatcher<Loaded>::finished, this, [this, loaded = std::move(loaded)] {
        deleteLater();
        if (!_watcher.isCanceled() && _watcher.future().resultCount() > 0)
            loaded(_watcher.result());
    });
    // A load for the context decodes once the one before, which the pick of this file has stopped, has ended, so that
    // their decoders' memory never adds up. Its read waits for nothing.
    const auto earlier = context->findChildren<Loading*>(QString(), Qt::FindDirectChildrenOnly);
    const auto other = std::ranges::find_if(earlier, [this](const Loading* loading) { return loading != this; });
    _turn = other != earlier.end() ? (*other)->_turn : std::make_shared<std::mutex>();
    static Loads loads;
    loads.start([promise, path, turn = _turn, reading = _reading] {
        promise->start();
        const Stopped stopped = [&] { return promise->isCanceled(); };
        const auto read = readUnlessStopped(path, stopped, reading);
        const std::lock_guard inTurn(*turn);
        if (!promise->isCanceled())
            promise->addResult(decoded(read, stopped));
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
    abandon(*_reading);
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
            Platform::current().showMessage("Picture not added", QString(wordsFor(std::get<Fault>(loaded))).arg(name));
        });
    };
    Platform::current().withStoragePermission(context, [context, onAnswer = std::move(onAnswer)] {
        Platform::current().askFileToOpen(context, "Select an Image", "Images (*.jpg *.jpeg *.gif *.png)", onAnswer);
    });
}

} // namespace lorvane::PictureFile
