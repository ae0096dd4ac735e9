#include "platform/Files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lorvane::Files {

bool isOrdinaryFile(const QString& path, qint64 maximumSize)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() <= maximumSize;
}

std::optional<QByteArray> read(const QString& path, qint64 maximumSize)
{
    QFile file(path);
    if (!isOrdinaryFile(path, maximumSize) || !file.open(QIODevice::ReadOnly) || file.size() > maximumSize)
        return std::nullopt;

    QByteArray content = file.read(file.size());
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

WriteResult write(const QString& path, const QByteArray& content)
{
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

} // namespace lorvane::Files
