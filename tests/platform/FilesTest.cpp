#include "platform/Files.h"

#include "platform/Zlib.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace lorvane;

namespace {

TEST(Files, OnlyOrdinaryFilesWithinTheLimitAreRead)
{
    const QTemporaryDir folder;
    putFile(folder.filePath("five"), "12345");
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);

    const auto faultOf = [](const QString& path, qint64 maximumSize) { return Files::read(path, maximumSize).fault; };
    EXPECT_EQ(Files::read(folder.filePath("five"), 5).content, "12345");
    EXPECT_EQ(faultOf(folder.filePath("five"), 5), Files::ReadFault::None);
    EXPECT_EQ(faultOf(folder.filePath("five"), 4), Files::ReadFault::TooLarge);
    EXPECT_EQ(faultOf(folder.filePath("missing"), 5), Files::ReadFault::Missing);
    for (const QString& path : {folder.filePath("pipe"), folder.path()})
        EXPECT_EQ(faultOf(path, 1 << 20), Files::ReadFault::Unreadable) << path;
}

TEST(Files, AReadNeverWaitsOnAPipeThatTakesTheFilesPlace)
{
    // A pipe takes the file's place and gives it back, again and again, while the file is read.
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("store"));
    putFile(folder.filePath("store"), "12345");
    std::atomic<bool> isReading = true;
    std::thread swapping([&] {
        const QByteArray file = path + ".file";
        const QByteArray pipe = path + ".pipe";
        while (isReading) {
            close(open(file.constData(), O_WRONLY | O_CREAT, 0600));
            rename(file.constData(), path.constData());
            mkfifo(pipe.constData(), 0600);
            rename(pipe.constData(), path.constData());
        }
    });
    EXPECT_TRUE(finishesSoon([path = QFile::decodeName(path)] {
        for (int read = 0; read < 20'000; ++read)
            EXPECT_NE(Files::read(path, 5).fault, Files::ReadFault::Missing);
    }));
    isReading = false;
    swapping.join();
}

TEST(Files, AWriteReplacesNothingButAnOrdinaryFileAlsoThroughALink)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    const QString ordinary = folder.filePath("ordinary");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    putFile(ordinary, "old");
    ASSERT_TRUE(QFile::link(pipe, folder.filePath("to pipe")) && QFile::link(ordinary, folder.filePath("to ordinary")));

    for (const QString& path : {pipe, folder.filePath("to pipe"), folder.path()}) {
        const auto result = Files::write(path, "new");
        EXPECT_FALSE(result.succeeded) << path;
        EXPECT_FALSE(result.reason.isEmpty()) << path;
    }
    struct stat status = {};
    EXPECT_TRUE(lstat(qPrintable(pipe), &status) == 0 && S_ISFIFO(status.st_mode));

    ASSERT_TRUE(Files::write(folder.filePath("to ordinary"), "new").succeeded);
    EXPECT_EQ(fileContent(ordinary), "new");
    EXPECT_TRUE(QFileInfo(folder.filePath("to ordinary")).isSymLink());
}

TEST(Files, TheCopiesThatKilledWritesLeftAreRemovedOnlyWhenAsked)
{
    const QTemporaryDir folder;
    const auto leave = [&](const QString& name, int ageInSeconds) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(1000, 'x')) == 1000 && file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageInSeconds), QFile::FileModificationTime));
    };
    leave("store.AbcDef", 3600);
    leave("store.xYz012", 7200);
    leave("store.GhiJkl", 0); // Another instance may be writing it now.
    leave("store.Mno", 3600);
    leave("store.Pqr-st", 3600);
    leave("other.AbcDef", 3600);

    // Beside a file that the user names, such a name may be the user's own.
    ASSERT_TRUE(Files::write(folder.filePath("store"), "new").succeeded);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 7);

    Files::removeLeftoversOf(folder.filePath("store"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"other.AbcDef", "store", "store.GhiJkl", "store.Mno", "store.Pqr-st"}));
}

TEST(Files, AFullDiskLeavesTheOldFileWholeAndGivesAReason)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("sheet");
    ASSERT_TRUE(Files::write(path, "old").succeeded);

    // One content would fit a write buffer, and one would not.
    for (const int size : {200, 200'000}) {
        const auto result = [&] {
            const FullDisk disk(100);
            return Files::write(path, QByteArray(size, 'n'));
        }();
        EXPECT_FALSE(result.succeeded) << size;
        EXPECT_THAT(result.reason.toStdString(), testing::HasSubstr("too large"));
        EXPECT_EQ(fileContent(path), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheet"});
    }
}

TEST(Zlib, OnlyAWholeStreamWithinTheLimitIsUnpacked)
{
    const QByteArray stored = QByteArray::fromHex("7801 01 0300 fcff 616263 024d0127");
    EXPECT_EQ(Zlib::unpack(stored, 3), "abc");
    EXPECT_FALSE(Zlib::unpack(stored, 2));
    EXPECT_FALSE(Zlib::unpack(stored.chopped(1), 3));
    EXPECT_FALSE(Zlib::unpack(stored.chopped(1) + '\0', 3));
    EXPECT_FALSE(Zlib::unpack({}, 3));

    const QByteArray zeros(1'000'000, 0);
    EXPECT_TRUE(Zlib::unpack(Zlib::pack(zeros), zeros.size()) == zeros);
    EXPECT_FALSE(Zlib::unpack(Zlib::pack(zeros), zeros.size() - 1));
}

} // namespace
