#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Platform.h"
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

} // namespace

Amf3::Value read(const QString& fileName)
{
    return Amf3::decode(Files::read(pathOf(fileName), MaximumSize).value_or(QByteArray())).value_or(Amf3::Null());
}

bool write(const QString& fileName, const Amf3::Value& value)
{
    return Files::write(pathOf(fileName), Amf3::encode(value)).succeeded;
}

QByteArray pack(const Amf3::Value& value)
{
    return Zlib::pack(Amf3::encode(value));
}

std::optional<Amf3::Value> unpack(const Amf3::Value& packed)
{
    const auto* bytes = std::get_if<QByteArray>(&packed);
    const auto encoded = bytes ? Zlib::unpack(*bytes, MaximumSize) : std::nullopt;
    return encoded ? Amf3::decode(*encoded) : std::nullopt;
}

} // namespace lorvane::Store
