/*
 * Picks picture files for the signature and the company logo and checks what is shown, what is
 * refused and what it costs. The fixture's helpers start a pick without waiting for its load, so
 * that tests can overlap loads, end them early or leave them hanging on a share that does not
 * answer. The last test picks small files with huge content one after the other and measures the
 * peak memory of this process, which rests on the kernel's figures under /proc.
 */
#include "Utilities/UserPreference.h"
#include "components/PictureView.h"
#include "harness/driver/Driver.h"
#include "harness/driver/Steps.h"
#include "platform/PictureFile.h"
#include "support/HungShare.h"
#include "support/PictureFiles.h"
#include "support/Testing.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace lorvane;
using namespace lorvane::PictureFiles;
using testing::ElementsAre;

namespace {

/// In kB, as the kernel counts this process.
qint64 memoryStatus(const QString& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // Multiline, so that ^ and $ match at each line of the status. A line "VmRSS:   5120 kB" gives
    // 5120, and a field that is not there gives 0.
    const QRegularExpression line('^' + field + R"(:\s+(\d+) kB$)", QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

/// From here on, the peak is that of what follows.
void forgetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    ASSERT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
}

/// A bitmap of 110 megapixels, black, in a file of a few KB.
QByteArray blackPageAt1Bit()
{
    // At one bit a pixel this takes about 14 MB in memory; at four bytes a pixel it would take 440
    // MB, far over what the last test allows.
    QImage page(10'000, 11'000, QImage::Format_Mono);
    page.fill(1);
    return written(page, "png");
}

/// A logo with ten comments of 7.9 MB each, in a file of less than 100 KB.
QByteArray logoWithComments()
{
    QImage logo(30, 20, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    QByteArray file = written(logo, "png");
    // The nine bytes are the keyword, the zero that ends it and the zero that names the
    // compression method; the length is given because a plain C string would stop at the first
    // zero. qCompress puts a length of four bytes before the zlib data, which has no place in a
    // PNG chunk and is cut off.
    const QByteArray comment =
        pngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(7'900'000, 'a')).sliced(4));
    // Byte 33 is where the first chunk after the header begins: 8 bytes of signature and 25 of
    // IHDR (length 4, type 4, data 13, checksum 4).
    for (int count = 0; count < 10; ++count)
        file.insert(33, comment);
    return file;
}

class PicturesPickedAtOnce : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UserPreference{true}.Write());
        ASSERT_TRUE(playSteps(driver, {"next", "choose Putlog", "choose GeneralPurpose", "choose Steel4mm235"}));
        QImage small(30, 20, QImage::Format_RGB32);
        small.fill(Qt::darkBlue);
        putFile(smallFile, written(small, "png"));
    }

    // What the screen stores lands while the platform lives.
    void TearDown() override { driver.settle(); }

    /// Without waiting for the load, as a user goes on while a picture loads.
    bool startPick(const QString& button, const QByteArray& content)
    {
        // Each content gets a file of its own, so that a load still under way does not have its
        // file overwritten by the next pick.
        const QString path = platform.scratchPath(QString("picture%1").arg(++_files));
        putFile(path, content);
        return startPickOf(button, path);
    }

    // The tap comes first, as it opens the dialog that is then answered. Without such a button the
    // dialog is left alone and the pick fails.
    bool startPickOf(const QString& button, const QString& path) { return tap(button) && platform.answerDialog(path); }

    bool tap(const QString& button)
    {
        auto* tappable = driver.named<QAbstractButton>(button);
        if (tappable)
            tappable->click();
        return tappable;
    }

    QSize shown(const QString& id) const
    {
        // The screen must have a picture view of this name. While it holds no picture the size is
        // invalid, which is what the tests wait on.
        const auto& picture = driver.screen().findChild<PictureView*>(id)->picture();
        return picture ? picture->bitmap().size() : QSize();
    }

    // The driver and the path below are both made from the platform, so it has to stay first.
    ScriptedPlatform platform;
    Driver driver{platform};
    const QString smallFile = platform.scratchPath("small.png");

private:
    int _files = 0;
};

} // namespace

TEST_F(PicturesPickedAtOnce, APickForOneFieldNeverWaitsForTheLoadOfAnother)
{
    ASSERT_TRUE(startPick("signImagePick", blackPageAt1Bit()));
    ASSERT_TRUE(tap("addMyCompanyLogoLabel") && platform.answerDialog(smallFile));
    ASSERT_TRUE(eventually([&] { return shown("MyCompanyLogoImage").isValid(); }));
    // The large picture was picked first and must still be loading here; otherwise the small one
    // could simply have waited its turn.
    EXPECT_FALSE(shown("signImage").isValid());
    EXPECT_TRUE(eventually([&] { return shown("signImage").isValid(); }));
}

TEST_F(PicturesPickedAtOnce, ANewPickAClearOrBackEndsTheLoadBeforeWhereverItIs)
{
    enum class Ending { NewPick, Clear, Back };
    const std::vector<std::pair<const char*, QByteArray>> files{
        {"progressive JPEG of 20,000 scans", manyScanJpeg({7000, 6400}, 20'000)},
        {"PNG whose data goes on after its row", pngWithDataAfterItsRow(60, true)},
    };
    for (const auto& [what, content] : files) {
        for (const Ending ending : {Ending::NewPick, Ending::Clear, Ending::Back}) {
            ASSERT_TRUE(startPick("signImagePick", content)) << what;
            // For NewPick neither branch is taken: the pick of the small file below is itself what
            // ends the load. The way back leaves the screen and enters it again, so that the pick
            // button is there once more.
            if (ending == Ending::Clear) {
                ASSERT_TRUE(tap("signImageClear")) << what;
            }
            if (ending == Ending::Back) {
                QTest::keyClick(driver.screen().window()->windowHandle(), Qt::Key_Escape);
                ASSERT_TRUE(playSteps(driver, {"choose Steel4mm235"})) << what;
            }
            ASSERT_TRUE(tap("signImagePick") && platform.answerDialog(smallFile)) << what;
            // The load before took minutes.
            EXPECT_TRUE(eventually([&] { return !driver.screen().findChild<PictureFile::Loading*>(); })) << what;
            // The small picture must be the one that stays, not something from the load that was
            // ended.
            EXPECT_EQ(shown("signImage"), QSize(30, 20)) << what;
            ASSERT_TRUE(tap("signImageClear"));
        }
    }
    // A load that is ended early says nothing to the user.
    EXPECT_THAT(platform.messages, testing::IsEmpty());
}

TEST_F(PicturesPickedAtOnce, AFileWhoseReadHangsHoldsUpNoPickAfterIt)
{
    HungShare share(written(QImage(30, 20, QImage::Format_RGB32), "png"));
    if (!share.isMounted())
        GTEST_SKIP() << "No share can be mounted here.";
    ASSERT_TRUE(startPickOf("signImagePick", share.filePath()));
    // Without this wait the second pick might come before the first read has begun, and nothing
    // would be hanging yet.
    ASSERT_TRUE(eventually([&] { return share.isBeingRead(); }));
    ASSERT_TRUE(startPickOf("signImagePick", smallFile));
    EXPECT_TRUE(eventually([&] { return shown("signImage").isValid(); }));
    share.letGo();
}

TEST_F(PicturesPickedAtOnce, ReadsThatAShareHoldsUpAreFewAndEndWithIt)
{
    // Each read that is left behind has taken in what the share answered.
    constexpr qsizetype Answered = 16 << 20;
    // The zeros after the picture make the file longer than the 16 MB that the share answers, so a
    // read of the whole file gets stuck part of the way.
    HungShare share(written(QImage(30, 20, QImage::Format_RGB32), "png") + QByteArray(20 << 20, '\0'), Answered);
    if (!share.isMounted())
        GTEST_SKIP() << "No share can be mounted here.";
    const QString refused = "The folder of \"picture.jpg\" does not answer, and the picture could not be read.";
    qint64 memoryAtTheBound = 0;
    for (int pick = 1; pick <= 8; ++pick) {
        ASSERT_TRUE(startPickOf("signImagePick", share.filePath())) << pick;
        // The third pick finds the two before it left behind.
        const int held = std::min(pick, 2);
        // Picks 1 and 2 are held without a message. Pick 3 is refused with the first message while
        // two reads stay held, and so on up to pick 8 with six messages.
        const qsizetype messages = std::max(pick - 2, 0);
        ASSERT_TRUE(eventually([&] { return share.heldReads() == held && platform.messages.size() == messages; }))
            << pick << ": " << share.heldReads() << " reads held";
        if (pick == 2)
            memoryAtTheBound = memoryStatus("VmRSS");
    }
    // Six refused picks may add 4 MB in all, a quarter of what a single further read would have
    // taken in.
    EXPECT_LE(memoryStatus("VmRSS") - memoryAtTheBound, 4 << 10) << "kB";
    EXPECT_THAT(platform.messages, testing::Each(refused));

    share.letGo();
    ASSERT_TRUE(eventually([&] { return share.heldReads() == 0; }));
    // The reads left behind give up at once, and each frees its place as it ends: a pick made before that is refused.
    qsizetype refusals = platform.messages.size();
    ASSERT_TRUE(startPickOf("signImagePick", smallFile));
    // Each new refusal leads to one new pick. The count is brought up to date first, so the same
    // refusal is not answered twice.
    EXPECT_TRUE(eventually([&] {
        if (platform.messages.size() > refusals) {
            refusals = platform.messages.size();
            EXPECT_TRUE(startPickOf("signImagePick", smallFile));
        }
        return shown("signImage").isValid();
    }));
}

TEST(PicturePicks, SmallFilesOfHugeOrHiddenContentCostNoMoreThanAPhotograph)
{
    ScriptedPlatform platform;
    Driver driver(platform);
    ASSERT_TRUE(UserPreference{true}.Write());
    ASSERT_TRUE(playSteps(driver, stepsToSevenPageSheet()));

    const std::vector<std::pair<QString, QByteArray>> files{
        {"page.png", blackPageAt1Bit()},
        {"deep.png", blankPng({10'000, 11'000}, PngRows::SixteenBit)},
        {"screen.gif", gifFile({10'000, 11'000})},
        {"progressive.jpg", claimingJpeg({10'000, 11'000}, true)},
        {"scans.jpg", manyScanJpeg({7000, 6400}, 20'000)},
        {"restoring.gif", gifFile({4800, 4800}, true)},
        {"endless.png", pngWithDataAfterItsRow(60, true)},
        {"logo.png", logoWithComments()},
    };
    for (const auto& [name, content] : files)
        putFile(platform.scratchPath(name), content);

    // Comes after the files are made and written, as making them takes much memory of its own that
    // must not count.
    forgetPeakMemory();
    const qint64 before = memoryStatus("VmRSS");
    for (const auto& [name, content] : files)
        ASSERT_TRUE(driver.pick("signImagePick", platform.scratchPath(name))) << name;
    [[maybe_unused]] const qint64 rise = memoryStatus("VmHWM") - before;

    // In the order of the picks. The four files that are not named here are taken, though page.png
    // has as many pixels as the refused screen.gif.
    EXPECT_THAT(platform.messages, ElementsAre("\"screen.gif\" is too large a picture to be added.",
                                               "\"progressive.jpg\" is too large a picture to be added.",
                                               "\"scans.jpg\" is too large a picture to be added.",
                                               "\"restoring.gif\" is too large a picture to be added."));
    const auto& signature = driver.screen().findChild<PictureView*>("signImage")->picture();
    EXPECT_EQ(signature ? signature->bitmap().size() : QSize(), QSize(30, 20));
    // The ten comments must not be kept with the logo. "none" makes a missing picture fail here
    // instead of passing for one without texts.
    EXPECT_EQ(signature ? signature->bitmap().textKeys() : QStringList("none"), QStringList());
#ifndef __SANITIZE_ADDRESS__ // Which keeps what is freed for a while.
    EXPECT_LE(rise, 128 << 10) << "kB";
#endif
}
