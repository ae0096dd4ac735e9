/*
 * Records what is drawn on each page and plays it back into a QPdfWriter at the end. The drawing
 * methods queue marks that hold their values by copy; toBytes runs them page by page in queue
 * order, then lets the finisher exchange the placeholders for the bitmaps. The pages share one
 * finisher, so a bitmap drawn on several of them has a single placeholder.
 */
#include "platform/PdfWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace lorvane {

namespace {

// The painter works in dots, of which a point is a whole number, as a font's size must be.
constexpr int DotsPerPoint = 10;
constexpr int DotsPerInch = 72 * DotsPerPoint;
// 720 / 25.4 is about 28.35, so the 210 mm of a page's width are some 5953 dots.
constexpr double DotsPerMillimetre = DotsPerInch / 25.4;

constexpr double OutlineThickness = 0.2; // mm

QRectF inDots(const QRectF& millimetres)
{
    return {millimetres.topLeft() * DotsPerMillimetre, millimetres.size() * DotsPerMillimetre};
}

bool runsRightToLeft(QChar letter)
{
    return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
}

QFont fontFor(const QString& text, const PdfTextStyle& style)
{
    QFont font = fontOf(style.typeface, style.points * DotsPerPoint);
    // Shaping would put ligatures into the text, and a search for "fittings" would then find nothing. But without it
    // Arabic letters do not join, and the brackets of any right-to-left text face the wrong way.
    if (std::ranges::none_of(text, runsRightToLeft))
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

QStringList PdfPage::breakIntoLines(const QString& text, const PdfTextStyle& style, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // One character replaces one, so positions in the layout also hold in `text`.
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), fontFor(text, style));
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line ends, so it must be set before the length is read and
        // the next line created.
        line.setLineWidth(width * DotsPerMillimetre);
        lines << text.mid(line.textStart(), line.textLength()).remove('\n');
    }
    layout.endLayout();
    return lines;
}

void PdfPage::drawText(QPointF topLeft, double lineHeight, const QString& line, const PdfTextStyle& style)
{
    _marks.emplace_back([=](QPainter& painter) {
        const QFont font = fontFor(line, style);
        const QPointF middle = (topLeft + QPointF(0, lineHeight / 2)) * DotsPerMillimetre;
        painter.setFont(font);
        painter.setPen(style.colour);
        // The painter takes the baseline. With capitals 80 dots high, it lies 40 below the middle,
        // which centres them.
        painter.drawText(middle + QPointF(0, QFontMetricsF(font).capHeight() / 2), line);
    });
}

void PdfPage::drawPicture(const QRectF& target, const Picture& picture)
{
    // The page only stretches its image over the target, so exchanging the samples later changes
    // neither place nor size.
    _marks.emplace_back([target, standIn = _finisher.standInFor(picture)](QPainter& painter) {
        standIn.paint(painter, inDots(target));
    });
}

void PdfPage::drawDashedLine(QPointF from, QPointF to, QColor colour, double thickness, double dashLength)
{
    QPen pen(colour, thickness * DotsPerMillimetre, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dashes in pen widths: 2 mm dashes on a 0.5 mm line give 4. The thickness must not
    // be 0.
    pen.setDashPattern({dashLength / thickness, dashLength / thickness});
    _marks.emplace_back([=](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(from * DotsPerMillimetre, to * DotsPerMillimetre);
    });
}

void PdfPage::drawRectangleBeneath(const QRectF& rectangle, QColor fill, QColor outline)
{
    // Of two such rectangles, the one added later lies beneath the earlier.
    _marks.emplace_front([=](QPainter& painter) {
        painter.save();
        painter.setPen(QPen(outline, OutlineThickness * DotsPerMillimetre, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(fill);
        painter.drawRect(inDots(rectangle));
        painter.restore();
    });
}

QByteArray PdfWriter::toBytes(const QString& title) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setTitle(title);
    device.setCreator(QCoreApplication::applicationName());
    device.setResolution(DotsPerInch);
    // Without margins, the painter's origin is the corner of the sheet.
    device.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()});

    QPainter painter(&device);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const PdfPage& page : _pages) {
        // The device starts on its first page, so only the later ones ask for a new one.
        if (&page != &_pages.front())
            device.newPage();
        for (const auto& mark : page._marks)
            mark(painter);
    }
    // Ending the painter completes the document; before that, the buffer does not hold a whole
    // PDF.
    painter.end();
    return _finisher.finished(buffer.data());
}

} // namespace lorvane
