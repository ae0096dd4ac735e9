#include "StandInPage.h"
#include "platform/web/WebView.h"
#include "platform/widgets/DesktopPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lorvane {
namespace {

QStringList variablesIn(const QByteArray& environment)
{
    QStringList variables = QString::fromLocal8Bit(environment).split(QChar(0), Qt::SkipEmptyParts);
    variables.sort();
    return variables;
}

/// The environment of a program that the desktop opens for Lorvane, as a stand-in for the desktop's opener writes it.
QStringList environmentOfOpenedProgram()
{
    const QString record = QStandardPaths::findExecutable("xdg-open") + ".environment";
    QFile::remove(record);
    // From an event, as a tap does.
    DesktopPlatform desktop;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] { desktop.openExternally(QUrl::fromLocalFile(QFileInfo(record).path() + "/sheet.pdf")); },
        Qt::QueuedConnection);
    EXPECT_TRUE(eventually([&] { return QFile::exists(record); }));
    return variablesIn(fileContent(record));
}

TEST(ProgramThatLorvaneOpens, SeesTheEnvironmentThatLorvaneWasGiven)
{
    const QTemporaryDir folder;
    const QString opener = folder.filePath("xdg-open");
    putFile(opener, "#!/bin/sh\n/usr/bin/env -0 > \"$0.part\" && mv \"$0.part\" \"$0.environment\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);

    // All that a harness program needs, so that it changes nothing of its own.
    QProcessEnvironment given;
    for (const auto& [name, value] : {std::pair{"PATH", folder.path() + ":/usr/bin:/bin"},
                                      {"HOME", folder.path()},
                                      {"PWD", folder.path()},
                                      {"XDG_RUNTIME_DIR", folder.path()},
                                      {"QT_QPA_PLATFORM", "offscreen"},
                                      {"QT_QPA_OFFSCREEN_NO_GLX", "1"},
                                      {"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking"}})
        given.insert(name, value);

    QProcess lorvane;
    lorvane.setProcessEnvironment(given);
    lorvane.setWorkingDirectory(folder.path());
    lorvane.setProcessChannelMode(QProcess::MergedChannels);
    // On a display of its own, since only a window system opens files and addresses.
    lorvane.start("xvfb-run", {"--auto-servernum", QCoreApplication::applicationFilePath(), "-platform", "xcb",
                               "--gtest_also_run_disabled_tests", "--gtest_filter=ProgramThatLorvaneOpens.DISABLED_*"});
    ASSERT_TRUE(lorvane.waitForFinished(std::chrono::milliseconds(std::chrono::minutes(2)).count()));
    EXPECT_EQ(lorvane.exitCode(), 0) << QString::fromLocal8Bit(lorvane.readAll());
}

/// Run by the test above, in a process of its own that has yet to make a web view. Disabled, so that it runs there
/// only, and its name says so where the test runner lists it as disabled.
TEST(ProgramThatLorvaneOpens, DISABLED_BeforeAndAfterTheEngineStartsInTheChildThatTheTestAboveRuns)
{
    QFile ownStart("/proc/self/environ");
    ASSERT_TRUE(ownStart.open(QIODevice::ReadOnly));
    const QStringList given = variablesIn(ownStart.readAll());

    EXPECT_EQ(environmentOfOpenedProgram(), given) << "before the engine starts";

    const StandInServer site(standInPage());
    WebView view(QUrl(site.origin() + "/"), pageCallMarker("Windows"));
    view.show();
    loadedPageIn(view);
    EXPECT_EQ(environmentOfOpenedProgram(), given) << "once it has started";
}

} // namespace
} // namespace lorvane
