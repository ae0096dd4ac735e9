#include "platform/Files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lorvane::Files {

std::optional<QByteArray> read(const QString& path, qint64 maximumSize)
{
    // A pipe or a device might never answer, or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maximumSize)
        return std::nullopt;

    QByteArray content = file.read(file.size());
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

WriteResult write(const QString& path, const QByteArray& content)
{
    // commit() overlooks a failure of its own flush, and would put a short file in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return {.succeeded = true};
    return {.reason = file.errorString()};
}

} // namespace lorvane::Files
