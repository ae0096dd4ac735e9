#include "platform/Files.h"

#include "platform/Zlib.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace lorvane;

namespace {

TEST(Files, OnlyOrdinaryFilesWithinTheLimitAreRead)
{
    const QTemporaryDir folder;
    putFile(folder.filePath("five"), "12345");
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);

    EXPECT_EQ(Files::read(folder.filePath("five"), 5), "12345");
    EXPECT_FALSE(Files::read(folder.filePath("five"), 4));
    for (const QString& path : {folder.filePath("missing"), folder.filePath("pipe"), folder.path()})
        EXPECT_FALSE(Files::read(path, 1 << 20)) << path;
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
