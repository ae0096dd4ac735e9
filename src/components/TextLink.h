#pragma once

#include "components/Tappable.h"
#include "skins/TextStyle.h"

namespace lorvane {

/// Centred, underlined, wrapping text that is tapped anywhere in its bounds.
class TextLink final : public Tappable
{
    Q_OBJECT

public:
    TextLink(const QString& text, TextStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle _style;
};

} // namespace lorvane
