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

/// None unless the path names a readable, ordinary file of at most `maximumSize` bytes.
std::optional<QByteArray> read(const QString& path, qint64 maximumSize);

/// Creates or replaces the file in one step: after a failure or a crash the old file is still whole.
[[nodiscard]] WriteResult write(const QString& path, const QByteArray& content);

} // namespace lorvane::Files
