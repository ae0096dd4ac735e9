#pragma once

#include <QFont>
#include <QRect>

class QPainter;

namespace lorvane {

/// The look of the action bar: the sheet's blue, with the title in white between the two groups of pictures.
class ZelbarActionBarSkin
{
public:
    /// The title's size is decided here, once, from the screen's measured density.
    explicit ZelbarActionBarSkin(double screenDpi);

    int titleSize() const { return _titleFont.pixelSize(); }
    int height() const;
    /// A title too long for `titleGroup` is set a little smaller, and only then cut short.
    void paint(QPainter& painter, const QRect& bounds, const QRect& titleGroup, const QString& title) const;

private:
    QFont _titleFont;
};

} // namespace lorvane
