#pragma once

#include "Images/kit/Scene.h"

#include <QLineF>
#include <QRectF>

class QPainter;

// The lettering and signs over a drawing, in picture units.

namespace lorvane::kit {

/// The room that a note takes round the middle of its line.
QRectF roomOf(const Note& note);
/// `line` is where the note's line falls on the page.
void paintNote(QPainter& painter, const Note& note, const QLineF& line);
/// The stamp is sized for a picture of this natural size.
void paintStamp(QPainter& painter, QSizeF frame, QPointF bottomLeft);

} // namespace lorvane::kit
