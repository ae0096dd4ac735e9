#include "support/LoadWatch.h"

#include <QFile>

namespace lorvane {

namespace {

constexpr std::chrono::milliseconds Interval{10};

qint64 residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.sliced(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

LoadWatch::LoadWatch() : _firstResident(residentBytes()), _mostResident(_firstResident)
{
    _timer.callOnTimeout([this] { lookIn(); });
    _timer.start(Interval);
    _sinceLastLook.start();
}

std::chrono::milliseconds LoadWatch::longestStall() const
{
    return std::max(_longestStall, std::chrono::milliseconds(_sinceLastLook.elapsed()) - Interval);
}

void LoadWatch::lookIn()
{
    _longestStall = longestStall();
    _sinceLastLook.restart();
    _mostResident = std::max(_mostResident, residentBytes());
}

} // namespace lorvane
