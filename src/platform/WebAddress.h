#pragma once

#include <QUrl>

namespace lorvane {

/// Whether it is a valid http or https address with a host.
bool isWebAddress(const QUrl& address);
/// The port that the address names, or its scheme's own.
int portOf(const QUrl& address);
/// Whether both are web addresses with the same scheme, host and port.
bool isSameOrigin(const QUrl& one, const QUrl& other);

} // namespace lorvane
