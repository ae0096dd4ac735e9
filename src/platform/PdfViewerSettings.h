#pragma once

#include <QByteArray>

namespace lorvane {

/// The PDF document, marked to open on its first page and to show one whole page at a time, which QPdfWriter has no way
/// to say.
QByteArray withViewerSettings(const QByteArray& bytes);

} // namespace lorvane
