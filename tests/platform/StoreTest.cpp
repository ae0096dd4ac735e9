/*
 * Checks what becomes of store writes and changes that are still queued when the program ends,
 * meets a full disk, shares its folder with another instance or finds a link at the path. The
 * tests of ending run a real DesktopPlatform, whose folder XDG_DATA_HOME moves into a temporary
 * one, and leave an inner block to destroy it. Where a signal is involved, that happens in a child
 * process started by EXPECT_EXIT, and the parent judges its exit code, its signal or the file left
 * behind. The last two tests use a ScriptedPlatform in this process.
 */
#include "platform/Store.h"

#include "harness/ScriptedPlatform.h"
#include "platform/EndingSignals.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/widgets/DesktopPlatform.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

using namespace lorvane;
using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

const Amf3::Value Stored = Amf3::object("Record", {{"name", u"Ann"_s}});

/// A store write that the writer thread comes to only after a while, as it does after a photograph.
void writeSlowly(const QString& fileName)
{
    // Holds the writer thread for 300 ms. Tasks run in turn, so the write given next is still
    // queued when the caller goes on to end the platform.
    Store::writeInTurn([] { std::this_thread::sleep_for(300ms); });
    Store::writeInTurn([fileName] { Store::write(fileName, Stored); });
}

QByteArray storedBytes()
{
    // Compared with the file's own bytes, so that a test does not rest on what Store::read makes
    // of them.
    return Amf3::encode(Stored).value();
}

/// A change that cannot be kept while a FullDisk lives.
void changeThatFails()
{
    // The last argument names the thing in the message, which then starts with “The record was not
    // kept”.
    Store::changeInTurn(
        "record.txt", [](const Amf3::Value&) { return std::optional(Stored); }, "The record");
}

TEST(StorageFolder, AWriteStillQueuedWhenTheRealPlatformEndsIsStoredInItsFolder)
{
    // Declared first and so destroyed last: the folder outlives both the setting that names it and
    // the platform that writes into it.
    const QTemporaryDir home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    QString folder;
    {
        const DesktopPlatform platform;
        folder = platform.storageFolder();
        writeSlowly("record.txt");
    }
    // The write could not start for 300 ms, so the bytes are here only if the platform's
    // destructor waited for the queue.
    EXPECT_EQ(fileContent(folder + "/record.txt"), storedBytes());
}

TEST(StorageFolder, AnEndingSignalEndsTheEventLoopAndTheWritesGivenBeforeFinish)
{
    // The child runs this test again from its start and writes the file that the parent reads, so
    // both must arrive at the same folder. A QTemporaryDir would give each its own.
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
            // Raised before the loop runs. The exec below must still return, since nothing else
            // here ends it.
            std::raise(signal);
            QCoreApplication::exec();
        }
        // std::exit destroys no local objects, so the platform has to end with the block above for
        // its queue to be written.
        std::exit(0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // Otherwise the file of the signal before would pass for this one's.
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
        // The first signal only ends this loop. The second must kill the process by the signal
        // itself, which KilledBySignal tells from a normal exit.
        QCoreApplication::exec();
        // As while the writes given before finish.
        std::raise(signal);
        std::exit(0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EXIT(endTwiceOn(signal), testing::KilledBySignal(signal), "") << signal;
}

TEST(StorageFolder, WhatTheRealPlatformCannotKeepAtItsEndIsToldInABoxThatWaitsForTheUser)
{
    const QTemporaryDir home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    QStringList told;
    QTimer user;
    // Plays the user. A modal box runs an event loop of its own, so this timer goes on firing
    // while the platform's destructor waits for the box, notes what it says and accepts it.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    user.start(10);
    QString path;
    {
        // Before the platform, so that the disk is still full while the platform's destructor
        // finishes the queue.
        const FullDisk disk(10);
        const DesktopPlatform platform;
        path = Store::pathOf("record.txt");
        changeThatFails();
    }
    EXPECT_EQ(told, QStringList("The record was not kept: The record was not kept. “" + path
                                + "” could not be written: File too large"));
}

TEST(StorageFolder, ASecondEndingSignalEndsTheProgramAtOnceWhileABoxTellsWhatWasNotKept)
{
    const QTemporaryDir home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endTwiceOn = [](int signal) {
        {
            const FullDisk disk(10);
            const DesktopPlatform platform;
            EndingSignals::endTheEventLoop();
            std::raise(signal);
            QCoreApplication::exec();
            // Given after the event loop has ended, so its failure is left to be told at the
            // platform's end.
            changeThatFails();
            // Comes while the box is up, since no event loop runs before it.
            QTimer::singleShot(0, [signal] { std::raise(signal); });
        }
        std::exit(0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EXIT(endTwiceOn(signal), testing::KilledBySignal(signal), "") << signal;
}

TEST(StorageFolder, AnEndingSignalWhileABoxTellsWhatWasNotKeptEndsTheBoxAndTheProgram)
{
    const QTemporaryDir home;
    const ScopedSetting dataHome("XDG_DATA_HOME", home.path());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endOnceWhileTheBoxIsUp = [] {
        {
            const FullDisk disk(10);
            const DesktopPlatform platform;
            EndingSignals::endTheEventLoop();
            // The window is closed: the event loop ends without a signal.
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            QCoreApplication::exec();
            changeThatFails();
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            // Fires only if the box outlasts the signal by seconds. The code 2 then fails the
            // test, which would otherwise hang.
            QTimer::singleShot(std::chrono::seconds(5), [] { std::_Exit(2); });
        }
        // Past the platform's end, with no check of what the libraries kept, which is no concern here.
        std::_Exit(0);
    };
    EXPECT_EXIT(endOnceWhileTheBoxIsUp(), testing::ExitedWithCode(0), "");
}

TEST(StorageFolder, AnotherInstanceStoppedInItsChangeNeitherHoldsUpNorUndoesThisOnes)
{
    const ScriptedPlatform platform;
    const QString path = platform.storage + "/record.txt";
    const auto text = [](const QByteArray& bytes) {
        return std::get<QString>(Amf3::decode(bytes).value_or(QString()));
    };
    ASSERT_TRUE(Store::write("record.txt", u"-"_s));

    // The other instance has read the store for a change of its own, and is stopped before it writes.
    std::promise<void> hasRead;
    // hasRead tells this thread that the other one has read the store; goesOn lets the other one
    // write.
    std::promise<void> goesOn;
    QStringList otherRead;
    // Inside the lambda, goesOn is the future and no longer the promise of that name.
    std::thread other([&, goesOn = goesOn.get_future()] {
        const auto result = Files::change(path, 1 << 20, [&](const Files::ReadResult& stored) {
            otherRead << text(stored.content);
            // The function is called again once the file turns out to have changed since it was
            // read. Only the first call may stop here, since a promise can be set only once.
            if (otherRead.size() == 1) {
                hasRead.set_value();
                goesOn.wait();
            }
            return Amf3::encode(otherRead.last() + u"theirs"_s);
        });
        EXPECT_TRUE(result.succeeded);
    });
    hasRead.get_future().wait();
    // The other instance still stands in its change, so this one finishes only if it does not wait
    // for it.
    EXPECT_TRUE(finishesSoon([] {
        Store::changeInTurn(
            "record.txt",
            [](Amf3::Value stored) -> std::optional<Amf3::Value> { return std::get<QString>(stored) + u"mine"_s; },
            "The record");
        EXPECT_EQ(std::get<QString>(Store::read("record.txt")), u"-mine"_s);
    }));
    goesOn.set_value();
    other.join();

    // Read only after the join, since the other thread appends to it. Its first result, “-theirs”,
    // was dropped; the second call got “-mine” and made “-minetheirs”, so neither change is lost.
    EXPECT_EQ(otherRead, QStringList({"-", "-mine"}));
    EXPECT_EQ(text(fileContent(path)), u"-minetheirs"_s);
    EXPECT_EQ(QDir(platform.storage).entryList(QDir::Files | QDir::Hidden), QStringList{"record.txt"});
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
        // In turn: a link to itself, two links that lead to each other, a link to nothing, and a
        // link to an empty ordinary file.
        for (const QString& target : {path, loop, elsewhere.filePath("missing"), elsewhere.filePath("ordinary")}) {
            SCOPED_TRACE((name + " to " + target).toStdString());
            const bool isOrdinary = target.endsWith("ordinary");
            if (isOrdinary)
                putFile(target, "");
            ASSERT_TRUE(QFile::link(target, path) && (target != loop || QFile::link(path, loop)));

            write();
            EXPECT_EQ(readsAsEmpty(), !isOrdinary);
            // The link itself must stay, and a missing target must not be created by writing
            // through it.
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
            EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      isOrdinary ? QStringList{"ordinary"} : QStringList());
            // Removes the links themselves and not what they lead to, so the target is listed too.
            for (const QString& made : {path, loop, target})
                QFile::remove(made);
        }
    }
}

} // namespace
