#include "platform/PictureFile.h"

#include "platform/Files.h"
#include "platform/PictureDecoding.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <limits>

namespace lorvane::PictureFile {

namespace {

constexpr qint64 MaximumFileSize = 64 << 20;

/// Every load starts at once, beside those for other contexts, so each has a thread of its own; threads are kept a
/// while for the next. Its end, at the program's, waits for loads that their contexts' end has stopped.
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
    }
    return "";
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
            Platform::current().showMessage("Picture not added", QString(wordsFor(std::get<Fault>(loaded))).arg(name));
        });
    };
    Platform::current().withStoragePermission(context, [context, onAnswer = std::move(onAnswer)] {
        Platform::current().askFileToOpen(context, "Select an Image", "Images (*.jpg *.jpeg *.gif *.png)", onAnswer);
    });
}

} // namespace lorvane::PictureFile
