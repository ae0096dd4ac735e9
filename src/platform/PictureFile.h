#pragma once

#include "platform/Picture.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <variant>

/// Pictures from the user's own files.
namespace lorvane::PictureFile {

/// The longer side of a loaded picture, in pixels. It keeps the stores and the PDF small.
constexpr int MaximumSide = 1600;

enum class Fault {
    Unreadable, ///< Something else than a JPEG, GIF or PNG file, or a damaged one.
    Incomplete, ///< Cut short before the end of its picture.
    TooLarge,   ///< More pixels or bytes than any camera or scanner makes, or more than a decoder can hold.
    Unanswered, ///< Not read: reads given up before, on a share that does not answer, still wait.
};
using Loaded = std::variant<Picture, Fault>;
/// Asked again and again while a file is decoded, inside the decoders too, at most a few tens of milliseconds apart:
/// true gives the load up, and it is Unreadable.
using Stopped = std::function<bool()>;

/// A JPEG, GIF or PNG file, turned upright as its camera noted and scaled down to MaximumSide, without any text that
/// the file holds. It is never in memory at its full size, but where its kind must be decoded whole, and then only
/// within a bound that its header is checked against first.
Loaded load(const QString& path, const Stopped& stopped = {});

/// Asks the user for a picture, and says so if the file cannot be read. The file is read away from the screen's
/// thread, beside the files picked for other contexts, and `picked` is called later on the context's, if there is a
/// picture and `context` still lives. Only the last file picked for a context comes to it: its pick stops the load
/// before it.
void pick(QObject* context, std::function<void(const Picture&)> picked);

/// Stops the loads of the files picked for the context, so that none comes. Each ends within a tenth of a second.
void stopPicking(QObject* context);

struct Reading;

/// A picked file while it loads, as a child of the context of its pick, until its load has ended, stopped or not. Its
/// end stops the load.
class Loading final : public QObject
{
    Q_OBJECT

public:
    Loading(QObject* context, const QString& path, std::function<void(const Loaded&)> loaded);
    ~Loading() override;
    Q_DISABLE_COPY_MOVE(Loading)

    /// It never comes, and ends within a tenth of a second.
    void stop();

private:
    QFutureWatcher<Loaded> _watcher;
    /// Held by the loads of one context, one after another.
    std::shared_ptr<std::mutex> _turn;
    /// Shared with the thread that reads the file, which may outlive the load.
    std::shared_ptr<Reading> _reading;
};

} // namespace lorvane::PictureFile
