#pragma once

#include "platform/Fonts.h"
#include "platform/PdfFinisher.h"

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include <deque>
#include <functional>

namespace lorvane {

struct PdfTextStyle
{
    Typeface typeface;
    int points;
    QColor colour;
};

/// One A4 portrait page. Lengths are in millimetres, and positions count from the top left corner.
class PdfPage
{
public:
    static constexpr double Width = 210;
    static constexpr double Height = 297;

    explicit PdfPage(PdfFinisher& finisher) : _finisher(finisher) {}

    /// The lines that a text takes in a cell of this width: at least one. A word that is too long is cut.
    static QStringList breakIntoLines(const QString& text, const PdfTextStyle& style, double width);

    /// One line, starting at the left of `topLeft` and centred in `lineHeight`.
    void drawText(QPointF topLeft, double lineHeight, const QString& line, const PdfTextStyle& style);
    /// A drawing stays a vector drawing. A bitmap is embedded without loss, and once however often it is drawn.
    void drawPicture(const QRectF& target, const Picture& picture);
    /// Dashes and gaps are equally long.
    void drawDashedLine(QPointF from, QPointF to, QColor colour, double thickness, double dashLength);
    /// Goes beneath all that the page holds so far, so that a ground can be sized after its content.
    void drawRectangleBeneath(const QRectF& rectangle, QColor fill, QColor outline);

private:
    friend class PdfWriter;

    PdfFinisher& _finisher;
    std::deque<std::function<void(QPainter&)>> _marks;
};

/// A PDF document with embedded fonts. Any of its pages can be drawn on until the bytes are taken.
class PdfWriter
{
public:
    PdfWriter() = default;
    Q_DISABLE_COPY_MOVE(PdfWriter)

    PdfPage& addPage() { return _pages.emplace_back(_finisher); }
    PdfPage& page(int index) { return _pages.at(index); }
    int pageCount() const { return static_cast<int>(_pages.size()); }

    /// Viewers open it on its first page, showing one whole page at a time.
    QByteArray toBytes(const QString& title) const;

private:
    PdfFinisher _finisher;
    std::deque<PdfPage> _pages;
};

} // namespace lorvane
