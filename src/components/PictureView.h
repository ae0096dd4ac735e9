#pragma once

#include "components/Tappable.h"
#include "platform/Picture.h"

#include <optional>

namespace lorvane {

/// Shows a picture, or nothing, as large as its shape allows inside the contents margins. It asks for the picture's
/// natural size but takes any. Taps pass through it until it is made tappable.
class PictureView : public Tappable
{
    Q_OBJECT

public:
    explicit PictureView(std::optional<Picture> picture = {}, QWidget* parent = nullptr);

    const std::optional<Picture>& picture() const { return _picture; }
    void setPicture(std::optional<Picture> picture);
    void setAlignment(Qt::Alignment alignment);
    /// Makes it a button that sends clicked(). `label` tells a screen reader what a tap does.
    void makeTappable(const QString& label);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Picture> _picture;
    Qt::Alignment _alignment = Qt::AlignCenter;
};

} // namespace lorvane
