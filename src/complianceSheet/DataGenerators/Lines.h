#pragma once

#include "complianceSheet/Data/Block.h"

#include <QList>

// The lines that a page is written in. A line with an empty text is left out. Bulleted lines are written without their
// end punctuation, which the page gets when it is full.

namespace lorvane {

using Lines = QList<TextPara>;

TextPara tick(const QString& text);
TextPara cross(const QString& text);
TextPara exclamation(const QString& text);
TextPara plain(const QString& text);
TextPara italic(const QString& text);

/// The text, or the empty text.
QString onlyIf(bool condition, const QString& text);

void addLines(Block& block, const Lines& lines);
Block blockOf(const QString& heading, const Lines& lines);

} // namespace lorvane
