/*
 * Writes picture files of many kinds, whole, cut short, damaged or oversized, and checks what
 * PictureFile::load makes of them: a Picture, or a Fault that says why there is none. The helpers
 * at the top build what Qt's own writers do not, such as interlaced PNGs and JPEGs with a
 * misleading segment. The fixture puts each file at one path in a scratch folder and loads it from
 * there. Expected pixels come from Qt's reading of the same bytes or from a second load of an
 * equivalent file. The last test needs no fixture, as it stops a load whose read hangs.
 */
#include "harness/ScriptedPlatform.h"
#include "platform/PictureDecoding.h"
#include "support/HungShare.h"
#include "support/PictureFiles.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

using namespace lorvane;
using namespace lorvane::PictureFiles;

namespace {

/// White, with its left half red.
QByteArray pictureFile(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary, so it has finished with the image by the end of this line,
    // before the image is saved.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// With a thumbnail's end marker in its EXIF data, which says to turn it a quarter clockwise.
QByteArray photograph(QSize size)
{
    // The segment goes in right after the two bytes that start a JPEG. Its stated length takes in
    // the end marker, so a reader that goes from segment to segment passes over it, while one that
    // merely searches for the marker would end the picture here.
    return pictureFile(size, "jpeg")
        .insert(2, QByteArray::fromHex(
                       "ffe1 0024 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000 ffd9"));
}

/// A few colours in every shade of alpha, so that each pixel differs from its neighbours.
QImage colourful(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // The factors make each channel step at its own pace and wrap at 256. The pixel at (1, 1),
        // for instance, has red 37, green 59, blue 46 and alpha 51, while the first row and the
        // first column keep an alpha of 40.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 59 % 256, (x + y) * 23 % 256, (x * y * 11 + 40) % 256));
    }
    return image;
}

/// Qt writes no interlaced PNG. Each of the seven passes holds the pixels of every few rows and columns.
QByteArray interlacedPng(const QImage& image)
{
    // In an image of 8 × 8 the first pass holds only the pixel at (0, 0), the second only (4, 0),
    // the third (0, 4) and (4, 4), and the last the whole of rows 1, 3, 5 and 7.
    constexpr std::array<int, 7> FirstColumn{0, 4, 0, 2, 0, 1, 0}, FirstRow{0, 0, 4, 0, 2, 0, 1};
    constexpr std::array<int, 7> ColumnStep{8, 8, 4, 4, 2, 2, 1}, RowStep{8, 8, 8, 4, 4, 2, 2};
    QByteArray rows;
    for (std::size_t pass = 0; pass < FirstColumn.size(); ++pass) {
        // A pass without columns must add nothing, not even the filter bytes of its rows. An image
        // four pixels wide has no second pass, which starts at column 4. A pass without rows needs
        // no such check, as the loop below does not run.
        if (FirstColumn[pass] >= image.width())
            continue;
        for (int y = FirstRow[pass]; y < image.height(); y += RowStep[pass]) {
            // Each row starts with the number of its filter, and 0 leaves the bytes as they are.
            rows += '\0';
            for (int x = FirstColumn[pass]; x < image.width(); x += ColumnStep[pass]) {
                const QRgb pixel = image.pixel(x, y);
                // Alpha is left out, in keeping with the colour type in the header below.
                rows.append(char(qRed(pixel))).append(char(qGreen(pixel))).append(char(qBlue(pixel)));
            }
        }
    }
    // Width and height in big-endian order, then 8 bits a sample, colour type 2 for RGB, two zeros
    // for the only compression and filter methods there are, and 1 for interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(image.width()), header.data());
    qToBigEndian(quint32(image.height()), header.data() + 4);
    header[8] = 8;
    header[9] = 2;
    header[12] = 1;
    // The data chunk takes a bare zlib stream, so the four bytes of length that qCompress puts
    // first are dropped.
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(rows).sliced(4))
           + pngChunk("IEND", {});
}

/// After its frame, a segment whose content is a frame of `size`. A reading that took a length after the stuffed zero
/// before it would land in its content and take that frame for the picture's.
QByteArray withFalseFrame(QByteArray jpeg, QSize size)
{
    QByteArray frame = QByteArray::fromHex("ffc0 0011 08 0000 0000 03 012200 021101 031101");
    // The height comes before the width in a JPEG's frame: five bytes in, after the marker, the
    // length and the sample depth.
    qToBigEndian(quint16(size.height()), frame.data() + 5);
    qToBigEndian(quint16(size.width()), frame.data() + 7);
    QByteArray segment = QByteArray::fromHex("ff00 0006 ffe2 0000") + frame;
    // A segment's length counts itself but neither its marker nor, here, the four bytes before
    // that: 27 - 6 = 21, which is 2 for the length and 19 for the frame. A reader that took the 6
    // after the stuffed zero for a length would go on exactly at the false frame, 2 + 6 = 8 bytes
    // in.
    qToBigEndian(quint16(segment.size() - 6), segment.data() + 6);
    // Finds a baseline frame only, so the file passed in must not be progressive. The frame's
    // length counts its own two bytes but not the marker, hence the 2 added to reach the byte
    // after the frame.
    const qsizetype at = jpeg.indexOf("\xFF\xC0");
    return jpeg.insert(at + 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2), segment);
}

// Red grows from left to right and green from top to bottom, while blue drops from 200 to 0 after
// the first third. That gives scaling both smooth slopes and a hard edge to get right.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x < size.width() / 3) * 200));
    return image;
}

class PictureFiles : public testing::Test
{
protected:
    // For tests that need only the picture: whatever the fault was, it becomes an empty optional.
    std::optional<Picture> load(const QByteArray& content)
    {
        const PictureFile::Loaded loaded = loadedFrom(content);
        const auto* picture = std::get_if<Picture>(&loaded);
        return picture ? std::optional(*picture) : std::nullopt;
    }

    PictureFile::Loaded loadedFrom(const QByteArray& content)
    {
        // Each call writes to the same path, so a test may load one file after another.
        putFile(path, content);
        return PictureFile::load(path);
    }

    ScriptedPlatform platform;
    // Has to follow the platform, which its initialiser uses. The name ends in .png whatever is
    // written there, so a JPEG or GIF that loads shows that the content decides and not the name.
    const QString path = platform.scratchPath("picture.png");
};

TEST_F(PictureFiles, APhotographIsTurnedUprightAndScaledDown)
{
    const QImage image = load(photograph({4000, 3000}) + "a phone's own trailer").value().bitmap();
    // Turned, 4000 × 3000 becomes 3000 × 4000, and the longer side is then brought down to 1600:
    // 3000 × 1600 / 4000 = 1200.
    EXPECT_EQ(image.size(), QSize(1200, 1600));
    // A quarter turn clockwise takes the red left half to the top. Green is low in red and high in
    // white, so these two pixels also tell this turn from one the other way.
    EXPECT_LT(qGreen(image.pixel(1100, 100)), 20);
    EXPECT_GT(qGreen(image.pixel(100, 1500)), 235);
}

TEST_F(PictureFiles, OnlyLargePicturesChangeTheirSize)
{
    EXPECT_EQ(load(gifFile() + "padding").value().size(), QSizeF(2, 2));
    // The longer side may be 1600 and no more. 100 × 3200 is halved, while 8000 × 1 would shrink
    // to a fifth of a pixel in height and is kept at one.
    for (auto [size, loaded] : {std::pair{QSize(300, 100), QSize(300, 100)},
                                {{1600, 7}, {1600, 7}},
                                {{100, 3200}, {50, 1600}},
                                {{8000, 1}, {1600, 1}}})
        EXPECT_EQ(load(pictureFile(size, "png")).value().size(), loaded) << size.width();
}

TEST_F(PictureFiles, EveryKindOfFileGivesThePixelsThatQtReadsInIt)
{
    const QImage image = colourful({29, 13});
    // Going through RGB32 first drops the alpha, so that the colour table of the GIFs below is
    // opaque unless an option makes one colour transparent.
    const QImage indexed = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    // The number is the largest difference allowed in any channel of any pixel. Files that are
    // opaque and lossless must match exactly. Those with alpha may be one step off, and JPEGs two.
    const std::vector<std::tuple<const char*, QByteArray, int>> cases{
        {"RGBA PNG", written(image, "png"), 1},
        {"RGB PNG", written(image.convertToFormat(QImage::Format_RGB32), "png"), 0},
        {"16-bit RGBA PNG", written(image.convertToFormat(QImage::Format_RGBA64), "png"), 1},
        {"grey PNG", written(image.convertToFormat(QImage::Format_Grayscale8), "png"), 0},
        {"16-bit grey PNG", written(image.convertToFormat(QImage::Format_Grayscale16), "png"), 0},
        {"palette PNG", written(image.convertToFormat(QImage::Format_Indexed8), "png"), 1},
        {"1-bit PNG", written(image.convertToFormat(QImage::Format_Mono), "png"), 0},
        {"interlaced PNG", interlacedPng(image), 0},
        {"JPEG", written(image, "jpeg"), 2},
        {"progressive JPEG", written(image, "jpeg", true), 2},
        {"grey JPEG", written(image.convertToFormat(QImage::Format_Grayscale8), "jpeg"), 2},
        {"GIF", gifOf(indexed), 0},
        {"interlaced GIF", gifOf(indexed, {.interlaced = true}), 0},
        {"GIF with a colour table of its frame's own", gifOf(indexed, {.ownColours = true}), 0},
        {"GIF with a transparent colour", gifOf(indexed, {.transparent = 7}), 0},
        {"GIF of a frame within a larger screen",
         gifOf(indexed, {.screen = {40, 30}, .frameAt = {5, 9}, .background = 3}), 0},
        {"transparent GIF of a frame within a larger screen",
         gifOf(indexed, {.screen = {40, 30}, .frameAt = {5, 9}, .interlaced = true, .transparent = 0}), 0},
        {"GIF of a frame that goes beyond its screen", gifOf(indexed, {.screen = {20, 10}, .frameAt = {3, 2}}), 0},
        {"GIF of two frames", gifOf(indexed, {.secondFrame = true}), 0},
    };
    for (const auto& [what, content, tolerance] : cases) {
        const QImage loaded = load(content).value_or(Picture(QImage())).bitmap();
        const QImage expected = QImage::fromData(content).convertToFormat(QImage::Format_ARGB32);
        // A failed load gives a null image, so it ends the test here and not in loops that would
        // find no pixel to compare.
        ASSERT_EQ(loaded.size(), expected.size()) << what;
        int largestDifference = 0;
        for (int y = 0; y < loaded.height(); ++y) {
            for (int x = 0; x < loaded.width(); ++x) {
                // Scaling averages premultiplied colour, which is what a faint pixel shows.
                const QRgb mine = qPremultiply(loaded.pixel(x, y));
                const QRgb qts = qPremultiply(expected.pixel(x, y));
                // Blue, green, red and alpha, from the lowest byte of a QRgb up.
                for (const int shift : {0, 8, 16, 24}) {
                    // Both sides are made signed before the subtraction, as an unsigned difference
                    // below zero would wrap to a huge one.
                    const int difference = int(mine >> shift & 0xFF) - int(qts >> shift & 0xFF);
                    largestDifference = std::max(largestDifference, std::abs(difference));
                }
            }
        }
        EXPECT_LE(largestDifference, tolerance) << what;
    }

    // Scaled as they come, the passes of an interlaced file still fall into place.
    QImage halves(3200, 40, QImage::Format_ARGB32);
    halves.fill(Qt::white);
    // The edge at column 1600 lies between two blocks of 2 × 2 pixels, so halving mixes no colours
    // and the result can be compared exactly. A pass put in the wrong place would bring red and
    // white together.
    QPainter(&halves).fillRect(0, 0, 1600, 40, Qt::red);
    EXPECT_EQ(load(interlacedPng(halves)).value_or(Picture(QImage())).bitmap(),
              halves.scaled(1600, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST_F(PictureFiles, AJpegOfAnyShapeIsScaledAsItsPixelsReadWholeAre)
{
    // Very narrow and very flat pictures, a common camera size, and one whose width is a pixel
    // more than twice 1600, so that halving it does not quite reach the limit.
    for (const QSize size : {QSize(9, 5000), QSize(3, 9000), QSize(5000, 9), QSize(4000, 3000), QSize(3201, 1999)}) {
        const QByteArray jpeg = written(gradient(size), "jpeg");
        const QImage loaded = load(jpeg).value_or(Picture(QImage())).bitmap();
        // A PNG is never scaled as it is decoded.
        const QByteArray whole = written(QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32), "png");
        const QImage expected = load(whole).value_or(Picture(QImage())).bitmap();
        ASSERT_EQ(loaded.size(), expected.size()) << size.width();
        qint64 total = 0;
        for (int y = 0; y < loaded.height(); ++y) {
            for (int x = 0; x < loaded.width(); ++x) {
                for (const int shift : {0, 8, 16})
                    total +=
                        std::abs(int(loaded.pixel(x, y) >> shift & 0xFF) - int(expected.pixel(x, y) >> shift & 0xFF));
            }
        }
        // The mean difference of a channel, at most a quarter of one step in 255. For 4000 × 3000,
        // loaded as 1600 × 1200, that is a sum of 1,440,000 over 5,760,000 values. A mean lets
        // single pixels at the hard edge differ by more.
        EXPECT_LE(double(total) / (3.0 * loaded.width() * loaded.height()), 0.25)
            << size.width() << " × " << size.height();
    }
}

TEST_F(PictureFiles, APngEndsAtItsLastRowWhateverCompressedDataFollows)
{
    // Unended, the file is cut short after 1 GiB of zeros: what follows the row is never read.
    const std::optional<Picture> picture = load(pngWithDataAfterItsRow(1, false));
    // Zero cannot be mistaken for the colour, since qRgb sets the alpha to 255.
    EXPECT_EQ(picture ? picture->bitmap().pixel(0, 0) : 0, qRgb(0x20, 0x40, 0x60));
}

TEST_F(PictureFiles, AGifEndsAtTheLastRowOfItsFrameWhateverCompressedDataFollows)
{
    // Walked to its end, the data would take minutes.
    putFile(path, gifWithDataAfterItsFrame(16));
    // The closure below shares this result and copies the path, so a load that runs on after the
    // wait is given up touches nothing that belongs to the test. It starts as a fault, so that
    // only a finished load can show a picture.
    auto loaded = std::make_shared<PictureFile::Loaded>(PictureFile::Fault::Unreadable);
    ASSERT_TRUE(finishesSoon([loaded, path = path] { *loaded = PictureFile::load(path); }));
    const auto* picture = std::get_if<Picture>(loaded.get());
    EXPECT_EQ(picture ? picture->bitmap().size() : QSize(), QSize(16, 16));
    // The last pixel of the last row, so the frame was read to its end and not merely begun.
    EXPECT_EQ(picture ? picture->bitmap().pixel(15, 15) : 0, qRgb(0xFF, 0, 0));
}

TEST_F(PictureFiles, AGifTakesTheTimeOfItsPixelsWhateverItsCompressedDataHolds)
{
    // A decoder that starts its table afresh at each clearing would take a quarter of a minute over either. The first
    // holds more data than its pixels could need; the second as much as they may.
    const std::vector<std::tuple<const char*, QByteArray, QSize>> cases{
        {"small GIF of little but clearing", gifClearingItsTable({16, 16}, 1, 16), QSize()},
        {"GIF that clears its table six times before each pixel", gifClearingItsTable({3000, 3000}, 6),
         QSize(1600, 1600)},
    };
    for (const auto& [what, file, size] : cases) {
        putFile(path, file);
        auto loaded = std::make_shared<PictureFile::Loaded>(PictureFile::Fault::Unreadable);
        // The result is read only once the load has finished, as it might otherwise still be
        // written to. Going on to the next row lets one slow file leave the other tested.
        if (!finishesSoon([loaded, path = path] { *loaded = PictureFile::load(path); })) {
            ADD_FAILURE() << what << " takes too long";
            continue;
        }
        const auto* picture = std::get_if<Picture>(loaded.get());
        const QImage image = picture ? picture->bitmap() : QImage();
        // A null image has a size of 0 × 0, but a default QSize is -1 × -1, so no picture has to
        // be turned into the latter to match the table.
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), size) << what;
        EXPECT_TRUE(image.isNull() || image.pixel(image.width() / 2, image.height() / 2) == qRgb(0xFF, 0xFF, 0xFF))
            << what;
    }
}

TEST_F(PictureFiles, AFileThatLacksOnlyWhatFollowsItsPictureIsTaken)
{
    const QImage image = colourful({29, 13}).convertToFormat(QImage::Format_RGB32);
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    const QByteArray jpeg = written(image, "jpeg");
    const QByteArray progressive = written(image, "jpeg", true);
    // Each colour has a scan of its own here, so the data of one can end while others are still to
    // come.
    const QByteArray scanForEach = jpegOfAScanForEachComponent(image);
    const QByteArray gif = gifOf(indexed);
    const QByteArray interlaced = gifOf(indexed, {.interlaced = true});
    // A JPEG's end marker is two bytes. A GIF ends in a byte of its own, after the empty run of bytes that ends the
    // frame's data.
    const std::vector<std::tuple<const char*, QByteArray, QByteArray>> cases{
        {"JPEG without its end marker", jpeg, jpeg.chopped(2)},
        {"progressive JPEG without its end marker", progressive, progressive.chopped(2)},
        {"JPEG of a scan for each colour without its end marker", scanForEach, scanForEach.chopped(2)},
        {"GIF without its end", gif, gif.chopped(1)},
        {"GIF without the end of its data", gif, gif.chopped(2)},
        {"interlaced GIF without its end", interlaced, interlaced.chopped(1)},
    };
    for (const auto& [what, whole, cut] : cases) {
        const QImage expected = load(whole).value_or(Picture(QImage())).bitmap();
        // Without this, a whole file and a cut one that both failed to load would give equal null
        // images and pass.
        ASSERT_FALSE(expected.isNull()) << what;
        EXPECT_EQ(load(cut).value_or(Picture(QImage())).bitmap(), expected) << what;
    }
}

TEST_F(PictureFiles, AJpegIsAsLargeAsItsDecoderReadsIt)
{
    // The picture is 8 × 8 and the false frame says 1600 × 1600. Whoever believed that one would
    // report the wrong size.
    const std::optional<Picture> small = load(withFalseFrame(written(colourful({8, 8}), "jpeg"), {1600, 1600}));
    EXPECT_EQ(small ? small->size() : QSizeF(), QSizeF(8, 8));
    // The other way round: the true frame claims 900 megapixels and the false one 256 pixels,
    // which must not carry the file past the limit.
    const PictureFile::Loaded large = loadedFrom(withFalseFrame(claimingJpeg({30'000, 30'000}, false), {16, 16}));
    EXPECT_TRUE(std::holds_alternative<PictureFile::Fault>(large)
                && std::get<PictureFile::Fault>(large) == PictureFile::Fault::TooLarge);
}

TEST_F(PictureFiles, TextInAFileIsNeitherReadNorKept)
{
    QByteArray png = pictureFile({30, 20}, "png");
    const QByteArray text = qCompress(QByteArray(1 << 20, 'a')).sliced(4);
    // The signature's 8 bytes and the header chunk's 25 make 33, so the text stands right after
    // the header and before the pixels. The first keyword is given its length because it ends in
    // two zero bytes, at which a plain string would stop.
    png.insert(33, pngChunk("zTXt", QByteArray("Comment\0\0", 9) + text) + pngChunk("tEXt", "Title\0Logo"));
    QByteArray jpeg = pictureFile({30, 20}, "jpeg");
    // A comment segment, whose length of 6 counts its own two bytes and the four of the text.
    jpeg.insert(2, QByteArray::fromHex("fffe 0006") + "Logo");
    for (const QByteArray& file : {png, jpeg}) {
        // Qt has to find the text, or its absence from the loaded picture would mean nothing.
        ASSERT_FALSE(QImage::fromData(file).textKeys().isEmpty());
        const std::optional<Picture> picture = load(file);
        // The word stands in for a picture that did not load, which would otherwise pass as one
        // without text.
        EXPECT_EQ(picture ? picture->bitmap().textKeys() : QStringList{"none"}, QStringList());
    }
}

TEST_F(PictureFiles, ScansOfEveryKindAreTakenUpToTheLimitAndScaledDown)
{
    // An A4 page at 600 dpi is 35 megapixels.
    QImage greyScan(4960, 7016, QImage::Format_Grayscale8);
    greyScan.fill(200);
    // The shorter side is rounded down: 5000 × 1600 / 7100 is 1126.8 and gives 1126. Several rows
    // have a counterpart in the next test that goes just beyond what is taken, such as one scan
    // more than the maximum.
    const std::vector<std::tuple<const char*, QByteArray, QSizeF>> cases{
        {"grey PNG", written(greyScan, "png"), {1131, 1600}},
        {"RGBA PNG", blankPng({5000, 7100}), {1126, 1600}},
        {"16-bit PNG", blankPng({4960, 7016}, PngRows::SixteenBit), {1131, 1600}},
        {"GIF", gifFile({4000, 6000}), {1066, 1600}},
        {"GIF that restores what its frame covers", gifFile({3000, 4000}, true), {1200, 1600}},
        {"progressive JPEG of a 24-megapixel camera", claimingJpeg({6000, 4000}, true), {1600, 1066}},
        {"progressive JPEG of as many scans as may be",
         manyScanJpeg({2000, 2000}, PictureFile::MaximumScans),
         {1600, 1600}},
        {"arithmetic-coded progressive JPEG of as many scans as may be",
         manyScanJpeg({2000, 2000}, PictureFile::MaximumArithmeticScans, RepeatedScan::First, JpegCoding::Arithmetic),
         {1600, 1600}},
    };
    for (const auto& [what, content, size] : cases) {
        const auto picture = load(content);
        EXPECT_EQ(picture ? picture->size() : QSizeF(), size) << what;
    }
}

TEST_F(PictureFiles, BadFilesGiveNoPictureAndSayWhy)
{
    using enum PictureFile::Fault;
    QByteArray damagedPng = pictureFile({400, 300}, "png");
    // Flips a single bit 36 bytes into the compressed data. The length of the file stays the same,
    // so it must count as unreadable and not as incomplete.
    damagedPng[damagedPng.indexOf("IDAT") + 40] ^= 0x10;
    const QByteArray scanForEach = jpegOfAScanForEachComponent(colourful({400, 300}));
    // Cutting three bytes from a JPEG takes its end marker and one byte of data, which is one byte
    // too many; two are forgiven in an earlier test. Some rows add one thing to a file that is
    // taken elsewhere: the GIF of 4000 × 6000 gets 5 MiB of padding, and the progressive JPEG of
    // 6000 × 4000 gets full colour. The last is a single byte over 64 MiB.
    const std::vector<std::tuple<const char*, QByteArray, PictureFile::Fault>> cases{
        {"empty", {}, Unreadable},
        {"text", "my signature", Unreadable},
        {"another format", pictureFile({16, 16}, "bmp"), Unreadable},
        {"short JPEG", photograph({400, 300}).chopped(200), Incomplete},
        {"short progressive JPEG", written(colourful({400, 300}), "jpeg", true).chopped(200), Incomplete},
        {"JPEG cut short in its last few bytes of data", pictureFile({400, 300}, "jpeg").chopped(3), Incomplete},
        {"JPEG of a scan for each colour, cut before its last", scanForEach.first(scanForEach.lastIndexOf("\xFF\xDA")),
         Incomplete},
        {"JPEG of a scan for each colour, cut after its first",
         scanForEach.first(scanForEach.indexOf("\xFF\xDA", scanForEach.indexOf("\xFF\xDA") + 2)), Incomplete},
        {"short PNG", pictureFile({400, 300}, "png").chopped(200), Incomplete},
        {"damaged PNG", damagedPng, Unreadable},
        {"short GIF", gifFile().chopped(3), Incomplete},
        {"GIF cut short between its runs of data",
         gifOf(colourful({300, 200}).convertToFormat(QImage::Format_Indexed8)).first(400), Incomplete},
        {"enormous JPEG", claimingJpeg({30'000, 30'000}, false), TooLarge},
        {"enormous PNG", blankPng({11'000, 10'001}, PngRows::None), TooLarge},
        {"PNG wider than any JPEG", blankPng({70'000, 10}, PngRows::None), TooLarge},
        {"enormous GIF", gifFile({65'535, 65'535}), TooLarge},
        {"GIF of a huge screen", gifFile({10'000, 11'000}), TooLarge},
        {"GIF whose file and screen are too large together", gifFile({4000, 6000}) + QByteArray(5 << 20, '\0'),
         TooLarge},
        {"progressive JPEG of 110 megapixels", claimingJpeg({10'000, 11'000}, true), TooLarge},
        {"progressive JPEG of 24 megapixels in full colour", claimingJpeg({6000, 4000}, true, 0x11), TooLarge},
        {"progressive JPEG of more scans than any camera writes",
         manyScanJpeg({2000, 2000}, PictureFile::MaximumScans + 1), TooLarge},
        {"arithmetic-coded progressive JPEG of more scans than any camera writes",
         manyScanJpeg({2000, 2000}, PictureFile::MaximumArithmeticScans + 1, RepeatedScan::First,
                      JpegCoding::Arithmetic),
         TooLarge},
        {"progressive JPEG whose scans refine every coefficient again and again",
         manyScanJpeg({2000, 2000}, 100, RepeatedScan::Last), TooLarge},
        {"JPEG wider than its decoder takes", claimingJpeg({65'501, 16}, false), TooLarge},
        {"JPEG as wide as a GIF can be", claimingJpeg({65'535, 16}, false), TooLarge},
        {"GIF that keeps a second copy of its screen", gifFile({4800, 4800}, true), TooLarge},
        {"enormous file", QByteArray((64 << 20) + 1, '\0'), TooLarge},
    };
    for (const auto& [what, content, fault] : cases) {
        const PictureFile::Loaded loaded = loadedFrom(content);
        // The kind of result is asked first, because std::get throws if a picture came back
        // instead of a fault.
        EXPECT_TRUE(std::holds_alternative<PictureFile::Fault>(loaded) && std::get<PictureFile::Fault>(loaded) == fault)
            << what;
    }
}

TEST(PictureLoads, AStoppedLoadEndsThoughItsFileIsStillBeingRead)
{
    HungShare share(written(colourful({64, 64}), "jpeg"));
    if (!share.isMounted())
        GTEST_SKIP() << "No share can be mounted here.";
    QObject context;
    // The loading becomes a child of the context, which owns it; that is also how its end is
    // noticed below.
    new PictureFile::Loading(&context, share.filePath(), [](const PictureFile::Loaded&) {});
    // Stopping must meet a read that has begun. Stopped any earlier, the load might end without
    // ever having touched the share.
    ASSERT_TRUE(eventually([&] { return share.isBeingRead(); }));
    PictureFile::stopPicking(&context);
    // And so the program's end, which waits for the loads that its windows' end stops, waits for no read.
    EXPECT_TRUE(eventually([&] { return !context.findChild<PictureFile::Loading*>(); }));
    // Only after the check, so that the read was still held while the load had to end.
    share.letGo();
}

} // namespace
