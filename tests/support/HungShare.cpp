#include "support/HungShare.h"

#include <QTemporaryDir>

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace lorvane {

namespace {

constexpr const char* FileName = "/picture.jpg";

} // namespace

struct HungShare::State
{
    QByteArray content;
    qsizetype answered = 0;
    std::mutex mutex;
    std::condition_variable lettingGo;
    bool isLetGo = false;
    bool isRead = false;
    int held = 0;
    QTemporaryDir folder;
    fuse* share = nullptr;
    bool isMounted = false;
    std::thread serving;

    static State& current() { return *static_cast<State*>(fuse_get_context()->private_data); }

    static int getattr(const char* path, struct stat* status, fuse_file_info* /*file*/)
    {
        *status = {};
        if (std::strcmp(path, "/") == 0) {
            status->st_mode = S_IFDIR | 0755;
            return 0;
        }
        if (std::strcmp(path, FileName) != 0)
            return -ENOENT;
        status->st_mode = S_IFREG | 0444;
        status->st_size = current().content.size();
        return 0;
    }

    static int open(const char* path, fuse_file_info* file)
    {
        // Each read comes to the share, none from what the kernel kept.
        file->direct_io = 1;
        return std::strcmp(path, FileName) == 0 ? 0 : -ENOENT;
    }

    static int read(const char* /*path*/, char* bytes, size_t size, off_t at, fuse_file_info* /*file*/)
    {
        State& state = current();
        std::unique_lock lock(state.mutex);
        state.isRead = true;
        // A read that begins within the answered bytes gets those of them that it asks for at once.
        qsizetype end = std::min(state.content.size(), at + qsizetype(size));
        if (at >= state.answered) {
            ++state.held;
            state.lettingGo.wait(lock, [&] { return state.isLetGo; });
            --state.held;
        } else {
            end = std::min(end, state.answered);
        }
        const qsizetype length = std::max<qsizetype>(end - at, 0);
        std::memcpy(bytes, state.content.constData() + at, std::size_t(length));
        return int(length);
    }
};

HungShare::HungShare(const QByteArray& content, qsizetype answered) : _state(std::make_unique<State>())
{
    _state->content = content;
    _state->answered = answered;
    static const fuse_operations Operations{.getattr = State::getattr, .open = State::open, .read = State::read};
    std::array<char*, 1> arguments{const_cast<char*>("hung-share")};
    fuse_args parsed = FUSE_ARGS_INIT(int(arguments.size()), arguments.data());
    _state->share = fuse_new(&parsed, &Operations, sizeof(Operations), _state.get());
    fuse_opt_free_args(&parsed);
    _state->isMounted = _state->share && fuse_mount(_state->share, qPrintable(_state->folder.path())) == 0;
    if (_state->isMounted)
        _state->serving = std::thread([share = _state->share] { fuse_loop_mt(share, 0); });
}

HungShare::~HungShare()
{
    letGo();
    if (_state->isMounted) {
        fuse_exit(_state->share);
        fuse_unmount(_state->share);
        _state->serving.join();
    }
    if (_state->share)
        fuse_destroy(_state->share);
}

bool HungShare::isMounted() const
{
    return _state->isMounted;
}

QString HungShare::filePath() const
{
    return _state->folder.path() + FileName;
}

bool HungShare::isBeingRead() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->isRead;
}

void HungShare::letGo()
{
    const std::lock_guard lock(_state->mutex);
    _state->isLetGo = true;
    _state->lettingGo.notify_all();
}

int HungShare::heldReads() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->held;
}

} // namespace lorvane
