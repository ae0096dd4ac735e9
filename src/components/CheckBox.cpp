/*
 * Checkable button whose size hint, wrapped height and painting all come from one skin, fed the
 * same label and style so that they agree.
 */
#include "components/CheckBox.h"

#include "skins/DesignSheetCheckBoxSkin.h"

#include <QPainter>

namespace lorvane {

CheckBox::CheckBox(const QString& label, TextStyle style, QWidget* parent) : Tappable(parent), _style(style)
{
    setText(label);
    setCheckable(true);
    // The height depends on how the label wraps; without the flag below, layouts would not ask
    // heightForWidth().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CheckBox::sizeHint() const
{
    return DesignSheetCheckBoxSkin::sizeFor(text(), _style);
}

int CheckBox::heightForWidth(int width) const
{
    return DesignSheetCheckBoxSkin::heightFor(width, text(), _style);
}

void CheckBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DesignSheetCheckBoxSkin::paint(painter, rect(), text(), _style, state());
}

} // namespace lorvane
