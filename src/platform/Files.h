#pragma once

#include <QByteArray>
#include <QString>

/// Files read and written whole.
namespace lorvane::Files {

enum class ReadFault {
    None,
    Missing,
    Unreadable, ///< Also anything but an ordinary file: a pipe or a device might never answer, or never end.
    TooLarge,   ///< And would take long to read.
};

struct ReadResult
{
    QByteArray content; ///< Empty unless there is no fault.
    ReadFault fault = ReadFault::None;
};

struct WriteResult
{
    bool succeeded = false;
    QString reason; ///< Of a failure, in words for the user.
};

/// The content of an ordinary file of at most `maximumSize` bytes. Never waits on what stands at the path.
ReadResult read(const QString& path, qint64 maximumSize);

/// Creates or replaces the file in one step: after a failure or a crash the old file is still whole. A link is written
/// through, but only to an ordinary file: a device, a pipe or a folder at the path is never replaced.
[[nodiscard]] WriteResult write(const QString& path, const QByteArray& content);

/// Removes the copies that writes of this file left when they were killed before they could put it in place. Only for
/// files in a folder of our own: beside a file that the user named, a name of that form may be the user's.
void removeLeftoversOf(const QString& path);

} // namespace lorvane::Files
