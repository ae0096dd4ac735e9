#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace lorvane {

/// Looks in on this thread's event loop every 10 ms for as long as it lives, and notes the longest time that the loop
/// was held up and the most memory that the process held.
class LoadWatch
{
public:
    LoadWatch();

    /// Up to now, so that a stall that has only just ended counts too.
    std::chrono::milliseconds longestStall() const;
    /// In bytes of resident memory, above what the process held at the start.
    qint64 growth() const { return _mostResident - _firstResident; }

private:
    void lookIn();

    QTimer _timer;
    QElapsedTimer _sinceLastLook;
    std::chrono::milliseconds _longestStall{};
    qint64 _firstResident;
    qint64 _mostResident;
};

} // namespace lorvane
