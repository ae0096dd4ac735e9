#include "platform/Zlib.h"

#include <QScopeGuard>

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
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()), .avail_in = uInt(packed.size())};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    // Room for one byte more than allowed tells a stream that just fits from one that does not.
    QByteArray content;
    qsizetype filled = 0;
    int status = Z_OK;
    while (status == Z_OK && filled <= maximumSize) {
        content.resize(std::min(2 * std::max(filled, packed.size()), maximumSize + 1));
        stream.next_out = reinterpret_cast<Bytef*>(content.data() + filled);
        stream.avail_out = uInt(content.size() - filled);
        status = inflate(&stream, Z_NO_FLUSH);
        filled = qsizetype(stream.total_out);
    }
    if (status != Z_STREAM_END || filled > maximumSize)
        return std::nullopt;
    content.truncate(filled);
    return content;
}

} // namespace lorvane::Zlib
