#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

namespace lorvane {

/// While it lives, no file can grow beyond `room` bytes.
class FullDisk
{
public:
    explicit FullDisk(rlim_t room) : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*_handler)(int);
    rlimit _limit{};
};

} // namespace lorvane
