#include "support/PictureFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <gif_lib.h>
#include <jpeglib.h>
#include <zlib.h>

#include <array>
#include <cstdio> // jpeglib.h needs FILE.
#include <cstdlib>
#include <functional>
#include <vector>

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

QByteArray gifFile(QSize screen, bool restoring)
{
    QByteArray file =
        QByteArray::fromHex("474946383961 0200 0200 800000 ff0000 ffffff 2c 0000 0000 0200 0200 00 02 03 040005 00 3b");
    qToLittleEndian(quint16(screen.width()), file.data() + 6);
    qToLittleEndian(quint16(screen.height()), file.data() + 8);
    if (restoring) {
        // A graphic control block before the frame, of disposal method 3.
        constexpr qsizetype FrameAt = 19;
        qToLittleEndian(quint16(screen.width()), file.data() + FrameAt + 5);
        qToLittleEndian(quint16(screen.height()), file.data() + FrameAt + 7);
        file.insert(FrameAt, QByteArray::fromHex("21f904 0c 0000 00 00"));
    }
    return file;
}

namespace {

int writeGifBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

/// Every table of a GIF holds a power of two of colours.
ColorMapObject* gifColours(const QImage& indexed, bool inverted)
{
    std::array<GifColorType, 256> colours{};
    for (int index = 0; index < indexed.colorCount(); ++index) {
        const QRgb colour = indexed.color(index) ^ (inverted ? 0xFFFFFF : 0);
        colours[index] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))};
    }
    return GifMakeMapObject(int(colours.size()), colours.data());
}

/// From libjpeg, set up as it is given after its defaults: a grey or an RGB picture.
QByteArray libjpegFile(const QImage& image, const std::function<void(jpeg_compress_struct&)>& setUp)
{
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage rows = grey ? image : image.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    uchar* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(rows.width());
    info.image_height = JDIMENSION(rows.height());
    // Qt's RGB32 lies in memory as blue, green, red and a byte unused.
    info.input_components = grey ? 1 : 4;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < rows.height(); ++y) {
        std::array<JSAMPROW, 1> row{const_cast<uchar*>(rows.constScanLine(y))};
        jpeg_write_scanlines(&info, row.data(), 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(size));
    std::free(bytes);
    return file;
}

/// Progressive, as Qt writes none.
QByteArray arithmeticJpeg(const QImage& grey)
{
    return libjpegFile(grey, [](jpeg_compress_struct& info) {
        info.arith_code = TRUE;
        jpeg_simple_progression(&info);
    });
}

} // namespace

QByteArray jpegOfAScanForEachComponent(const QImage& image)
{
    // Each of every coefficient, in one go.
    static constexpr std::array<jpeg_scan_info, 3> Scans{
        {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}}};
    return libjpegFile(image, [](jpeg_compress_struct& info) {
        info.scan_info = Scans.data();
        info.num_scans = int(Scans.size());
    });
}

QByteArray gifOf(const QImage& indexed, const GifLayout& layout)
{
    QByteArray file;
    GifFileType* gif = EGifOpen(&file, writeGifBytes, nullptr);
    EGifSetGifVersion(gif, true);
    ColorMapObject* colours = gifColours(indexed, false);
    const QSize screen = layout.screen.isEmpty() ? indexed.size() : layout.screen;
    EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, layout.background,
                      layout.ownColours ? nullptr : colours);
    const int frames = layout.secondFrame ? 2 : 1;
    for (int frame = 0; frame < frames; ++frame) {
        if (layout.transparent >= 0) {
            const GraphicsControlBlock control{DISPOSE_DO_NOT, false, 0, layout.transparent};
            std::array<GifByteType, 4> extension{};
            EGifGCBToExtension(&control, extension.data());
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extension.size()), extension.data());
        }
        // The second frame's colours are the first's inverted.
        ColorMapObject* own = layout.ownColours || frame > 0 ? gifColours(indexed, frame > 0) : nullptr;
        EGifPutImageDesc(gif, layout.frameAt.x(), layout.frameAt.y(), indexed.width(), indexed.height(),
                         layout.interlaced, own);
        std::vector<int> rows;
        for (auto [first, step] : layout.interlaced ? std::vector<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                                    : std::vector<std::pair<int, int>>{{0, 1}})
            for (int y = first; y < indexed.height(); y += step)
                rows.push_back(y);
        for (const int y : rows) {
            std::vector<GifPixelType> row(indexed.constScanLine(y), indexed.constScanLine(y) + indexed.width());
            EGifPutLine(gif, row.data(), int(row.size()));
        }
        GifFreeMapObject(own);
    }
    EGifCloseFile(gif, nullptr);
    GifFreeMapObject(colours);
    return layout.trailer ? file : file.chopped(1);
}

namespace {

/// Codes of a GIF's compressed data, packed from the lowest bit of each byte.
class GifCodes
{
public:
    void put(int code, int size)
    {
        _bits |= quint32(code) << _bitCount;
        for (_bitCount += size; _bitCount >= 8; _bitCount -= 8, _bits >>= 8)
            _bytes += char(_bits & 0xFF);
    }

    /// In runs of at most 255 bytes, after the size of the codes, on a screen of `size` in red and white that the frame
    /// covers.
    QByteArray file(QSize size, int leastCodeSize)
    {
        if (_bitCount != 0)
            _bytes += char(_bits & 0xFF);
        QByteArray file = QByteArray::fromHex("474946383961 0000 0000 800000 ff0000 ffffff 2c 0000 0000 0000 0000 00");
        for (const qsizetype at : {6, 24})
            qToLittleEndian(quint16(size.width()), file.data() + at);
        for (const qsizetype at : {8, 26})
            qToLittleEndian(quint16(size.height()), file.data() + at);
        file += char(leastCodeSize);
        for (qsizetype at = 0; at < _bytes.size(); at += 255) {
            const QByteArray run = _bytes.mid(at, 255);
            file += char(run.size()) + run;
        }
        return file + QByteArray::fromHex("00 3b");
    }

    /// Up to the next whole byte.
    void fill(int code, int size)
    {
        while (_bitCount != 0)
            put(code, size);
    }

    QByteArray& bytes() { return _bytes; }

private:
    QByteArray _bytes;
    quint32 _bits = 0;
    int _bitCount = 0;
};

// Codes 0 to 3 are pixels, 4 clears the table and 5 ends the data; a GIF's codes are never shorter.
constexpr int LeastCodeSize = 2;
constexpr int ClearCode = 4;
constexpr int EndCode = 5;

} // namespace

QByteArray gifWithDataAfterItsFrame(int extraMiB)
{
    constexpr int LargestCode = 4095;
    GifCodes codes;
    // Each code is the one that the table takes next, a pixel longer than the one before, until the table is full.
    // Codes grow by a bit once the table holds as many as their size can tell.
    int size = LeastCodeSize + 1;
    int next = EndCode + 1;
    const auto grow = [&] { size += next >= 1 << size && size < 12 ? 1 : 0; };
    codes.put(ClearCode, size);
    codes.put(0, size);
    grow();
    while (next <= LargestCode) {
        codes.put(next++, size);
        grow();
    }
    // Twelve bits of ones, code after code.
    codes.fill(LargestCode, size);
    codes.bytes() += QByteArray(qsizetype(extraMiB) << 20, '\xFF');
    return codes.file({16, 16}, LeastCodeSize);
}

QByteArray gifClearingItsTable(QSize size, int clearsBeforeEachPixel, int leadingMiB)
{
    constexpr int Size = LeastCodeSize + 1;
    GifCodes codes;
    // Eight codes of three bits fill three bytes.
    for (qint64 clear = 0; clear < (qint64(leadingMiB) << 20) / 3 * 8; ++clear)
        codes.put(ClearCode, Size);
    for (qint64 pixel = 0; pixel < qint64(size.width()) * size.height(); ++pixel) {
        for (int clear = 0; clear < clearsBeforeEachPixel; ++clear)
            codes.put(ClearCode, Size);
        codes.put(1, Size);
    }
    codes.put(EndCode, Size);
    return codes.file(size, LeastCodeSize);
}

QByteArray manyScanJpeg(QSize size, int scans, RepeatedScan repeated, JpegCoding coding)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    const bool arithmetic = coding == JpegCoding::Arithmetic;
    QByteArray file = arithmetic ? arithmeticJpeg(grey) : written(grey, "jpeg", true);
    const qsizetype frame = file.indexOf(arithmetic ? "\xFF\xCA" : "\xFF\xC2");
    qToBigEndian(quint16(size.height()), file.data() + frame + 5);
    qToBigEndian(quint16(size.width()), file.data() + frame + 7);
    const qsizetype scan = repeated == RepeatedScan::First ? file.indexOf("\xFF\xDA") : file.lastIndexOf("\xFF\xDA");
    const QByteArray header = file.mid(scan, 2 + qFromBigEndian<quint16>(file.constData() + scan + 2));
    return file.insert(scan, header.repeated(scans - file.count("\xFF\xDA")));
}

QByteArray pngWithDataAfterItsRow(int extraMiB, bool ended)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(1), header.data());
    qToBigEndian(quint32(1), header.data() + 4);
    header[8] = 8;
    header[9] = 3;

    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto deflated = [&](QByteArray in, int flush) {
        QByteArray compressed;
        QByteArray out(1 << 16, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = uInt(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        return compressed;
    };
    // The filter byte and the pixel's index.
    const QByteArray row(2, '\0');
    QByteArray data = deflated(row, Z_FULL_FLUSH);
    uLong check = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(row.constData()), uInt(row.size()));
    // After a full flush the compressor starts afresh, so every MiB of zeros compresses alike, and the file takes
    // little time to make however much its data holds.
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray segment = deflated(zeros, Z_FULL_FLUSH);
    const uLong zerosCheck =
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    for (qsizetype count = 0; count < (qsizetype(extraMiB) << 20) / segment.size(); ++count) {
        data += segment;
        check = adler32_combine(check, zerosCheck, zeros.size());
    }
    if (ended) {
        data += deflated({}, Z_FINISH);
        qToBigEndian(quint32(check), data.end() - 4);
    }
    deflateEnd(&stream);

    QByteArray file = "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("PLTE", QByteArray::fromHex("204060"));
    for (qsizetype at = 0; at < data.size(); at += 1 << 20)
        file += pngChunk("IDAT", data.mid(at, 1 << 20));
    return ended ? file + pngChunk("IEND", {}) : file;
}

} // namespace lorvane::PictureFiles
