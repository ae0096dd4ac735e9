#pragma once

#include "skins/ControlState.h"
#include "skins/TextStyle.h"

#include <QRect>

class QPainter;

/// The look of a check box: the box, the check mark over it and the label beside it.
namespace lorvane::DesignSheetCheckBoxSkin {

/// The size that keeps the label on one line.
QSize sizeFor(const QString& label, TextStyle style);
/// The height at which the label, wrapped, fits this width.
int heightFor(int width, const QString& label, TextStyle style);
void paint(QPainter& painter, const QRect& bounds, const QString& label, TextStyle style, ControlState state);

} // namespace lorvane::DesignSheetCheckBoxSkin
