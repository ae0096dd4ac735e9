#include "support/PictureFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace lorvane::PictureFiles {

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data + QByteArray(4, '\0');
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    qToBigEndian(quint32(crc32(0, checked, uInt(type.size() + data.size()))), chunk.end() - 4);
    return chunk;
}

QByteArray blankPng(QSize size, PngRows rows)
{
    const int bits = rows == PngRows::SixteenBit ? 16 : 8;
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = char(bits);
    header[9] = 6;

    QByteArray pixels;
    if (rows != PngRows::None) {
        // Each row is a filter byte and its pixels.
        QByteArray row(1 + bits / 2 * qsizetype(size.width()), '\0');
        z_stream stream{};
        deflateInit(&stream, Z_BEST_SPEED);
        QByteArray out(1 << 16, '\0');
        for (int y = 0; y <= size.height(); ++y) {
            const bool last = y == size.height();
            stream.next_in = reinterpret_cast<Bytef*>(row.data());
            stream.avail_in = last ? 0 : uInt(row.size());
            do {
                stream.next_out = reinterpret_cast<Bytef*>(out.data());
                stream.avail_out = uInt(out.size());
                deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
                pixels.append(out.constData(), out.size() - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
    }
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}

QByteArray written(const QImage& image, const char* format, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QByteArray claimingJpeg(QSize size, bool progressive, quint8 lumaSampling)
{
    QByteArray file = written(QImage(16, 16, QImage::Format_RGB32), "jpeg", progressive);
    const qsizetype frame = file.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    qToBigEndian(quint16(size.height()), file.data() + frame + 5);
    qToBigEndian(quint16(size.width()), file.data() + frame + 7);
    file[frame + 11] = char(lumaSampling);
    return file;
}

QByteArray gifFile(QSize screen)
{
    QByteArray file =
        QByteArray::fromHex("474946383961 0200 0200 800000 ff0000 ffffff 2c 0000 0000 0200 0200 00 02 03 040005 00 3b");
    qToLittleEndian(quint16(screen.width()), file.data() + 6);
    qToLittleEndian(quint16(screen.height()), file.data() + 8);
    return file;
}

} // namespace lorvane::PictureFiles
