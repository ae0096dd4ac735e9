#include "platform/PictureFile.h"

#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

using namespace lorvane;

namespace {

/// White, with its left half red.
QByteArray pictureFile(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// With a thumbnail's end marker in its EXIF data, which says to turn it a quarter clockwise.
QByteArray photograph(QSize size)
{
    return pictureFile(size, "jpeg")
        .insert(2, QByteArray::fromHex(
                       "ffe1 0024 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000 ffd9"));
}

QByteArray gifFile()
{
    return QByteArray::fromHex(
        "474946383961 0200 0200 800000 ff0000 ffffff 2c 0000 0000 0200 0200 00 02 03 040005 00 3b");
}

quint32 crc32Of(QByteArrayView bytes)
{
    quint32 crc = ~0U;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0U - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data + QByteArray(4, '\0');
    qToBigEndian(crc32Of(QByteArrayView(chunk).sliced(4, 4 + data.size())), chunk.end() - 4);
    return chunk;
}

enum class PngRows { None, EightBit, SixteenBit };

/// Transparent black in RGBA, which Qt decodes at four bytes a pixel, or eight for 16-bit colour. Without rows, only a
/// header.
QByteArray blankPng(QSize size, PngRows rows = PngRows::EightBit)
{
    const int bits = rows == PngRows::SixteenBit ? 16 : 8;
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = char(bits);
    header[9] = 6;
    // Each row is a filter byte and its pixels.
    const qsizetype rowBytes = 1 + bits / 2 * qsizetype(size.width());
    const QByteArray pixels =
        rows == PngRows::None ? "" : qCompress(QByteArray(rowBytes * size.height(), '\0'), 9).sliced(4);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}

class PictureFiles : public testing::Test
{
protected:
    std::optional<Picture> load(const QByteArray& content)
    {
        const PictureFile::Loaded loaded = loadedFrom(content);
        const auto* picture = std::get_if<Picture>(&loaded);
        return picture ? std::optional(*picture) : std::nullopt;
    }

    PictureFile::Loaded loadedFrom(const QByteArray& content)
    {
        putFile(path, content);
        return PictureFile::load(path);
    }

    ScriptedPlatform platform;
    const QString path = platform.scratchPath("picture.png");
};

TEST_F(PictureFiles, APhotographIsTurnedUprightAndScaledDown)
{
    const QImage image = load(photograph({4000, 3000}) + "a phone's own trailer").value().bitmap();
    EXPECT_EQ(image.size(), QSize(1200, 1600));
    EXPECT_LT(qGreen(image.pixel(1100, 100)), 20);
    EXPECT_GT(qGreen(image.pixel(100, 1500)), 235);
}

TEST_F(PictureFiles, OnlyLargePicturesChangeTheirSize)
{
    EXPECT_EQ(load(gifFile() + "padding").value().size(), QSizeF(2, 2));
    for (auto [size, loaded] : {std::pair{QSize(300, 100), QSize(300, 100)},
                                {{1600, 7}, {1600, 7}},
                                {{100, 3200}, {50, 1600}},
                                {{8000, 1}, {1600, 1}}})
        EXPECT_EQ(load(pictureFile(size, "png")).value().size(), loaded) << size.width();
}

TEST_F(PictureFiles, ScansOfEveryKindAreTakenUpToTheLimitAndScaledDown)
{
    // An A4 page at 600 dpi is 35 megapixels; at 420 dpi in 16-bit colour, 17 megapixels take as much memory.
    const std::vector<std::tuple<const char*, QByteArray, QSizeF>> cases{
        {"PNG", blankPng({5000, 7100}), {1126, 1600}},
        {"GIF", gifFile().replace(6, 4, QByteArray::fromHex("8813 bc1b")), {1126, 1600}},
        {"16-bit PNG", blankPng({3500, 4950}, PngRows::SixteenBit), {1131, 1600}},
    };
    for (const auto& [what, content, size] : cases) {
        const auto picture = load(content);
        EXPECT_EQ(picture ? picture->size() : QSizeF(), size) << what;
    }
}

TEST_F(PictureFiles, BadFilesGiveNoPictureAndSayWhy)
{
    using enum PictureFile::Fault;
    QByteArray enormousJpeg = pictureFile({16, 16}, "jpeg");
    enormousJpeg.replace(enormousJpeg.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("7530 7530"));
    const std::vector<std::tuple<const char*, QByteArray, PictureFile::Fault>> cases{
        {"empty", {}, Unreadable},
        {"text", "my signature", Unreadable},
        {"another format", pictureFile({16, 16}, "bmp"), Unreadable},
        {"short JPEG", photograph({400, 300}).chopped(200), Unreadable},
        {"short PNG", pictureFile({400, 300}, "png").chopped(200), Unreadable},
        {"short GIF", gifFile().chopped(3), Unreadable},
        {"enormous JPEG", enormousJpeg, TooLarge},
        {"enormous PNG", blankPng({11'000, 10'001}, PngRows::None), TooLarge},
        {"enormous GIF", gifFile().replace(6, 4, "\xFF\xFF\xFF\xFF"), TooLarge},
        {"enormous file", QByteArray((64 << 20) + 1, '\0'), TooLarge},
    };
    for (const auto& [what, content, fault] : cases) {
        const PictureFile::Loaded loaded = loadedFrom(content);
        EXPECT_TRUE(std::holds_alternative<PictureFile::Fault>(loaded) && std::get<PictureFile::Fault>(loaded) == fault)
            << what;
    }
}

} // namespace
