/*
 * Draws an optional picture through PictureCache, faded while disabled or pressed, with a ring
 * when focused. It starts out deaf to mouse and focus, and makeTappable() turns both on.
 */
#include "components/PictureView.h"

#include "components/PictureCache.h"
#include "skins/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace lorvane {

namespace {

constexpr double PressedOpacity = 0.7;

} // namespace

PictureView::PictureView(std::optional<Picture> picture, QWidget* parent)
    : Tappable(parent), _picture(std::move(picture))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hovering changes nothing in the painting, so entering and leaving need no repaint.
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureView::setPicture(std::optional<Picture> picture)
{
    _picture = std::move(picture);
    // The size hint follows the picture, so layouts must ask again; a new alignment needs only a
    // repaint.
    updateGeometry();
    update();
}

void PictureView::setAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    update();
}

void PictureView::makeTappable(const QString& label)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(label);
}

QSize PictureView::sizeHint() const
{
    // Without a picture it still asks for its margins.
    return (_picture ? _picture->size().toSize() : QSize(0, 0)).grownBy(contentsMargins());
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Disabled wins over pressed, so the two fadings never multiply.
    if (!isEnabled())
        painter.setOpacity(Theme::DisabledOpacity);
    else if (isDown())
        painter.setOpacity(PressedOpacity);
    if (_picture)
        PictureCache::paint(painter, *_picture, contentsRect(), _alignment);

    if (hasFocus()) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), Theme::Radius, Theme::Radius);
        painter.setRenderHint(QPainter::Antialiasing);
        Theme::paintFocusRing(painter, outline);
    }
}

} // namespace lorvane
