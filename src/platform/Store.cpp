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

} // namespace

Amf3::Value read(const QString& fileName)
{
    waitForWrites();
    return Amf3::decode(Files::read(pathOf(fileName), MaximumSize).content).value_or(Amf3::Null());
}

bool write(const QString& fileName, const Amf3::Value& value)
{
    const auto bytes = readableBytesOf(value);
    Files::removeLeftoversOf(pathOf(fileName));
    return bytes && Files::write(pathOf(fileName), *bytes).succeeded;
}

void writeInTurn(std::function<void()> task)
{
    writes().start(std::move(task));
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
