/*
 * Starts the real program as a process of its own, sends it signals and checks that it ends with
 * exit code 0. Each Program has its own storage folder, whose filling also tells when the signals
 * may be sent; how the process takes a signal is read from /proc.
 */
#include "support/Testing.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace lorvane;

namespace {

enum class Disposition { Caught, Ignored };

/// The real program, with empty storage, once it has taken the ending signals.
class Program
{
public:
    explicit Program(int ignoredSignal = 0)
    {
        // The rest of the environment is kept, as the program may need it to start.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", _home.path());
        _process.setProcessEnvironment(environment);
        // Runs in the child before the program is loaded. An ignored signal stays ignored across
        // that step, whereas a handler set here would be lost.
        _process.setChildProcessModifier([ignoredSignal] {
            if (ignoredSignal != 0)
                std::signal(ignoredSignal, SIG_IGN);
        });
        _process.start(LORVANE_PROGRAM, {});
        // It makes its storage folder as it builds the window, when the signals are already its own.
        _isRunning =
            _process.waitForStarted() && eventually([&] { return QFileInfo(_home.filePath("Lorvane")).isDir(); });
    }

    bool isRunning() const { return _isRunning; }
    /// As the kernel says it takes the signal.
    bool has(Disposition disposition, int signal) const
    {
        QFile status(QString("/proc/%1/status").arg(_process.processId()));
        const QByteArray field = disposition == Disposition::Caught ? "SigCgt:" : "SigIgn:";
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            // The field is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so
            // its bit is 0x4000, and shifting by 14 brings it to the lowest place.
            if (line.startsWith(field))
                return (line.sliced(field.size()).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
        }
        return false;
    }
    bool send(int signal) { return kill(pid_t(_process.processId()), signal) == 0; }
    /// After a time that even a busy machine never needs.
    bool hasEndedNormally()
    {
        // The exit status and code mean something only once the process has finished, so the wait
        // comes first.
        return _process.waitForFinished(60'000) && _process.exitStatus() == QProcess::NormalExit
               && _process.exitCode() == 0;
    }

private:
    // Declared before the process, so that the folder is removed only after the process has been
    // ended.
    QTemporaryDir _home;
    QProcess _process;
    bool _isRunning = false;
};

TEST(Program, EndsOnEachEndingSignalAsWhenItsWindowIsClosed)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Program program;
        ASSERT_TRUE(program.isRunning());
        ASSERT_TRUE(program.send(signal));
        EXPECT_TRUE(program.hasEndedNormally()) << signal;
    }
}

TEST(Program, KeepsASignalIgnoredThatItWasStartedWithIgnored)
{
    Program program(SIGHUP);
    ASSERT_TRUE(program.isRunning());
    EXPECT_TRUE(program.has(Disposition::Ignored, SIGHUP));
    EXPECT_FALSE(program.has(Disposition::Caught, SIGHUP));
    EXPECT_TRUE(program.has(Disposition::Caught, SIGTERM) && program.has(Disposition::Caught, SIGINT));
    ASSERT_TRUE(program.send(SIGTERM));
    EXPECT_TRUE(program.hasEndedNormally());
}

} // namespace
