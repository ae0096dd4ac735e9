#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SerialThread.h"
#include "platform/Zlib.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSet>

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

/// The file's path, once the folder where its write leaves its copy has been swept.
QString pathToWrite(const QString& fileName)
{
    QString path = pathOf(fileName);
    removeLeftoversOnce(Files::folderOfWrite(path));
    return path;
}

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
    if (!bytes)
        return false;
    return Files::write(pathToWrite(fileName), *bytes).succeeded;
}

Files::WriteResult changeBytes(const QString& fileName, qint64 maximumSize, const Files::Change& change)
{
    return Files::change(pathToWrite(fileName), maximumSize, change);
}

void reportNotKept(const QString& whatIsKept, const QString& fileName, const QString& reason)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [whatIsKept, why = Files::notWritten(pathOf(fileName), reason)] {
            // Some desktops show no title, and the file's name alone would not tell the user what it held.
            Platform::current().showMessage(whatIsKept + " was not kept", whatIsKept + " was not kept. " + why);
        },
        Qt::QueuedConnection);
}

void writeInTurn(std::function<void()> task)
{
    writes().start([folder = storageFolder(), task = std::move(task)] {
        folderOfTask = &folder;
        task();
        folderOfTask = nullptr;
    });
}

void changeInTurn(const QString& fileName, std::function<std::optional<Amf3::Value>(Amf3::Value)> change,
                  const QString& whatIsKept)
{
    writeInTurn([fileName, change = std::move(change), whatIsKept] {
        bool isTooLarge = false;
        const auto changed = [&](const Files::ReadResult& stored) -> std::optional<QByteArray> {
            const auto value = change(Amf3::decode(stored.content).value_or(Amf3::Null()));
            auto bytes = value ? readableBytesOf(*value) : std::nullopt;
            isTooLarge = value && !bytes;
            return bytes;
        };
        const Files::WriteResult result = changeBytes(fileName, MaximumSize, changed);
        if (isTooLarge)
            reportNotKept(whatIsKept, fileName, "It is too large to be kept.");
        else if (!result.succeeded)
            reportNotKept(whatIsKept, fileName, result.reason);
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
