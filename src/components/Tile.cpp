#include "components/Tile.h"

#include "components/ButtonLayoutEvent.h"
#include "components/PictureCache.h"
#include "skins/ContainerSkins.h"
#include "skins/TextStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lorvane {

namespace {

constexpr int TextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr int TitleGap = 4;
/// The width of tile that the text styles' sizes are meant for.
constexpr double NominalWidth = 320;

// Type shrinks to keep the texts to their share of the tile. Once it is as small as reads comfortably the picture
// gives way instead, and only when that is nearly gone does the type shrink further.
constexpr double ComfortableShare = 0.42;
constexpr int ComfortableSize = 14;
constexpr double GreatestShare = 0.72;
constexpr int SmallestSize = 6;

QSize sizeOf(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).boundingRect({0, 0, width, 0}, TextFlags, text).size();
}

/// The room that the texts of the wordiest item take. It is wider than `width` if a word is.
QSize textsSize(const OptionList& items, const TileFace& face, int width)
{
    QSize largest(0, 0);
    for (const OptionItem& item : items) {
        const QSize title = sizeOf(item.title, face.titleFont, width);
        const QSize description = sizeOf(withUnbrokenUnits(item.description), face.descriptionFont, width);
        largest = largest.expandedTo(
            {std::max(title.width(), description.width()), title.height() + TitleGap + description.height()});
    }
    return largest;
}

/// Shows the choice to someone who cannot tell the two fills apart in sunlight.
void paintTickBadge(QPainter& painter, QPointF centre)
{
    constexpr double radius = 15;
    painter.setPen(QPen(Theme::paper, 2));
    painter.setBrush(Theme::tint);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Theme::paper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{-6.5, 0.5}, {-2, 5}, {6.5, -5}}.translated(centre));
}

} // namespace

TileFace TileFace::fitting(const OptionList& items, QSize tile)
{
    const int padding = std::clamp(tile.width() / 22, 6, 20);
    const QRect inside = QRect({0, 0}, tile).adjusted(padding, padding, -padding, -padding);

    TileFace face{fontOf(TextStyle::tileTitle), fontOf(TextStyle::tileDescription)};
    const double titleScale = static_cast<double>(face.titleFont.pixelSize()) / face.descriptionFont.pixelSize();
    const double growth = std::sqrt(std::max(tile.width() / NominalWidth, 1.0));

    QSize texts;
    for (int size = qRound(face.descriptionFont.pixelSize() * growth); size >= SmallestSize; --size) {
        face.descriptionFont.setPixelSize(size);
        face.titleFont.setPixelSize(qRound(size * titleScale));
        texts = textsSize(items, face, inside.width());
        const double share = size > ComfortableSize ? ComfortableShare : GreatestShare;
        if (texts.width() <= inside.width() && texts.height() <= share * inside.height())
            break;
    }

    face.texts = inside.adjusted(0, inside.height() - texts.height(), 0, 0);
    face.picture = inside.adjusted(0, 0, 0, -texts.height() - padding / 2);
    return face;
}

Tile::Tile(QWidget* parent) : Tappable(parent)
{
    setCheckable(true);
    connect(this, &Tile::clicked, this, &Tile::announceTap);
}

void Tile::setItem(OptionItem item)
{
    _item = std::move(item);
    setText(_item.title);
    setAccessibleDescription(_item.description);
    setAnswer(_item.value);
    setChecked(_item.IsHighlight);
    update();
}

void Tile::setFace(const TileFace& face)
{
    _face = face;
    update();
}

void Tile::announceTap()
{
    _item.IsHighlight = isChecked();
    ButtonLayoutEvent(ButtonLayoutEvent::BUTTON_CLICK, _item, true).dispatchFrom(this);
}

void Tile::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    (isChecked() ? Styles::plainBlueWithBorder : Styles::white3d).paint(painter, rect(), state());
    if (_item.image)
        PictureCache::paint(painter, *_item.image, _face.picture);

    const int titleHeight = sizeOf(_item.title, _face.titleFont, _face.texts.width()).height();
    painter.setFont(_face.titleFont);
    painter.setPen(colourOf(TextStyle::tileTitle));
    painter.drawText(_face.texts, TextFlags | Qt::TextDontClip, _item.title);
    painter.setFont(_face.descriptionFont);
    painter.setPen(colourOf(TextStyle::tileDescription));
    painter.drawText(_face.texts.adjusted(0, titleHeight + TitleGap, 0, 0), TextFlags | Qt::TextDontClip,
                     withUnbrokenUnits(_item.description));

    if (isChecked())
        paintTickBadge(painter, rect().topRight() + QPointF(-26, 27));
}

} // namespace lorvane
