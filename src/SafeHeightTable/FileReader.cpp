#include "SafeHeightTable/FileReader.h"

#include "platform/Files.h"

namespace lorvane::FileReader {

QByteArray Read(const QString& path)
{
    constexpr qint64 LargestFile = 16 << 20; // A full page is about 20 KB.
    return Files::read(path, LargestFile).content;
}

Lines readFile(const QString& path)
{
    return {Read(path)};
}

} // namespace lorvane::FileReader
