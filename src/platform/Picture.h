#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace lorvane {

/// A cheap value that paints itself into a rectangle: a bitmap that the user picked, or one of our vector drawings.
class Picture
{
public:
    /// Paints within (0, 0) to the natural size. It runs at every paint, so making a picture costs next to nothing.
    using Drawing = std::function<void(QPainter&)>;

    explicit Picture(QImage bitmap);
    /// Two drawings that differ must differ in `name`: rendered copies are cached under it.
    Picture(QString name, QSizeF naturalSize, Drawing drawing);

    /// Empty for a bitmap.
    const QString& name() const;
    QSizeF size() const;
    /// Null for a drawing.
    const QImage& bitmap() const;

    /// The largest rectangle of this picture's shape inside `frame`.
    QRectF fittedInto(const QRectF& frame, Qt::Alignment alignment = Qt::AlignCenter) const;
    /// Fills `target`, stretching the picture if the shapes differ.
    void paint(QPainter& painter, const QRectF& target) const;
    /// The picture filling an image of this size, on a transparent ground.
    QImage toImage(QSize pixels) const;

private:
    struct Data;
    std::shared_ptr<const Data> _data;
};

} // namespace lorvane
