#include "platform/Settings.h"

#include "harness/ScriptedPlatform.h"
#include "platform/Store.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

using namespace lorvane;
using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

/// For a while, answers whoever opens the pipe to read it, so that a reader that waits on it gets a company name
/// instead of waiting for good.
class PipeFeeder
{
public:
    explicit PipeFeeder(const QString& path)
        : _feeding([path = path.toStdString(), this] {
              // A reader that only looks at what it opened closes the pipe again at once, maybe between this thread's
              // open and its write. The write then fails, and the SIGPIPE that it raises would end the whole test
              // program: it stays blocked in this thread and is taken back.
              sigset_t brokenPipe;
              sigemptyset(&brokenPipe);
              sigaddset(&brokenPipe, SIGPIPE);
              pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
              for (auto start = std::chrono::steady_clock::now();
                   !_isDone && std::chrono::steady_clock::now() < start + 5s; std::this_thread::sleep_for(10ms)) {
                  if (const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                      const std::string content = "[General]\ncompanyName=Piped\n";
                      const ssize_t written = write(pipe, content.data(), content.size());
                      if (written < 0 && errno == EPIPE) {
                          const timespec atOnce{};
                          sigtimedwait(&brokenPipe, nullptr, &atOnce);
                      } else {
                          EXPECT_EQ(written, qint64(content.size()));
                      }
                      close(pipe);
                  }
              }
          })
    {}

    ~PipeFeeder()
    {
        _isDone = true;
        _feeding.join();
    }

private:
    std::atomic<bool> _isDone = false;
    std::thread _feeding;
};

class Preferences : public testing::Test
{
protected:
    ScriptedPlatform platform;
    const QString path = platform.storage + "/preferences.ini";
};

TEST_F(Preferences, KeepTheCompanyNameToTheLengthOfAFieldInWholeCharacters)
{
    EXPECT_EQ(Settings::companyName(), "");
    Settings::setCompanyName("Ŵyn Scaffolding");
    EXPECT_EQ(Settings::companyName(), "Ŵyn Scaffolding");

    Settings::setCompanyName(QString(2000, 'a'));
    EXPECT_EQ(Settings::companyName(), QString(1000, 'a'));
    putFile(path, "[General]\ncompanyName=" + QByteArray(140'000, 'b') + '\n');
    EXPECT_EQ(Settings::companyName(), QString(1000, 'b'));

    // The 1,000th unit is the first half of the emoji, or the letter without its accent.
    const QString fits(999, 'a');
    for (const QString& tail : {u"😀"_s, u"e\u0301"_s}) {
        Settings::setCompanyName(fits + tail);
        EXPECT_EQ(Settings::companyName(), fits);
        putFile(path, "[General]\ncompanyName=" + (fits + tail).toUtf8() + '\n');
        EXPECT_EQ(Settings::companyName(), fits);
    }
}

TEST_F(Preferences, ThatAreNoOrdinaryFileReadAsNoneAndAreLeftAlone)
{
    // Each case makes what stands at the path, and gives what must live while it is tried.
    using Made = std::shared_ptr<void>;
    const std::vector<std::pair<const char*, std::function<Made()>>> cases{
        {"folder",
         [&]() -> Made {
             EXPECT_TRUE(QDir().mkpath(path));
             return nullptr;
         }},
        {"pipe",
         [&]() -> Made {
             EXPECT_EQ(mkfifo(qPrintable(path), 0600), 0);
             return std::make_shared<PipeFeeder>(path);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QDir(path).removeRecursively();
        QFile::remove(path);
        const auto made = make();
        EXPECT_EQ(Settings::companyName(), "");
        Settings::setCompanyName("Other");
        EXPECT_EQ(Settings::companyName(), "");
    }
}

TEST_F(Preferences, StayTheIniFileThatEarlierVersionsWroteAndRead)
{
    // Earlier versions wrote and read the file with QSettings.
    const auto earlierVersionReads = [&] {
        return QSettings(path, QSettings::IniFormat).value("companyName").toString();
    };
    const auto earlierVersionWrites = [&](const QString& name) {
        QSettings(path, QSettings::IniFormat).setValue("companyName", name);
    };
    for (const QString& name :
         {u"Ŵyn Scaffolding"_s, u"Smith, Jones & Co"_s, u" spaced out "_s, u"a;b=c"_s, u"q\"uote \\ back\\"_s,
          u"new\nline\ttab\r"_s, u"@home"_s, u"@@twice"_s, u"😀 café"_s, u"nul"_s + QChar(0) + u"1"_s,
          u"\x01"
          "2f"_s,
          u""_s, u"[Section]"_s}) {
        SCOPED_TRACE(name.toStdString());
        QFile::remove(path);
        earlierVersionWrites(name);
        EXPECT_EQ(Settings::companyName(), name);
        QFile::remove(path);
        Settings::setCompanyName(name);
        Store::waitForWrites();
        EXPECT_EQ(earlierVersionReads(), name);
    }

    // As an editor may leave it. From commas without quotes, QSettings reads a list and no name; from a text that is
    // no UTF-8, the letters before the first that is not.
    const QByteArray others = "[Window]\nsize=3\n";
    struct File
    {
        const char* what;
        QByteArray content;
        QString name;
        bool readsAsBefore = true;
    };
    for (const auto& [what, content, name, readsAsBefore] : {
             File{"with a byte-order mark", "\xEF\xBB\xBF[General]\r\ncompanyName=Marked\r\n", "Marked"},
             File{"without a section",
                  "\xEF\xBB\xBF"
                  "companyName = Plain  \nother=1\n",
                  "Plain"},
             File{"with comments", "; mine\n[General]\ncompanyName=Noted ; here\n", "Noted"},
             File{"in two lines", "[general]\ncompanyName=\"Two\nlines\"\n", "Two\nlines"},
             File{"carried over", "companyName=Carried \\\nover\n", "Carried over"},
             File{"twice", "companyName=First\ncompanyName=Second\n", "Second"},
             File{"in another section", "[Other]\ncompanyName=Other\n", ""},
             File{"in Latin-1", "companyName=Caf\xE9\n", u"Café"_s, false},
             File{"with commas", "companyName=Smith, Jones\n", "Smith, Jones", false},
         }) {
        SCOPED_TRACE(what);
        putFile(path, content + others);
        EXPECT_EQ(Settings::companyName(), name);
        if (readsAsBefore) {
            EXPECT_EQ(earlierVersionReads(), name);
        }

        Settings::setCompanyName("Renamed");
        EXPECT_EQ(Settings::companyName(), "Renamed");
        EXPECT_EQ(earlierVersionReads(), "Renamed");
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Window/size"), "3");
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).status(), QSettings::NoError);
        EXPECT_TRUE(fileContent(path).endsWith(others));
    }

    // No name that was ever shown is in a file too large to read.
    putFile(path, "[General]\ncompanyName=Huge\n" + QByteArray(1 << 20, '\n'));
    EXPECT_EQ(Settings::companyName(), "");
    Settings::setCompanyName("Replaced");
    EXPECT_EQ(Settings::companyName(), "Replaced");
}

TEST_F(Preferences, HandEditedFilesNameWhatEarlierVersionsReadInThem)
{
    // Each reading from a file of its own name: QSettings may keep what it read of a path that it read before.
    int readings = 0;
    const auto earlierVersionReads = [&](const QByteArray& content) {
        const QString copy = platform.scratchPath(QString("earlier%1.ini").arg(++readings));
        putFile(copy, content);
        return QSettings(copy, QSettings::IniFormat).value("companyName").toString();
    };
    for (const QByteArray& content : {
             "companyName=a\\&b\\B\\=c\\;d\n"_ba,
             R"(companyName=Trailing\)"_ba,
             "companyName=Blank\\ ;then a comment\n"_ba,
             "companyName=\\\"q\\'\\?\\\\\" \n"_ba,
             "companyName=a\\9\\u0041\\08\n"_ba,
             "company%4Eame=Escaped\n"_ba,
             "company%4eame=Lower\ncompanyNam%65=Later\n"_ba,
             "company%U004Eame=Long\n"_ba,
             "companyName=First\ncompany%55Name=Other\ncompany%4=Broken\n"_ba,
             "[%47eneral]\ncompanyName=Escaped section\n"_ba,
             "companyName=Real\n[a=b]\ncompanyName=Other\n"_ba,
             "[a=b]\ncompanyName=In a section\n"_ba,
         }) {
        SCOPED_TRACE(content.toStdString());
        putFile(path, content);
        EXPECT_EQ(Settings::companyName(), earlierVersionReads(content));

        Settings::setCompanyName("Renamed");
        Store::waitForWrites();
        EXPECT_EQ(earlierVersionReads(fileContent(path)), "Renamed");
    }
}

TEST_F(Preferences, NeedNoTemporaryFolderAndLeaveNothingElseInTheirOwn)
{
    const ScopedSetting noTemporaryFolder("TMPDIR", platform.scratchPath("not a folder"));
    putFile(platform.scratchPath("not a folder"), "");
    putFile(path, "[General]\ncompanyName=Kept\n");
    EXPECT_EQ(Settings::companyName(), "Kept");
    Settings::setCompanyName("Typed");
    EXPECT_EQ(Settings::companyName(), "Typed");
    EXPECT_EQ(QDir(platform.storage).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"preferences.ini"});
}

TEST_F(Preferences, AreWrittenAwayFromTheCallersThreadTheLatestNameLast)
{
    Settings::setCompanyName("Before");
    ASSERT_EQ(Settings::companyName(), "Before");
    std::promise<void> released;
    Store::writeInTurn([released = released.get_future().share()] { released.wait(); });

    // Nor does another instance that holds the lock which earlier versions took keep it from being written.
    QFile heldElsewhere(path + ".lock");
    ASSERT_TRUE(heldElsewhere.open(QIODevice::ReadWrite) && flock(heldElsewhere.handle(), LOCK_EX) == 0);
    ASSERT_TRUE(finishesSoon([] {
        for (const char* name : {"T", "Ty", "Typ", "Typed"})
            Settings::setCompanyName(name);
    }));
    EXPECT_EQ(fileContent(path), "[General]\ncompanyName=Before\n");
    released.set_value();
    EXPECT_EQ(Settings::companyName(), "Typed");
}

TEST_F(Preferences, ANameThatCannotBeKeptIsToldOnceUntilOneIsKept)
{
    const auto type = [&](const QString& name, bool fits) {
        std::optional<FullDisk> disk;
        if (!fits)
            disk.emplace(10);
        Settings::setCompanyName(name);
        Store::waitForWrites();
        QCoreApplication::processEvents();
    };
    for (const char* typed : {"A", "Ac", "Acme"})
        type(typed, false);
    const QString told = "The company name was not kept. “" + path + "” could not be written: File too large";
    EXPECT_EQ(platform.messages, QStringList{told});
    EXPECT_EQ(Settings::companyName(), "");

    type("Acme", true);
    type("Acme Ltd", false);
    EXPECT_EQ(platform.messages, QStringList({told, told}));
    EXPECT_EQ(Settings::companyName(), "Acme");
}

} // namespace
