#include "platform/Store.h"

#include "harness/ScriptedPlatform.h"
#include "platform/EndingSignals.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopPlatform.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using namespace lorvane;
using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

const Amf3::Value Stored = Amf3::object("Record", {{"name", u"Ann"_s}});

/// A store write that the writer thread comes to only after a while, as it does after a photograph.
void writeSlowly(const QString& fileName)
{
    Store::writeInTurn([] { std::this_thread::sleep_for(300ms); });
    Store::writeInTurn([fileName] { Store::write(fileName, Stored); });
}

QByteArray storedBytes()
{
    return Amf3::encode(Stored).value();
}

TEST(StorageFolder, AWriteStillQueuedWhenTheRealPlatformEndsIsStoredInItsFolder)
{
    const QTemporaryDir home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    QString folder;
    {
        const DesktopPlatform platform;
        folder = platform.storageFolder();
        writeSlowly("record.txt");
    }
    EXPECT_EQ(fileContent(folder + "/record.txt"), storedBytes());
}

TEST(StorageFolder, AnEndingSignalEndsTheEventLoopAndTheWritesGivenBeforeFinish)
{
    const SharedFolder home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    const QString folder = DesktopPlatform().storageFolder();
    // The child starts afresh, since a forked one would lack the writer's thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endOn = [](int signal) {
        {
            const DesktopPlatform platform;
            EndingSignals::endTheEventLoop();
            writeSlowly("record.txt");
            std::raise(signal);
            QCoreApplication::exec();
        }
        std::exit(0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QFile::remove(folder + "/record.txt");
        EXPECT_EXIT(endOn(signal), testing::ExitedWithCode(0), "") << signal;
        EXPECT_EQ(fileContent(folder + "/record.txt"), storedBytes()) << signal;
    }
}

TEST(StorageFolder, ASecondEndingSignalEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endTwiceOn = [](int signal) {
        EndingSignals::endTheEventLoop();
        std::raise(signal);
        QCoreApplication::exec();
        // As while the writes given before finish.
        std::raise(signal);
        std::exit(0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EXIT(endTwiceOn(signal), testing::KilledBySignal(signal), "") << signal;
}

TEST(StorageFolder, ChangesOfTwoInstancesTakeTurnsSoNeitherUndoesTheOther)
{
    const ScriptedPlatform platform;
    const QString path = platform.storage + "/record.txt";
    const auto text = [&] { return std::get<QString>(Amf3::decode(fileContent(path)).value_or(QString())); };
    ASSERT_TRUE(Store::write("record.txt", u"-"_s));

    // Another instance is in the middle of a change of its own: it has read the store, and writes a while later.
    const int other = ::open(QFile::encodeName(platform.storage).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    const QString otherRead = text();
    Store::changeInTurn("record.txt", [](Amf3::Value stored) -> std::optional<Amf3::Value> {
        return std::get<QString>(stored) + u"mine"_s;
    });
    // Time enough for this instance's change to land, were it not to wait.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Files::write(path, Amf3::encode(otherRead + u"theirs"_s).value()).succeeded);
    ::close(other);

    Store::waitForWrites();
    EXPECT_EQ(text(), u"-theirsmine"_s);
}

TEST(StorageFolder, AnInstanceThatKeepsTheLockHoldsUpOneChangeAndNoMore)
{
    const ScriptedPlatform platform;
    const QString path = platform.storage + "/record.txt";
    ASSERT_TRUE(Store::write("record.txt", u"-"_s));
    const auto append = [](const QString& mark) {
        Store::changeInTurn("record.txt", [mark](Amf3::Value stored) -> std::optional<Amf3::Value> {
            return std::get<QString>(stored) + mark;
        });
    };

    // Stopped in the middle of a change, say.
    const int stuck = ::open(QFile::encodeName(platform.storage).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(stuck, LOCK_EX), 0);
    append(u"a"_s);
    Store::waitForWrites();
    append(u"b"_s);
    QElapsedTimer second;
    second.start();
    Store::waitForWrites();
    EXPECT_LT(second.elapsed(), 1000);
    ::close(stuck);

    EXPECT_EQ(std::get<QString>(Amf3::decode(fileContent(path)).value_or(QString())), u"-ab"_s);
}

TEST(StorageFolder, StoresAndTheSettingsFollowALinkOnlyToAnOrdinaryFile)
{
    const ScriptedPlatform platform;
    const QTemporaryDir elsewhere;
    struct File
    {
        QString name;
        std::function<void()> write;
        std::function<bool()> readsAsEmpty;
    };
    const std::vector<File> files{
        {"record.txt", [] { (void)Store::write("record.txt", Stored); },
         [] { return std::holds_alternative<Amf3::Null>(Store::read("record.txt")); }},
        {"preferences.ini", [] { Settings::setCompanyName("Typed"); },
         [] { return Settings::companyName().isEmpty(); }},
    };
    for (const auto& [name, write, readsAsEmpty] : files) {
        const QString path = platform.storage + '/' + name;
        const QString loop = path + ".loop";
        for (const QString& target : {path, loop, elsewhere.filePath("missing"), elsewhere.filePath("ordinary")}) {
            SCOPED_TRACE((name + " to " + target).toStdString());
            const bool isOrdinary = target.endsWith("ordinary");
            if (isOrdinary)
                putFile(target, "");
            ASSERT_TRUE(QFile::link(target, path) && (target != loop || QFile::link(path, loop)));

            write();
            EXPECT_EQ(readsAsEmpty(), !isOrdinary);
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
            EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      isOrdinary ? QStringList{"ordinary"} : QStringList());
            for (const QString& made : {path, loop, target})
                QFile::remove(made);
        }
    }
}

} // namespace
