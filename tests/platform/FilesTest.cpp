/*
 * Tries reading, replacing, changing and tidying files on a real file system, with pipes, links, a
 * killed process and a full disk in the way. The rule behind most of the tests is that a write
 * either puts the whole new content in place or leaves the old file untouched, gives a reason and
 * drops its working copy. Each test works in folders of its own. The last test covers unpacking
 * zlib streams, which are bounded by a size limit just as reads are.
 */
#include "platform/Files.h"

#include "platform/Zlib.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace lorvane;

namespace {

TEST(Files, OnlyOrdinaryFilesWithinTheLimitAreRead)
{
    const QTemporaryDir folder;
    putFile(folder.filePath("five"), "12345");
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);

    const auto faultOf = [](const QString& path, qint64 maximumSize) { return Files::read(path, maximumSize).fault; };
    // The limit is inclusive: five bytes pass a limit of 5 and are too large for 4.
    EXPECT_EQ(Files::read(folder.filePath("five"), 5).content, "12345");
    EXPECT_EQ(faultOf(folder.filePath("five"), 5), Files::ReadFault::None);
    EXPECT_EQ(faultOf(folder.filePath("five"), 4), Files::ReadFault::TooLarge);
    EXPECT_EQ(faultOf(folder.filePath("missing"), 5), Files::ReadFault::Missing);
    // Opening a pipe for reading normally waits for a writer, and this one has none, so a reader
    // that did not take care would hang here.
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
    // Each newcomer is made under a side name and then renamed over the path. A rename replaces
    // its target in one step, so the path exists at every moment and a read may never report it as
    // missing.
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
    // A failed expectation must not leave the test early: the thread has to be stopped and joined
    // first, as destroying a thread that is still joinable ends the program.
    EXPECT_TRUE(finishesSoon([path = QFile::decodeName(path)] {
        for (int read = 0; read < 20'000; ++read)
            EXPECT_NE(Files::read(path, 5).fault, Files::ReadFault::Missing);
    }));
    isReading = false;
    swapping.join();
}

TEST(Files, AWriteReplacesNothingButAnOrdinaryFileAndFollowsALinkOnlyToOne)
{
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    const QString pipe = folder.filePath("pipe");
    const QString ordinary = folder.filePath("ordinary");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    putFile(ordinary, "old");
    // A symbolic link can be made before its target exists, which allows a link to nothing, one to
    // itself and a pair that point at each other.
    const std::vector<std::pair<QString, QString>> links{
        {"to pipe", pipe},
        {"to folder", elsewhere.path()},
        {"to nothing", elsewhere.filePath("missing")},
        {"to itself", folder.filePath("to itself")},
        {"round a loop", folder.filePath("loop")},
        {"loop", folder.filePath("round a loop")},
    };
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, folder.filePath(name))) << name;

    for (const QString& path :
         QStringList{pipe, folder.path(), folder.filePath("to pipe"), folder.filePath("to folder"),
                     folder.filePath("to nothing"), folder.filePath("to itself"), folder.filePath("round a loop")}) {
        const auto result = Files::write(path, "new");
        EXPECT_FALSE(result.succeeded) << path;
        EXPECT_FALSE(result.reason.isEmpty()) << path;
        EXPECT_NE(Files::read(path, 10).fault, Files::ReadFault::None) << path;
    }
    // `lstat` looks at the entry itself without opening or following it, so this shows that the
    // pipe was not replaced by a file.
    struct stat status = {};
    EXPECT_TRUE(lstat(qPrintable(pipe), &status) == 0 && S_ISFIFO(status.st_mode));
    // A write that renamed its new file over a link would have destroyed the link.
    for (const auto& [name, target] : links)
        EXPECT_EQ(QFileInfo(folder.filePath(name)).symLinkTarget(), target) << name;
    // Hidden entries count too: the link to nothing must not have created its target, nor may a
    // working copy remain in the folder behind a link.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    ASSERT_TRUE(QFile::link(ordinary, folder.filePath("to ordinary")));
    ASSERT_TRUE(Files::write(folder.filePath("to ordinary"), "new").succeeded);
    EXPECT_EQ(fileContent(ordinary), "new");
    EXPECT_TRUE(QFileInfo(folder.filePath("to ordinary")).isSymLink());
}

TEST(Files, OnlyTheOldCopiesOfKilledWritesAreRemovedAndOnlyInTheFolderItself)
{
    // The death test below runs this test again in a second process, and the parent then looks for
    // what the child left. Both must see the same folder, which a `QTemporaryDir` would not give,
    // as each process would get its own.
    const SharedFolder folder;
    const QTemporaryDir elsewhere;
    const auto leave = [](const QString& path, int ageInSeconds) {
        // The content is written before the time is set back, because writing would renew the
        // time.
        putFile(path, QByteArray(1000, 'x'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageInSeconds), QFile::FileModificationTime));
    };

    // A write killed as it fills the disk leaves its copy, under a name that it alone gives.
    const QString store = folder.filePath("store");
    putFile(store, "old");
    const auto writeUntilKilled = [&] {
        // These limits bind only the child process. Writing 200 bytes against a limit of 100
        // raises SIGXFSZ, which kills it in the middle of the write; the first limit keeps it from
        // dumping core. If the write returned after all, the exit code 0 would fail the test.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit tight{100, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &tight);
        (void)Files::write(store, QByteArray(200, 'n'));
        std::exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    // The copy's name is partly random, so it is looked up by its beginning. The store itself must
    // still hold the old content.
    const QStringList copies = QDir(folder.path()).entryList({".store.*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileContent(store), "old");
    // Makes the real leftover an hour old, as a recent copy has to be kept.
    leave(folder.filePath(copies.first()), 3600);

    const QString copyName = ".store.lorvane-unsaved-AbCd0123";
    leave(folder.filePath(copyName.chopped(1) + '9'), 0); // Another instance may be writing it now.
    // These are just as old and look similar, but do not have the full form of a working copy's
    // name, so they stay.
    for (const char* usersOwn : {"store.backup", "store.orig01", "store.2026v1", "store.AbcDef", ".store.AbcDef"})
        leave(folder.filePath(usersOwn), 3600);
    leave(elsewhere.filePath(copyName), 3600);
    // The name fits here, but the entries are a link to an old copy elsewhere and a folder. Both
    // have to stay, and so does the file behind the link.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(copyName), folder.filePath(copyName.chopped(1) + '8')));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(copyName.chopped(1) + '7')));
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    Files::removeLeftoversIn(folder.path());
    // The pattern matches every name except the killed write's copy, so the expected list is the
    // earlier one without that single entry.
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList(before).filter(QRegularExpression("^(?!" + QRegularExpression::escape(copies.first()) + "$)")));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(copyName)));
}

TEST(Files, AFullDiskLeavesTheOldFileWholeAndGivesAReason)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("sheet");
    ASSERT_TRUE(Files::write(path, "old").succeeded);

    // One content would fit a write buffer, and one would not.
    for (const int size : {200, 200'000}) {
        // The disk is full only until the lambda returns, so the checks below run under normal
        // conditions.
        const auto result = [&] {
            const FullDisk disk(100);
            return Files::write(path, QByteArray(size, 'n'));
        }();
        EXPECT_FALSE(result.succeeded) << size;
        EXPECT_THAT(result.reason.toStdString(), testing::HasSubstr("too large"));
        EXPECT_EQ(fileContent(path), "old");
        // Hidden files are listed as well, so a working copy left behind would show up here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet"});
    }
}

TEST(Files, AChangeOvertakenBetweenItsReadAndItsWriteIsMadeAgainOnWhatOvertookIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store");
    QByteArrayList read;
    // Another instance's change lands while this one is made: the first time only, or every time.
    for (const bool isEveryTime : {false, true}) {
        SCOPED_TRACE(isEveryTime ? "every time" : "once");
        QFile::remove(path);
        read.clear();
        // The function given to `change` writes to the same path itself, which stands in for
        // another instance that gets in between. `change` must notice, read again and call it
        // again. With one such write the second call sees "theirs1" and the result is
        // "theirs1+mine", so neither change is lost.
        const auto result = Files::change(path, 100, [&](const Files::ReadResult& stored) {
            read << stored.content;
            if (read.size() == 1 || isEveryTime) {
                EXPECT_TRUE(Files::write(path, "theirs" + QByteArray::number(read.size())).succeeded);
            }
            return std::optional(stored.content + "+mine");
        });
        EXPECT_EQ(result.succeeded, !isEveryTime);
        if (isEveryTime) {
            EXPECT_EQ(result.reason, "It was changed again and again while it was written.");
            // `change` gives up after 16 attempts and leaves the other side's last content, rather
            // than overwrite it or go on for ever.
            EXPECT_EQ(read.size(), 16);
            EXPECT_EQ(fileContent(path), "theirs16");
        } else {
            EXPECT_EQ(read, QByteArrayList({"", "theirs1"}));
            EXPECT_EQ(fileContent(path), "theirs1+mine");
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store"});
    }
}

TEST(Zlib, OnlyAWholeStreamWithinTheLimitIsUnpacked)
{
    // A stream written by hand: the header, one last uncompressed block with the length 3 and its
    // complement, "abc", and the Adler-32 checksum. The checksum's low half is 1 + 97 + 98 + 99 =
    // 295, or 0127.
    const QByteArray stored = QByteArray::fromHex("7801 01 0300 fcff 616263 024d0127");
    EXPECT_EQ(Zlib::unpack(stored, 3), "abc");
    EXPECT_FALSE(Zlib::unpack(stored, 2));
    // Once the last byte of the checksum is absent, and once it is wrong; neither may yield the
    // content, though all of "abc" is there.
    EXPECT_FALSE(Zlib::unpack(stored.chopped(1), 3));
    EXPECT_FALSE(Zlib::unpack(stored.chopped(1) + '\0', 3));
    EXPECT_FALSE(Zlib::unpack({}, 3));

    // A million zeros pack into very little, so the limit has to be held against the unpacked
    // size. Exactly the limit passes, and one byte less is refused.
    const QByteArray zeros(1'000'000, 0);
    EXPECT_TRUE(Zlib::unpack(Zlib::pack(zeros), zeros.size()) == zeros);
    EXPECT_FALSE(Zlib::unpack(Zlib::pack(zeros), zeros.size() - 1));
}

} // namespace
