/*
 * Builds wrapping plain-text labels, and puts a style's font and colours on any widget.
 */
#include "components/Label.h"

namespace lorvane {

Label::Label(const QString& text, TextStyle style, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    applyTextStyle(*this, style);
    setText(text);
}

void applyTextStyle(QWidget& widget, TextStyle style)
{
    QPalette palette = widget.palette();
    // Labels draw with WindowText, text entry widgets with Text, so both are set.
    palette.setColor(QPalette::WindowText, colourOf(style));
    palette.setColor(QPalette::Text, colourOf(style));
    widget.setPalette(palette);
    widget.setFont(fontOf(style));
}

} // namespace lorvane
