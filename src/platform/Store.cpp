#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SerialThread.h"
#include "platform/Zlib.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace lorvane::Store {

namespace {

/// Two picked pictures that do not compress at all come to 20 MiB.
constexpr qsizetype MaximumSize = 32 << 20;

/// Set while a task given to writeInTurn() runs.
thread_local const QString* folderOfTask = nullptr;

QString storageFolder()
{
    return folderOfTask ? *folderOfTask : Platform::current().storageFolder();
}

/// None if read() or unpack() would refuse the bytes.
std::optional<QByteArray> readableBytesOf(const Amf3::Value& value)
{
    const auto bytes = Amf3::encode(value);
    return bytes && bytes->size() <= MaximumSize ? bytes : std::nullopt;
}

/// Once a run for each folder, at its first write: copies are left only by writes that were killed, so a folder that
/// has been swept gains none until the next run.
void removeLeftoversOnce(const QString& folder)
{
    static QMutex mutex;
    static QSet<QString> swept;
    const QMutexLocker locked(&mutex);
    if (!swept.contains(folder)) {
        swept.insert(folder);
        Files::removeLeftoversIn(folder);
    }
}

SerialThread& writes()
{
    static SerialThread thread;
    return thread;
}

/// Holds the storage folder's lock, which every instance takes for the time of a change, so that no change reads a
/// value that another instance is about to replace. An instance that keeps the lock for longer than any change takes is
/// stuck, stopped perhaps: it is waited for once, and after that no longer until it has let go.
class ChangeLock
{
public:
    /// On the writer thread only.
    explicit ChangeLock(const QString& folder)
        : _folder(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        using namespace std::chrono_literals;
        static QSet<QString> heldTooLong;
        if (_folder < 0)
            return;
        const auto giveUp = std::chrono::steady_clock::now() + (heldTooLong.contains(folder) ? 0s : 2s);
        while (flock(_folder, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
                heldTooLong.insert(folder);
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        heldTooLong.remove(folder);
    }
    ~ChangeLock()
    {
        if (_folder >= 0)
            ::close(_folder);
    }
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

private:
    int _folder;
};

Amf3::Value valueAt(const QString& path)
{
    return Amf3::decode(Files::read(path, MaximumSize).content).value_or(Amf3::Null());
}

} // namespace

QString pathOf(const QString& fileName)
{
    return QDir(storageFolder()).filePath(fileName);
}

Amf3::Value read(const QString& fileName)
{
    waitForWrites();
    return valueAt(pathOf(fileName));
}

bool write(const QString& fileName, const Amf3::Value& value)
{
    const auto bytes = readableBytesOf(value);
    return bytes && writeBytes(fileName, *bytes);
}

bool writeBytes(const QString& fileName, const QByteArray& bytes)
{
    const QString folder = storageFolder();
    removeLeftoversOnce(folder);
    return Files::write(QDir(folder).filePath(fileName), bytes).succeeded;
}

void writeInTurn(std::function<void()> task)
{
    writes().start([folder = storageFolder(), task = std::move(task)] {
        folderOfTask = &folder;
        task();
        folderOfTask = nullptr;
    });
}

void changeInTurn(const QString& fileName, std::function<std::optional<Amf3::Value>(Amf3::Value)> change)
{
    writeInTurn([fileName, change = std::move(change)] {
        const ChangeLock othersWait(storageFolder());
        if (const auto changed = change(valueAt(pathOf(fileName))))
            write(fileName, *changed);
    });
}

void waitForWrites()
{
    writes().waitForDone();
}

std::optional<QByteArray> pack(const Amf3::Value& value)
{
    const auto bytes = readableBytesOf(value);
    return bytes ? std::optional(Zlib::pack(*bytes)) : std::nullopt;
}

std::optional<Amf3::Value> unpack(const Amf3::Value& packed)
{
    const auto* bytes = std::get_if<QByteArray>(&packed);
    const auto encoded = bytes ? Zlib::unpack(*bytes, MaximumSize) : std::nullopt;
    return encoded ? Amf3::decode(*encoded) : std::nullopt;
}

} // namespace lorvane::Store
