#include "support/PdfFile.h"

#include "support/Testing.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>

namespace lorvane {

namespace {

constexpr double MillimetresPerPoint = 25.4 / 72;
constexpr double PixelsPerMillimetre = 5;

/// Poppler's scaling of a picture can be off by one level.
bool isAlike(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
           && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

PdfFile::PdfFile(const QByteArray& bytes)
{
    putFile(scratchPath("sheet.pdf"), bytes);
    run("qpdf --check FILE");

    for (QXmlStreamReader xml(run("pdftotext -bbox FILE -")); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page")
            ++_pageCount;
        if (xml.name() == u"word") {
            const auto at = [&](const char* name) {
                return xml.attributes().value(name).toDouble() * MillimetresPerPoint;
            };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            _words.push_back({xml.readElementText(), _pageCount, box});
        }
    }
}

PdfFile::Word PdfFile::word(const QString& text) const
{
    EXPECT_EQ(std::ranges::count(_words, text, &Word::text), 1) << text;
    const auto found = std::ranges::find(_words, text, &Word::text);
    return found == _words.end() ? Word{} : *found;
}

QByteArray PdfFile::run(const QString& command) const
{
    QStringList arguments = command.split(' ');
    arguments.replaceInStrings("FILE", scratchPath("sheet.pdf")).replaceInStrings("FOLDER", _folder.path());
    const QString program = arguments.takeFirst();

    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << command << ": " << QString(process.readAllStandardError());
    return process.readAllStandardOutput();
}

QRectF PdfFile::areaOf(QRgb colour, int page) const
{
    const QImage image =
        QImage::fromData(run(QString("pdftoppm -r %1 -f %2 -l %2 FILE").arg(PixelsPerMillimetre * 25.4).arg(page)));
    QRect area;
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const auto has = [&](int dx, int dy) { return isAlike(image.pixel(x - dx, y - dy), colour); };
            if (has(0, 0) && has(0, 1) && has(1, 0) && has(1, 1))
                area |= QRect(x - 1, y - 1, 2, 2);
        }
    }
    return {QPointF(area.topLeft()) / PixelsPerMillimetre, QSizeF(area.size()) / PixelsPerMillimetre};
}

} // namespace lorvane
