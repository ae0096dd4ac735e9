#include "platform/PictureFile.h"

#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QPainter>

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

class PictureFiles : public testing::Test
{
protected:
    std::optional<Picture> load(const QByteArray& content)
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

TEST_F(PictureFiles, BadFilesGiveNoPicture)
{
    QByteArray enormousJpeg = pictureFile({16, 16}, "jpeg");
    enormousJpeg.replace(enormousJpeg.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("7530 7530"));
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", {}},
        {"text", "my signature"},
        {"another format", pictureFile({16, 16}, "bmp")},
        {"short JPEG", photograph({400, 300}).chopped(200)},
        {"short PNG", pictureFile({400, 300}, "png").chopped(200)},
        {"short GIF", gifFile().chopped(3)},
        {"enormous JPEG", enormousJpeg},
        {"enormous GIF", gifFile().replace(6, 4, "\xFF\xFF\xFF\xFF")},
    };
    for (const auto& [what, content] : cases)
        EXPECT_FALSE(load(content)) << what;
}

} // namespace
