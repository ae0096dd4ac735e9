#pragma once

#include "components/Tappable.h"
#include "skins/TextStyle.h"

namespace lorvane {

/// A tap on the box or on its label toggles it. The label wraps where it must.
class CheckBox : public Tappable
{
    Q_OBJECT

public:
    explicit CheckBox(const QString& label, TextStyle style = TextStyle::bodyText, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle _style;
};

} // namespace lorvane
