#include "platform/Settings.h"

#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
              for (auto start = std::chrono::steady_clock::now();
                   !_isDone && std::chrono::steady_clock::now() < start + 5s; std::this_thread::sleep_for(10ms)) {
                  if (const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                      const std::string content = "[General]\ncompanyName=Piped\n";
                      EXPECT_EQ(write(pipe, content.data(), content.size()), qint64(content.size()));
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

TEST_F(Preferences, ThatAreNoOrdinaryFileOrAreHugeReadAsNoneAndAreLeftAlone)
{
    const QByteArray named = "[General]\ncompanyName=Named\n";
    // Each case makes what stands at the path, and gives what must live while it is tried.
    using Made = std::shared_ptr<void>;
    const std::vector<std::pair<const char*, std::function<Made()>>> cases{
        {"folder",
         [&]() -> Made {
             EXPECT_TRUE(QDir().mkpath(path));
             return nullptr;
         }},
        {"huge file",
         [&]() -> Made {
             putFile(path, named + QByteArray(1 << 20, '\n'));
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

TEST_F(Preferences, ALockThatCannotBeHadAtOnceLeavesThemAsTheyWere)
{
    const QString lock = path + ".lock";
    QFile heldElsewhere(lock);
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"folder", [&] { EXPECT_TRUE(QDir().mkpath(lock)); }},
        {"pipe", [&] { EXPECT_EQ(mkfifo(qPrintable(lock), 0600), 0); }},
        {"held by another instance",
         [&] { EXPECT_TRUE(heldElsewhere.open(QIODevice::ReadWrite) && flock(heldElsewhere.handle(), LOCK_EX) == 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const QString kept = QString("Kept before the ") + what;
        Settings::setCompanyName(kept);
        make();
        // A write that waits for good would leave QSettings locked, so the rest of the test would wait too.
        ASSERT_TRUE(finishesSoon([] { Settings::setCompanyName("Other"); }));
        EXPECT_EQ(Settings::companyName(), kept);
        EXPECT_TRUE(QFile::remove(lock) || QDir(lock).removeRecursively());
    }
}

} // namespace
