#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lorvane::Files {

ReadResult read(const QString& path, qint64 maximumSize)
{
    // Opened without waiting, and then what was opened is checked: whatever stood at the path a moment before may have
    // been swapped for a pipe since.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {.fault = errno == ENOENT ? ReadFault::Missing : ReadFault::Unreadable};
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);

    struct stat opened = {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return {.fault = ReadFault::Unreadable};
    if (opened.st_size > maximumSize)
        return {.fault = ReadFault::TooLarge};

    // One byte more than it holds, to see whether it changed while it was read. A read takes room for all it asks.
    QByteArray content = file.read(opened.st_size + 1);
    if (file.error() != QFile::NoError || content.size() != opened.st_size)
        return {.fault = ReadFault::Unreadable};
    return {.content = content};
}

WriteResult write(const QString& path, const QByteArray& content)
{
    // QSaveFile writes through a link to anything, and would put an ordinary file in the place of a device.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return {.reason = "It is not an ordinary file."};

    // Unbuffered, because commit() overlooks a failure of its own flush and would put a short file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {.reason = file.errorString()};

    // A write that fills the disk only comes up short; it is the next one that says why.
    for (QByteArrayView rest = content; !rest.isEmpty();) {
        const qint64 written = file.write(rest.data(), rest.size());
        if (written <= 0)
            return {.reason = file.errorString()};
        rest = rest.sliced(written);
    }

    if (!file.commit())
        return {.reason = file.errorString()};
    return {.succeeded = true};
}

/// QSaveFile writes a copy named after the file with six letters or digits added, beside the file that a link leads to.
void removeLeftoversOf(const QString& path)
{
    // No write of ours takes this long, so a copy of this age was left by one that was killed before it could rename
    // it.
    constexpr qint64 StaleSeconds = 60;
    const QFileInfo target(path);
    const QFileInfo file(target.exists() ? target.canonicalFilePath() : target.absoluteFilePath());
    const QRegularExpression copyName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + R"(\.[A-Za-z0-9]{6})"));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
    for (const QFileInfo& copy : file.dir().entryInfoList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden)) {
        if (!copy.isSymLink() && copyName.match(copy.fileName()).hasMatch() && copy.lastModified() < stale)
            QFile::remove(copy.filePath());
    }
}

} // namespace lorvane::Files
