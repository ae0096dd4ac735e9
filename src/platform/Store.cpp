#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SerialThread.h"
#include "platform/Zlib.h"

#include <QDir>

namespace lorvane::Store {

namespace {

/// Two picked pictures that do not compress at all come to 20 MiB.
constexpr qsizetype MaximumSize = 32 << 20;

QString pathOf(const QString& fileName)
{
    return QDir(Platform::current().storageFolder()).filePath(fileName);
}

/// None if read() or unpack() would refuse the bytes.
std::optional<QByteArray> readableBytesOf(const Amf3::Value& value)
{
    const auto bytes = Amf3::encode(value);
    return bytes && bytes->size() <= MaximumSize ? bytes : std::nullopt;
}

SerialThread& writes()
{
    static SerialThread thread;
    return thread;
}

Amf3::Value valueAt(const QString& path)
{
    return Amf3::decode(Files::read(path, MaximumSize).content).value_or(Amf3::Null());
}

bool writeAt(const QString& path, const Amf3::Value& value)
{
    const auto bytes = readableBytesOf(value);
    Files::removeLeftoversOf(path);
    return bytes && Files::write(path, *bytes).succeeded;
}

} // namespace

Amf3::Value read(const QString& fileName)
{
    waitForWrites();
    return valueAt(pathOf(fileName));
}

bool write(const QString& fileName, const Amf3::Value& value)
{
    return writeAt(pathOf(fileName), value);
}

void writeInTurn(std::function<void()> task)
{
    writes().start(std::move(task));
}

void changeInTurn(const QString& fileName, std::function<std::optional<Amf3::Value>(Amf3::Value)> change)
{
    writeInTurn([path = pathOf(fileName), change = std::move(change)] {
        if (const auto changed = change(valueAt(path)))
            writeAt(path, *changed);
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
