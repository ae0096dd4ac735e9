#include "Utilities/UserPreference.h"
#include "components/PictureView.h"
#include "harness/driver/Driver.h"
#include "harness/driver/Steps.h"
#include "support/PictureFiles.h"
#include "support/Testing.h"

#include <QFile>
#include <QRegularExpression>

using namespace lorvane;
using namespace lorvane::PictureFiles;
using testing::ElementsAre;

namespace {

/// In kB, as the kernel counts this process.
qint64 memoryStatus(const QString& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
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
    const QByteArray comment =
        pngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(7'900'000, 'a')).sliced(4));
    for (int count = 0; count < 10; ++count)
        file.insert(33, comment);
    return file;
}

} // namespace

TEST(PicturePicks, SmallFilesOfHugeOrHiddenContentCostNoMoreThanAPhotograph)
{
    ScriptedPlatform platform;
    Driver driver(platform);
    ASSERT_TRUE(UserPreference{true}.Write());
    ASSERT_TRUE(playSteps(driver, stepsToSevenPageSheet()));

    const std::vector<std::pair<QString, QByteArray>> files{
        {"page.png", blackPageAt1Bit()},           {"deep.png", blankPng({10'000, 11'000}, PngRows::SixteenBit)},
        {"screen.gif", gifFile({10'000, 11'000})}, {"progressive.jpg", claimingJpeg({10'000, 11'000}, true)},
        {"logo.png", logoWithComments()},
    };
    for (const auto& [name, content] : files)
        putFile(platform.scratchPath(name), content);

    forgetPeakMemory();
    const qint64 before = memoryStatus("VmRSS");
    for (const auto& [name, content] : files)
        ASSERT_TRUE(driver.pick("signImagePick", platform.scratchPath(name))) << name;
    [[maybe_unused]] const qint64 rise = memoryStatus("VmHWM") - before;

    EXPECT_THAT(platform.messages, ElementsAre("\"screen.gif\" is too large a picture to be added.",
                                               "\"progressive.jpg\" is too large a picture to be added."));
    const auto& signature = driver.screen().findChild<PictureView*>("signImage")->picture();
    EXPECT_EQ(signature ? signature->bitmap().size() : QSize(), QSize(30, 20));
    EXPECT_EQ(signature ? signature->bitmap().textKeys() : QStringList("none"), QStringList());
#ifndef __SANITIZE_ADDRESS__ // Which keeps what is freed for a while.
    EXPECT_LE(rise, 128 << 10) << "kB";
#endif
}
