#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>

namespace lorvane::Files {

namespace {

/// A copy of "name" is ".name" followed by this and as many letters and digits.
constexpr std::string_view CopyMark = ".lorvane-unsaved-";
constexpr qsizetype CopyLetters = 8;
/// Of the file's own name, so that the copy's name stays within what a folder takes.
constexpr qsizetype LongestNamePart = 200;

bool isLetterOrDigit(char letter)
{
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

bool isCopyName(std::string_view name)
{
    const qsizetype ending = qsizetype(CopyMark.size()) + CopyLetters;
    if (qsizetype(name.size()) <= ending + 1 || name.front() != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - ending);
    return tail.starts_with(CopyMark) && std::ranges::all_of(tail.substr(CopyMark.size()), isLetterOrDigit);
}

QByteArray copyPathFor(const QByteArray& path)
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray copy = path.left(slash + 1) + '.' + path.mid(slash + 1).left(LongestNamePart) + CopyMark.data();
    for (qsizetype letter = 0; letter < CopyLetters; ++letter)
        copy += Letters[QRandomGenerator::global()->bounded(qsizetype(Letters.size()))];
    return copy;
}

/// Where a write of the path puts the file: the path itself, or the ordinary file that a link there leads to. None if
/// anything else stands there.
std::optional<QByteArray> placeOfWrite(const QString& path)
{
    const QByteArray named = QFile::encodeName(path);
    struct stat status = {};
    // What cannot even be looked at makes the write fail, and say why.
    if (::lstat(named.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return named;
    // A link to nothing would make a file in some other folder, and one round a loop has nowhere to go.
    if (!S_ISLNK(status.st_mode) || ::stat(named.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return QFile::encodeName(QFileInfo(path).canonicalFilePath());
}

WriteResult failure()
{
    return {.reason = qt_error_string(errno)};
}

WriteResult notOrdinary()
{
    return {.reason = "It is not an ordinary file, nor a link to one."};
}

/// All of it, however many pieces the kernel takes it in.
bool writeAll(int descriptor, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const ssize_t written = ::write(descriptor, content.data(), size_t(content.size()));
        if (written < 0 && errno != EINTR)
            return false;
        content = content.sliced(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// As read(), and `opened` describes what stands at the path: what was opened, of whatever kind, or what `stat` finds
/// there when it could not be opened. Zeroed if nothing is there, or if even `stat` fails.
ReadResult readDescribed(const QByteArray& path, qint64 maximumSize, struct stat& opened,
                         const std::function<bool()>& stopped = {})
{
    // A share answers a read of a few hundred KB at a time, each in as long as it takes.
    constexpr qsizetype PieceSize = 256 << 10;
    opened = {};
    // Opened without waiting, and then what was opened is checked: whatever stood at the path a moment before may have
    // been swapped for a pipe since.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT)
        return {.fault = ReadFault::Missing};
    if (descriptor < 0) {
        ::stat(path.constData(), &opened);
        return {.fault = ReadFault::Unreadable};
    }
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);

    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return {.fault = ReadFault::Unreadable};
    if (opened.st_size > maximumSize)
        return {.fault = ReadFault::TooLarge};

    // One byte more than it holds, to see whether it changed while it was read. A read takes room for all it asks.
    QByteArray content(qsizetype(opened.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < content.size()) {
        if (stopped && stopped())
            return {.fault = ReadFault::Unreadable};
        const qint64 piece = file.read(content.data() + filled, std::min(PieceSize, content.size() - filled));
        if (piece < 0)
            return {.fault = ReadFault::Unreadable};
        if (piece == 0)
            break;
        filled += piece;
    }
    if (filled != opened.st_size)
        return {.fault = ReadFault::Unreadable};
    content.truncate(filled);
    return {.content = content};
}

/// The content in a new copy beside the target, on the disk, with the target's permissions. None after a failure,
/// which leaves no copy.
std::optional<QByteArray> writtenCopy(const QByteArray& target, const QByteArray& content, WriteResult& failed)
{
    QByteArray copy;
    int descriptor = -1;
    while (descriptor < 0) {
        copy = copyPathFor(target);
        descriptor = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            failed = failure();
            return std::nullopt;
        }
    }

    // The file keeps the permissions that it had; a new one has those that the user's mask leaves.
    struct stat replaced = {};
    const bool keepsPermissions =
        ::stat(target.constData(), &replaced) != 0 || fchmod(descriptor, replaced.st_mode & 07777) == 0;
    const bool isWritten = keepsPermissions && writeAll(descriptor, content) && fdatasync(descriptor) == 0;
    if (!isWritten || ::close(descriptor) != 0) {
        failed = failure();
        if (!isWritten)
            ::close(descriptor);
        ::unlink(copy.constData());
        return std::nullopt;
    }
    return copy;
}

/// Whether both describe one file, unchanged: each write of ours makes a new one.
bool isSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino && one.st_size == other.st_size
           && one.st_mtim.tv_sec == other.st_mtim.tv_sec && one.st_mtim.tv_nsec == other.st_mtim.tv_nsec;
}

enum class Placing {
    Done,
    Overtaken, ///< The file is no longer the one read.
    Failed,
};

/// Puts the copy in the target's place if the target is still the file read, or still missing if it was. The copy
/// is gone afterwards.
Placing placeCopy(const QByteArray& copy, const QByteArray& target, const ReadResult& stored, const struct stat& read)
{
    const auto failed = [&] {
        const int fault = errno;
        ::unlink(copy.constData());
        errno = fault;
        return Placing::Failed;
    };
    if (stored.fault == ReadFault::Missing) {
        if (renameat2(AT_FDCWD, copy.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return Placing::Done;
        if (errno == EEXIST) {
            ::unlink(copy.constData());
            return Placing::Overtaken;
        }
        // Some file systems cannot refuse to replace: there a file made meanwhile gives way.
        return errno == EINVAL && ::rename(copy.constData(), target.constData()) == 0 ? Placing::Done : failed();
    }
    // Swapped, the file that it replaced stands at the copy's name and can be looked at: a check before the
    // replacement would leave a moment in which another change could land unseen.
    struct stat replaced = {};
    if (renameat2(AT_FDCWD, copy.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT) {
            ::unlink(copy.constData());
            return Placing::Overtaken;
        }
        if (errno != EINVAL)
            return failed();
        // Some file systems cannot swap: there the check comes first, and a change made between it and the rename, by
        // an instance stopped just there, gives way.
        if (::stat(target.constData(), &replaced) != 0 || !isSameFile(replaced, read)) {
            ::unlink(copy.constData());
            return Placing::Overtaken;
        }
        return ::rename(copy.constData(), target.constData()) == 0 ? Placing::Done : failed();
    }
    if (::lstat(copy.constData(), &replaced) == 0 && isSameFile(replaced, read)) {
        ::unlink(copy.constData());
        return Placing::Done;
    }
    // Another change came between: its file goes back over this one's. Until then the file held this change made on
    // what was read before, and a change made of that meanwhile gives way: that takes a stop of this instance right
    // here, between its two renames. Should it not go back, the change fails and leaves it at the copy's name.
    return ::rename(copy.constData(), target.constData()) == 0 ? Placing::Overtaken : Placing::Failed;
}

} // namespace

ReadResult read(const QString& path, qint64 maximumSize, const std::function<bool()>& stopped)
{
    struct stat opened = {};
    return readDescribed(QFile::encodeName(path), maximumSize, opened, stopped);
}

WriteResult write(const QString& path, const QByteArray& content)
{
    const std::optional<QByteArray> target = placeOfWrite(path);
    if (!target)
        return notOrdinary();
    WriteResult result;
    const std::optional<QByteArray> copy = writtenCopy(*target, content, result);
    if (copy && ::rename(copy->constData(), target->constData()) != 0) {
        result = failure();
        ::unlink(copy->constData());
        return result;
    }
    return {.succeeded = copy.has_value(), .reason = result.reason};
}

WriteResult change(const QString& path, qint64 maximumSize, const Change& change)
{
    const std::optional<QByteArray> target = placeOfWrite(path);
    if (!target)
        return notOrdinary();
    // Far more turns than instances that a user runs at once, each with a change to make.
    constexpr int MostAttempts = 16;
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        struct stat read = {};
        const ReadResult stored = readDescribed(*target, maximumSize, read);
        const std::optional<QByteArray> content = change(stored);
        if (!content)
            return {.succeeded = true};
        WriteResult result;
        const std::optional<QByteArray> copy = writtenCopy(*target, *content, result);
        if (!copy)
            return result;
        switch (placeCopy(*copy, *target, stored, read)) {
        case Placing::Done: return {.succeeded = true};
        case Placing::Failed: return failure();
        case Placing::Overtaken: break;
        }
    }
    return {.reason = "It was changed again and again while it was written."};
}

QString folderOfWrite(const QString& path)
{
    return QFileInfo(QFile::decodeName(placeOfWrite(path).value_or(QFile::encodeName(path)))).path();
}

QString notWritten(const QString& path, const QString& reason)
{
    return "“" + QDir::toNativeSeparators(path) + "” could not be written: " + reason;
}

void removeLeftoversIn(const QString& folder)
{
    // No write of ours takes this long, so a copy of this age was left by one that was killed before it could rename
    // it. A younger one may be another instance's, being written now.
    constexpr time_t StaleSeconds = 60;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return;
    const int directory = dirfd(entries);
    const time_t stale = std::time(nullptr) - StaleSeconds;
    while (const dirent* entry = ::readdir(entries)) {
        const bool mayBeFile = entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN;
        struct stat status = {};
        if (mayBeFile && isCopyName(entry->d_name)
            && fstatat(directory, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_mtime < stale)
            unlinkat(directory, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace lorvane::Files
