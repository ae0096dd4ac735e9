#pragma once

#include <QByteArray>

#include <optional>

/// Plain zlib streams (RFC 1950), without the length that qCompress puts in front.
namespace lorvane::Zlib {

QByteArray pack(const QByteArray& content);

/// None if the stream is damaged, is cut short or holds more than `maximumSize` bytes.
std::optional<QByteArray> unpack(const QByteArray& packed, qsizetype maximumSize);

} // namespace lorvane::Zlib
