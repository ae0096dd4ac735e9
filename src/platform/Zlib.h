#pragma once

#include <QByteArray>

#include <optional>

/// Plain zlib streams (RFC 1950), without the length that qCompress puts in front.
namespace lorvane::Zlib {

/// With the least effort a photograph is packed eight times as fast, and comes out a tenth larger.
enum class Effort { Usual, Least };

QByteArray pack(const QByteArray& content, Effort effort = Effort::Usual);

/// None if the stream is damaged, is cut short or holds more than `maximumSize` bytes.
std::optional<QByteArray> unpack(const QByteArray& packed, qsizetype maximumSize);

} // namespace lorvane::Zlib
