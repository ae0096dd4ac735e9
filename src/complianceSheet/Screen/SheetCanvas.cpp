/*
 * Holds positioned texts, pictures and boxes and paints those that touch the area to be redrawn. A
 * subclass fills the three lists through the add functions while compose() runs, and compose()
 * then builds the description for screen readers and asks for a repaint. Texts are broken into
 * lines once, when added, so painting only draws the finished layouts.
 */
#include "complianceSheet/Screen/SheetCanvas.h"

#include "complianceSheet/Screen/SheetMetrics.h"
#include "components/PictureCache.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

namespace lorvane {

namespace {

/// As a multiple of the font's size.
constexpr double LineSpacing = 1.35;

int lineHeightOf(const QFont& font)
{
    // A font of 16 pixels gives 21.6, so 22. The font must be sized in pixels, since pixelSize()
    // is -1 for one sized in points.
    return qRound(LineSpacing * font.pixelSize());
}

std::unique_ptr<QTextLayout> brokenIntoLines(const QString& text, const TextLook& look, int width)
{
    auto layout = std::make_unique<QTextLayout>(withUnbrokenUnits(text), fontOf(look.style));
    QTextOption option(look.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);

    const int lineHeight = lineHeightOf(layout->font());
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width comes first: it decides how much text the line takes, and with that its height
        // and where the next line begins.
        line.setLineWidth(width);
        line.setPosition(QPoint(0, line.lineNumber() * lineHeight + qRound((lineHeight - line.height()) / 2)));
    }
    layout->endLayout();
    return layout;
}

int heightOfLines(const QTextLayout& layout)
{
    // QTextLayout makes one line even for an empty string, hence the explicit 0.
    return layout.text().isEmpty() ? 0 : layout.lineCount() * lineHeightOf(layout.font());
}

} // namespace

struct SheetCanvas::Text
{
    QString words;
    // Held by pointer because a QTextLayout can be neither copied nor moved, while the vector
    // moves its elements as it grows.
    std::unique_ptr<QTextLayout> lines;
    QColor colour;
    QRect bounds;
    bool isShown = true;
    QString bullet;
    TextStyle bulletStyle{};

    void paint(QPainter& painter) const
    {
        painter.setPen(colour);
        lines->draw(&painter, bounds.topLeft());
        if (bullet.isEmpty())
            return;

        const QTextLine first = lines->lineAt(0);
        painter.setPen(colourOf(bulletStyle));
        painter.setFont(fontOf(bulletStyle));
        // drawText() takes the baseline, so the mark shares that of the first line even if its
        // font has another size.
        painter.drawText(bounds.topLeft() + QPointF(-SheetMetrics::BulletWidth, first.y() + first.ascent()), bullet);
    }
};

SheetCanvas::SheetCanvas(QWidget* parent) : QWidget(parent) {}

// Defined here, where Text is complete; the header only declares it, and the vector needs the full
// type to destroy its elements.
SheetCanvas::~SheetCanvas() = default;

std::vector<int> SheetCanvas::textTops() const
{
    std::vector<int> tops;
    tops.reserve(_texts.size());
    for (const Text& text : _texts)
        tops.push_back(text.bounds.top());
    return tops;
}

void SheetCanvas::compose(const std::function<void()>& addContents)
{
    _texts.clear();
    _pictures.clear();
    _boxes.clear();
    addContents();

    QStringList spoken;
    for (const Text& text : _texts) {
        const QString line = (text.bullet + ' ' + text.words).trimmed();
        // Hidden and blank texts are not read out, though they keep their places in textTops().
        if (text.isShown && !line.isEmpty())
            spoken << line;
    }
    setAccessibleDescription(spoken.join('\n'));
    update();
}

int SheetCanvas::addText(const QString& text, const TextLook& look, QPoint topLeft, int width, bool isShown)
{
    auto lines = brokenIntoLines(text, look, width);
    const int height = heightOfLines(*lines);
    _texts.push_back({text, std::move(lines), look.colour, QRect(topLeft, QSize(width, height)), isShown});
    return topLeft.y() + height;
}

int SheetCanvas::addBulletedText(const QString& bullet, TextStyle bulletStyle, const QString& text,
                                 const TextLook& look, QPoint topLeft, int width)
{
    using SheetMetrics::BulletWidth;
    // For a width of 300 the text gets 280 and starts 20 further right; paint() steps back by the
    // same 20 for the mark.
    const int end = addText(text, look, topLeft + QPoint(BulletWidth, 0), width - BulletWidth);
    // Relies on addText() appending exactly one entry, even for an empty text.
    _texts.back().bullet = bullet;
    _texts.back().bulletStyle = bulletStyle;
    return end;
}

void SheetCanvas::addPicture(const Picture& picture, const QRectF& frame)
{
    _pictures.emplace_back(picture, frame);
}

void SheetCanvas::addBox(const ContainerSkin& skin, const QRect& bounds)
{
    _boxes.emplace_back(skin, bounds);
}

int SheetCanvas::heightOf(const QString& text, const TextLook& look, int width)
{
    // Breaks the lines just as addText() does, so the measured height is the one the text will
    // take.
    return heightOfLines(*brokenIntoLines(text, look, width));
}

void SheetCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const auto& [skin, bounds] : _boxes) {
        if (bounds.intersects(event->rect()))
            skin.paint(painter, bounds);
    }
    for (const auto& [picture, frame] : _pictures) {
        if (frame.intersects(event->rect()))
            PictureCache::paint(painter, picture, frame);
    }

    // A bullet, or the tail of an italic letter, lies outside its text's bounds.
    const QRect band(0, event->rect().top(), width(), event->rect().height());
    // Only the vertical position counts: a repaint of x 0 to 15 still draws a bullet whose text
    // starts at 20.
    for (const Text& text : _texts) {
        if (text.isShown && text.bounds.intersects(band))
            text.paint(painter);
    }
}

} // namespace lorvane
