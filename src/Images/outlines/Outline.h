#pragma once

#include "platform/Picture.h"

#include <QPainter>

namespace lorvane {

/// An empty frame that holds the place of a picture that is not drawn yet.
inline Picture outline(const QString& name, QSizeF size = {400, 400})
{
    return {"outlines/" + name, size, [=](QPainter& painter) {
                painter.setPen(QPen(Qt::gray, 2));
                painter.drawRect(QRectF({}, size));
                painter.drawText(QRectF({}, size), Qt::AlignCenter, name);
            }};
}

} // namespace lorvane
