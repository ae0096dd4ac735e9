#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// Files read and written whole.
///
/// A link at a path is followed only to an ordinary file. One that leads to anything else, to nothing or round in a
/// loop is left as it is: it reads as missing or unreadable, and a write refuses it.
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

/// The content of an ordinary file of at most `maximumSize` bytes. Never waits on what stands at the path. It is read
/// in pieces, and `stopped` is asked before each: true gives the read up, and it is Unreadable.
ReadResult read(const QString& path, qint64 maximumSize, const std::function<bool()>& stopped = {});

/// Creates or replaces the file in one step: after a failure or a crash the old file is still whole. The content goes
/// first into a copy beside the file, under a name that no person would give a file. A device, a pipe or a folder at
/// the path is never replaced.
[[nodiscard]] WriteResult write(const QString& path, const QByteArray& content);

/// What a change gives for the file as it stands: its new content, or none to leave it as it is.
using Change = std::function<std::optional<QByteArray>(const ReadResult& stored)>;

/// As write(), with what the change gives for the file as read. Should the file be replaced between that read and the
/// change's own replacement, by another instance perhaps, what replaced it is put back and the change is made again on
/// it. So a change waits for none, and undoes another only if that one lands while this instance is stopped between the
/// two renames that put its copy in place. Fails if the file is replaced at every attempt.
[[nodiscard]] WriteResult change(const QString& path, qint64 maximumSize, const Change& change);

/// The folder where a write of the path leaves its copy: the path's own, or that of the file a link there leads to.
QString folderOfWrite(const QString& path);

/// That the file could not be written, and why, in words for the user.
QString notWritten(const QString& path, const QString& reason);

/// Removes from the folder itself the copies that writes left when they were killed before they could put them in
/// place. It touches nothing else: no file of another name, no link, nothing in another folder.
void removeLeftoversIn(const QString& folder);

} // namespace lorvane::Files
