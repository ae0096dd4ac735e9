#pragma once

#include "skins/TextStyle.h"

#include <QLabel>

namespace lorvane {

/// Wrapping text in a named style. It is plain text: whatever a user typed is never read as markup.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString& text, TextStyle style = TextStyle::bodyText, QWidget* parent = nullptr);
};

/// Gives a widget of Qt's own the font and text colour of a style.
void applyTextStyle(QWidget& widget, TextStyle style);

} // namespace lorvane
