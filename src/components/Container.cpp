/*
 * Paints the skin over the whole widget, telling it when disabled.
 */
#include "components/Container.h"

#include <QPainter>

namespace lorvane {

void Container::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    _skin.paint(painter, rect(), {.disabled = !isEnabled()});
}

} // namespace lorvane
