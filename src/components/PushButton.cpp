/*
 * Gives a button a caption and leaves its size and painting to a skin.
 */
#include "components/PushButton.h"

#include <QPainter>

namespace lorvane {

PushButton::PushButton(const QString& caption, const PushButtonSkin& skin, QWidget* parent)
    : Tappable(parent), _skin(skin)
{
    setText(caption);
    setMinimumSize(skin.minimumSize);
    // Layouts cannot stretch it beyond the size hint or the minimum.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PushButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    _skin.paint(painter, contentsRect(), text(), state());
}

} // namespace lorvane
