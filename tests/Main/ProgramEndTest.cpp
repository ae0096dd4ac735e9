#include "support/Testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace lorvane;

namespace {

TEST(Program, EndsOnEachEndingSignalAsWhenItsWindowIsClosed)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(LORVANE_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted());

        // It makes its storage folder as it builds the window, when the signals are already its own.
        ASSERT_TRUE(eventually([&] { return QFileInfo(home.filePath("Lorvane")).isDir(); }));
        ASSERT_EQ(kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(60'000)) << signal;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.exitCode(), 0) << signal;
    }
}

} // namespace
