#pragma once

#include <QtGlobal>

#include <vector>

/// Host names that a test program which uses anything declared here looks up in its own way, in every thread and
/// library of the program. Every other name is looked up as usual.
namespace lorvane {

/// Resolves to ::1 and then to 127.0.0.1, in that order, as the name of a host that both address families reach.
inline constexpr auto DualStackHost = "dual-stack.test";

/// Takes ::1 at a port and never answers there: its queue of connections is full and nothing takes from it, so the
/// kernel drops every new attempt, as a route that loses IPv6 packets does.
class SilentIpv6Port
{
public:
    explicit SilentIpv6Port(quint16 port);
    ~SilentIpv6Port();
    Q_DISABLE_COPY_MOVE(SilentIpv6Port)

private:
    std::vector<int> _sockets;
};

/// Names under it, such as "one.held-lookup.test", are looked up as on a name server that never answers: each lookup
/// waits for as long as a `HeldLookup` lives.
inline constexpr auto HeldDomain = ".held-lookup.test";

class HeldLookup
{
public:
    HeldLookup();
    /// Lets every lookup that waits fail, and returns without waiting for them.
    ~HeldLookup();
    Q_DISABLE_COPY_MOVE(HeldLookup)

    /// How many lookups are waiting now.
    static int waiting();
};

} // namespace lorvane
