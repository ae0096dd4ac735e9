// lorvane-sample-tables DIR: writes the sample safe-height tables into a folder.

#include "SafeHeightTable/TableFiles.h"
#include "SampleIndex.h"

#include <QDir>
#include <QFile>

#include <iostream>

using namespace lorvane;
using TableFiles::code;

namespace {

// The raw string keeps its line breaks as they stand here, and the text starts right after the
// bracket so that the file has no blank first line.
constexpr auto Warning = R"(SAMPLE DATA, NOT FOR CONSTRUCTION

The safe heights in this folder are invented. They come from a simple model of one
standard, so that Lorvane can be tried and tested. They are not the tables of the
Velk:13 guidance, and no scaffold may be built to them.

While this file is here, every sheet of a tied scaffold carries a warning. Do not
delete it: replace the whole folder with a licensed set of tables.
)";

// Puts a comma after the last number too, so {1, 2} becomes "1,2,". Callers can append one more
// field or end the line there.
QByteArray csv(std::initializer_list<int> numbers)
{
    QByteArray text;
    for (const int number : numbers)
        text += QByteArray::number(number) + ',';
    return text;
}

// The name is written without quotes, so it must not contain a comma. The five codes end in a
// comma, which leaves an empty last field.
QByteArray indexLine(const SamplePage& page)
{
    return page.name.toUtf8() + ','
           + csv({code(page.cladding), code(page.facade), code(transomOf(page.frame)), code(page.lift), code(page.tie)})
           + '\n';
}

// Heights are written multiplied by their divisor: 20 m with a divisor of 2 would stand as 40.
// Where the top lift must be tied, the untied height is 0 and its field, the eighth, stays empty
// instead of showing a zero.
QByteArray pageLine(const SamplePage& page, const SampleRow& row)
{
    const SampleHeights heights = sampleHeights(page, row);
    const TableFiles::Divisors divisors = TableFiles::divisors(row.bayLength, row.pattern);
    return csv({row.loadClass, TableFiles::MainBoards, row.insideBoards, TableFiles::bayCode(row.bayLength),
                code(row.pattern), row.windFactor, heights.tied * divisors.tied})
           + (heights.untied > 0 ? QByteArray::number(heights.untied * divisors.untied) : "") + '\n';
}

// Every page gets the same rows in the same order, with the wind factor changing fastest and the
// load class slowest.
QByteArray pageText(const SamplePage& page)
{
    QByteArray text;
    for (const int loadClass : {1, 2, 3, 4}) {
        for (const int insideBoards : {0, 1, 2}) {
            for (const double bay : TableFiles::BayLengths) {
                for (const TiePattern pattern : TableFiles::TiePatterns) {
                    for (const int windFactor : TableFiles::WindFactorColumns)
                        text += pageLine(page, {loadClass, insideBoards, bay, pattern, windFactor});
                }
            }
        }
    }
    return text;
}

// Creates the folder if need be and replaces a file that is already there. The flush belongs to
// the test: write() may only fill a buffer, and a full disk would otherwise show up after success
// had been reported.
bool write(const QDir& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder.filePath(name));
    if (QDir().mkpath(folder.path()) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.flush())
        return true;
    std::cerr << "Cannot write " << qPrintable(file.fileName()) << ": " << qPrintable(file.errorString()) << '\n';
    return false;
}

bool writeTables(const QDir& root)
{
    // The warning goes first, so that not even half a set is ever without it.
    if (!write(root, TableFiles::SampleMarkerFile, Warning))
        return false;

    for (const auto& [kind, pages] : samplePages()) {
        const QDir folder(root.filePath(folderOf(kind)));
        QByteArray index;
        for (const SamplePage& page : pages) {
            index += indexLine(page);
            if (!write(folder, page.name + ".csv", pageText(page)))
                return false;
        }
        // Comes after the folder's pages, so that a new index names only files that have been
        // written.
        if (!write(folder, TableFiles::IndexFile, index))
            return false;
    }
    return true;
}

} // namespace

// Exits with 2 for wrong usage and 1 if a file could not be written. There is no application
// object to supply the arguments, so the folder's name is decoded here from the local encoding.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: lorvane-sample-tables DIR\n";
        return 2;
    }
    return writeTables(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
