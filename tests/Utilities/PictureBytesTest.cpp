/*
 * Covers the packed form of pictures, a big-endian width followed by ARGB pixels, in both
 * directions, along with the sharing of equal bitmaps and the refusal of unusable bytes.
 */
#include "Utilities/ViewUtility.h"
#include "platform/Zlib.h"
#include "support/Testing.h"

using namespace lorvane;
using namespace ViewUtility;

namespace {

QByteArray packed(const char* hex)
{
    return Zlib::pack(QByteArray::fromHex(hex), Zlib::Effort::Least);
}

TEST(PictureBytes, AreTheWidthAndThenPixelsThatAreNotPremultiplied)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0x800000FF);
    image.setPixel(0, 1, 0x01020304);
    // A premultiplied format would lose the colour of this fully transparent pixel.
    image.setPixel(1, 1, 0x00ABCDEF);
    const QByteArray bytes = packed("00000002 ffff0000 800000ff 01020304 00abcdef");

    EXPECT_EQ(ByteArrayToBitmap(bytes).value().bitmap(), image);
    EXPECT_EQ(BitmapToByteArray(Picture(image)), bytes);
    EXPECT_FALSE(BitmapToByteArray(std::nullopt));
}

TEST(PictureBytes, OnlyWholeRowsCount)
{
    // Five pixels at a width of 3 fill one row; the two left over are dropped.
    const auto picture = ByteArrayToBitmap(packed("00000003 ff000001 ff000002 ff000003 ff000004 ff000005"));
    EXPECT_EQ(picture.value().size(), QSizeF(3, 1));
}

TEST(PictureBytes, ThePagesOfABookShareOneBitmapForEachSignature)
{
    const auto bitmapOf = [](const char* hex) { return ByteArrayToBitmap(packed(hex)).value().bitmap(); };
    const QImage first = bitmapOf("00000001 ff000001");
    EXPECT_NE(bitmapOf("00000001 ff000002"), first);
    // Equal cache keys mean shared image data, not just equal pixels.
    EXPECT_EQ(bitmapOf("00000001 ff000001").cacheKey(), first.cacheKey());

    QImage changed = first;
    // setPixel detaches this copy, so the shared bitmap stays unchanged.
    changed.setPixel(0, 0, 0xFF000003);
    EXPECT_EQ(BitmapToByteArray(Picture(changed)), packed("00000001 ff000003"));
}

TEST(PictureBytes, UnusableBytesGiveNoPicture)
{
    EXPECT_FALSE(ByteArrayToBitmap(std::nullopt));
    EXPECT_FALSE(ByteArrayToBitmap("not a stream"));
    for (const char* content :
         {"", "000001", "00000001", "00000000 ff000000", "80000000 ff000000", "7fffffff ff000000"})
        EXPECT_FALSE(ByteArrayToBitmap(packed(content))) << content;
    // These are 4160 whole rows of 4096 pixels, so only their size can be the reason for refusal.
    EXPECT_FALSE(ByteArrayToBitmap(Zlib::pack(QByteArray::fromHex("00001000") + QByteArray(65 << 20, 0))));
}

} // namespace
