#include "platform/Settings.h"

#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace lorvane;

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

TEST_F(Preferences, KeepTheCompanyNameToTheLengthOfAField)
{
    EXPECT_EQ(Settings::companyName(), "");
    Settings::setCompanyName("Ŵyn Scaffolding");
    EXPECT_EQ(Settings::companyName(), "Ŵyn Scaffolding");

    Settings::setCompanyName(QString(2000, 'a'));
    EXPECT_EQ(Settings::companyName(), QString(1000, 'a'));
    putFile(path, "[General]\ncompanyName=" + QByteArray(140'000, 'b') + '\n');
    EXPECT_EQ(Settings::companyName(), QString(1000, 'b'));
}

TEST_F(Preferences, ThatAreNoOrdinaryFileOrAreHugeReadAsNoneAndAreLeftAlone)
{
    const QByteArray named = "[General]\ncompanyName=Named\n";
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"huge file", [&] { putFile(path, named + QByteArray(1 << 20, '\n')); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QDir(path).removeRecursively();
        QFile::remove(path);
        make();
        std::optional<PipeFeeder> feeder;
        if (std::string_view(what) == "pipe")
            feeder.emplace(path);
        EXPECT_EQ(Settings::companyName(), "");
        Settings::setCompanyName("Other");
        EXPECT_EQ(Settings::companyName(), "");
    }
}

} // namespace
