#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Files read and written whole.
namespace lorvane::Files {

struct WriteResult
{
    bool succeeded = false;
    QString reason; ///< Of a failure, in words for the user.
};

/// Whether the path names an ordinary file of at most `maximumSize` bytes. A pipe or a device might never answer, or
/// never end, and a huge file would take long to read.
bool isOrdinaryFile(const QString& path, qint64 maximumSize);

/// None unless the path names a readable, ordinary file of at most `maximumSize` bytes.
std::optional<QByteArray> read(const QString& path, qint64 maximumSize);

/// Creates or replaces the file in one step: after a failure or a crash the old file is still whole.
[[nodiscard]] WriteResult write(const QString& path, const QByteArray& content);

} // namespace lorvane::Files
