#include "platform/EndingSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace lorvane::EndingSignals {

namespace {

constexpr std::array Endings{SIGTERM, SIGHUP, SIGINT};

/// A handler may do next to nothing, so it only wakes the event loop through this pipe.
std::array<int, 2> wakeUp{-1, -1};

void noteSignal(int /*signal*/)
{
    const int saved = errno;
    const char byte = 0;
    (void)!::write(wakeUp[1], &byte, 1); // A full pipe already holds a wake-up.
    errno = saved;
}

} // namespace

void endTheEventLoop()
{
    // Without the pipe, the signals end the program at once, as they always did.
    if (::pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        // Before the event loop runs, as while the splash is first shown, an end would be lost. The wake-up then waits
        // in the pipe until it does.
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        std::array<char, 64> bytes{};
        while (::read(wakeUp[0], bytes.data(), bytes.size()) > 0) {
        }
        // A second one, while the writes finish, ends the program at once.
        for (const int ending : Endings) {
            struct sigaction now = {};
            if (sigaction(ending, nullptr, &now) == 0 && now.sa_handler == noteSignal)
                std::signal(ending, SIG_DFL);
        }
        // Every event loop ends: that of a box that tells, at the program's end, what could not be kept, too.
        QCoreApplication::exit();
    });

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int ending : Endings) {
        // One that the program was started with ignored stays so, as under nohup, or in the background of a script.
        struct sigaction given = {};
        if (sigaction(ending, nullptr, &given) == 0 && given.sa_handler != SIG_IGN)
            sigaction(ending, &action, nullptr);
    }
}

} // namespace lorvane::EndingSignals
