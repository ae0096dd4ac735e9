#include "platform/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

namespace lorvane::Zlib {

QByteArray pack(const QByteArray& content, Effort effort)
{
    uLongf size = compressBound(content.size());
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    // With room for the worst case, only memory can run out.
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
                  content.size(), effort == Effort::Least ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw std::bad_alloc();
    packed.truncate(qsizetype(size));
    packed.squeeze();
    return packed;
}

std::optional<QByteArray> unpack(const QByteArray& packed, qsizetype maximumSize)
{
    Unpacker unpacker(Format::Zlib, maximumSize);
    QByteArray content;
    if (!unpacker.add(packed, content).has_value() || !unpacker.isComplete())
        return std::nullopt;
    content.squeeze();
    return content;
}

struct Unpacker::Stream
{
    z_stream z{};
    int status = Z_OK; ///< Z_OK while more may come, Z_STREAM_END once it has all come, and an error after a fault.
};

Unpacker::Unpacker(Format format, qsizetype maximumSize)
    : _stream(std::make_unique<Stream>()), _maximumSize(maximumSize)
{
    // Gzip's header is asked for by adding 16 to the size of the window, which is the largest in either format.
    constexpr int WindowBits = 15;
    _stream->status = inflateInit2(&_stream->z, format == Format::Gzip ? WindowBits + 16 : WindowBits);
}

Unpacker::~Unpacker()
{
    inflateEnd(&_stream->z);
}

std::optional<qsizetype> Unpacker::add(QByteArrayView piece, QByteArray& content)
{
    z_stream& z = _stream->z;
    int& status = _stream->status;
    z.next_in = reinterpret_cast<const Bytef*>(piece.data());
    z.avail_in = uInt(piece.size());

    // Room for one byte more than allowed tells a stream that just fits from one that does not. The room grows with
    // what has come, so that a stream that unpacks to little costs little.
    bool isFull = false;
    while (status == Z_OK && (z.avail_in > 0 || isFull)) {
        const qsizetype left = _maximumSize + 1 - qsizetype(z.total_out);
        if (left <= 0)
            break;
        const qsizetype filled = content.size();
        const qsizetype room = std::min(left, std::max({filled, piece.size(), qsizetype(1) << 12}));
        content.resize(filled + room);
        z.next_out = reinterpret_cast<Bytef*>(content.data() + filled);
        z.avail_out = uInt(room);
        status = inflate(&z, Z_NO_FLUSH);
        content.truncate(filled + room - qsizetype(z.avail_out));
        isFull = z.avail_out == 0;
        // No progress is possible only once all that came has been taken.
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    if (qsizetype(z.total_out) > _maximumSize)
        status = Z_DATA_ERROR;
    if (status != Z_OK && status != Z_STREAM_END)
        return std::nullopt;
    return piece.size() - qsizetype(z.avail_in);
}

bool Unpacker::isComplete() const
{
    return _stream->status == Z_STREAM_END;
}

} // namespace lorvane::Zlib
