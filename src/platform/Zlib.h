#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

/// Plain zlib streams (RFC 1950), without the length that qCompress puts in front, and gzip streams (RFC 1952).
namespace lorvane::Zlib {

/// With the least effort a photograph is packed eight times as fast, and comes out a tenth larger.
enum class Effort { Usual, Least };

QByteArray pack(const QByteArray& content, Effort effort = Effort::Usual);

/// None if the stream is damaged, is cut short or holds more than `maximumSize` bytes. What follows its end is left.
std::optional<QByteArray> unpack(const QByteArray& packed, qsizetype maximumSize);

enum class Format { Zlib, Gzip };

/// Unpacks one stream that comes in pieces. Its work is bounded by what it is given and by `maximumSize`: it makes
/// nothing that it would then have to throw away.
class Unpacker
{
public:
    Unpacker(Format format, qsizetype maximumSize);
    ~Unpacker();
    Q_DISABLE_COPY_MOVE(Unpacker)

    /// Appends to `content` what the piece unpacks to, and gives how much of the piece the stream took: less than all
    /// of it once the stream has ended. None, then and ever after, once the stream is damaged or holds more than
    /// `maximumSize` bytes.
    std::optional<qsizetype> add(QByteArrayView piece, QByteArray& content);
    /// Whether the stream has ended, whole and checked.
    bool isComplete() const;

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
    qsizetype _maximumSize;
};

} // namespace lorvane::Zlib
