#pragma once

#include "components/Tappable.h"
#include "platform/Picture.h"

namespace lorvane {

/// A button with a square of colour before its caption, like an entry in the key of a map.
class SwatchButton final : public Tappable
{
    Q_OBJECT

public:
    enum class Size { Small, Large };

    SwatchButton(Picture swatch, const QString& caption, Size size, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture _swatch;
    Size _size;
};

} // namespace lorvane
