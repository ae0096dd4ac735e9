// Runs the application without a display and plays the steps on standard input, one a line.

#include "harness/Headless.h"
#include "harness/driver/Steps.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <iostream>
#include <string>
#include <utility>

using namespace lorvane;

namespace {

// Changes only the fields whose options were given, so the others keep the values the platform
// came with. The QApplication must already exist, because the arguments are read from it;
// process() itself ends the program on --help or an unknown option.
void readOptions(ScriptedPlatform& platform)
{
    const QCommandLineOption tables("tables", "The folder of the safe-height tables.", "DIR");
    const QCommandLineOption storage("storage", "The folder of the stores and preferences.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the steps on standard input, one a line, in the real application.");
    parser.addHelpOption();
    parser.addOptions({tables, storage});
    parser.process(QCoreApplication::arguments());

    if (parser.isSet(tables))
        platform.tables = QDir(parser.value(tables)).absolutePath();
    if (parser.isSet(storage)) {
        platform.storage = QDir(parser.value(storage)).absolutePath();
        QDir().mkpath(platform.storage);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its display plugin while it is being constructed.
    runHeadless();
    const QApplication application(argc, argv);
    ScriptedPlatform platform;
    platform.date = QDate::currentDate();
    readOptions(platform);

    Driver driver(platform);
    QTextStream out(stdout);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        const bool done = playStep(driver, QString::fromStdString(line), out);
        // The exchange leaves the list empty, so a message is printed once, after the step that
        // raised it, even when that step fails.
        for (const QString& message : std::exchange(platform.messages, {}))
            out << "Message: " << message << Qt::endl;
        if (!done) {
            std::cerr << "Line " << number << ": cannot do \"" << line << "\" on \"" << driver.title().toStdString()
                      << "\"\n";
            return 1;
        }
    }
    return 0;
}
