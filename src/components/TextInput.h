#pragma once

#include "skins/TextStyle.h"

#include <QLineEdit>

namespace lorvane {

/// One line of text to edit. Its return key reads "done" and gives up the focus, which closes an on-screen keyboard.
class TextInput : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextInput(TextStyle style = TextStyle::bodyText, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lorvane
