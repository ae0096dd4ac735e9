#include "support/HostNames.h"

#include "support/Testing.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>

namespace lorvane {

namespace {

/// The queue of a listener with a backlog of none holds one connection; the others wait behind it.
constexpr int QueueFillers = 3;

struct Hold
{
    std::mutex mutex;
    std::condition_variable released;
    bool isHeld = false;
    int waiting = 0;
};

/// Never destroyed, as a lookup that nobody waits for may still be using it when the program ends.
Hold& hold()
{
    static auto* const shared = new Hold;
    return *shared;
}

/// Until the hold is let go, or for a minute at most, so that a lookup that nobody lets go still ends.
int heldLookup()
{
    Hold& shared = hold();
    std::unique_lock lock(shared.mutex);
    ++shared.waiting;
    shared.released.wait_for(lock, std::chrono::minutes(1), [&] { return !shared.isHeld; });
    --shared.waiting;
    return EAI_AGAIN;
}

} // namespace

SilentIpv6Port::SilentIpv6Port(quint16 port)
{
    const sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_addr = in6addr_loopback};
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    const int listener = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    _sockets.push_back(listener);
    EXPECT_EQ(bind(listener, name, sizeof address), 0) << "::1 port " << port << ": " << std::strerror(errno);
    EXPECT_EQ(listen(listener, 0), 0) << std::strerror(errno);
    for (int filler = 0; filler < QueueFillers; ++filler) {
        const int client = socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        _sockets.push_back(client);
        // Whether an attempt is taken or left waiting, it fills the queue; neither is an error here.
        static_cast<void>(connect(client, name, sizeof address));
    }
}

SilentIpv6Port::~SilentIpv6Port()
{
    for (const int socket : _sockets)
        close(socket);
}

HeldLookup::HeldLookup()
{
    const std::scoped_lock lock(hold().mutex);
    hold().isHeld = true;
}

HeldLookup::~HeldLookup()
{
    {
        const std::scoped_lock lock(hold().mutex);
        hold().isHeld = false;
    }
    hold().released.notify_all();
}

int HeldLookup::waiting()
{
    const std::scoped_lock lock(hold().mutex);
    return hold().waiting;
}

} // namespace lorvane

/// Stands in for the C library's lookup for the whole program, the network libraries' own threads included. The system
/// header names its parameters with reserved words.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found)
{
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto systemLookup = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && std::string_view(node).ends_with(lorvane::HeldDomain))
        return lorvane::heldLookup();
    if (!node || std::strcmp(node, lorvane::DualStackHost) != 0)
        return systemLookup(node, service, hints, found);

    addrinfo numeric = hints ? *hints : addrinfo{};
    // Without a routable IPv6 address the system would leave ::1 out for AI_ADDRCONFIG; this name always has it.
    numeric.ai_flags = (numeric.ai_flags & ~AI_ADDRCONFIG) | AI_NUMERICHOST;
    const int family = numeric.ai_family;
    *found = nullptr;
    addrinfo** tail = found;
    for (const auto& [addressFamily, address] : {std::pair{AF_INET6, "::1"}, {AF_INET, "127.0.0.1"}}) {
        if (family != AF_UNSPEC && family != addressFamily)
            continue;
        numeric.ai_family = addressFamily;
        if (const int error = systemLookup(address, service, &numeric, tail); error != 0) {
            freeaddrinfo(*found);
            *found = nullptr;
            return error;
        }
        while (*tail)
            tail = &(*tail)->ai_next;
    }
    return *found ? 0 : EAI_NONAME;
}
