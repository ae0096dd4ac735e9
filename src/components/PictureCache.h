#pragma once

#include "platform/Picture.h"

/// Renders a picture once for each size in device pixels, so that scrolling and repainting only copy.
namespace lorvane::PictureCache {

/// Paints the picture as large as its shape allows inside `frame`.
void paint(QPainter& painter, const Picture& picture, const QRectF& frame, Qt::Alignment alignment = Qt::AlignCenter);
void clear();

} // namespace lorvane::PictureCache
