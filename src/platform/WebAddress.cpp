/*
 * Judges web addresses and compares origins from their parsed parts alone.
 */
#include "platform/WebAddress.h"

namespace lorvane {

int portOf(const QUrl& address)
{
    // 80 stands in for every scheme but https, so an http address naming port 80 matches one
    // naming none.
    return address.port(address.scheme() == "https" ? 443 : 80);
}

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty()
           && (address.scheme() == "http" || address.scheme() == "https");
}

bool isSameOrigin(const QUrl& one, const QUrl& other)
{
    return isWebAddress(one) && isWebAddress(other) && one.scheme() == other.scheme() && one.host() == other.host()
           && portOf(one) == portOf(other);
}

} // namespace lorvane
