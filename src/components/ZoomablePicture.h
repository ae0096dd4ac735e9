#pragma once

#include "platform/Picture.h"

#include <QWidget>

namespace lorvane {

/// A picture that starts fitted, can be zoomed without bounds, and is dragged about while it is larger than the
/// widget. It is drawn anew at each size, so a vector picture stays sharp.
class ZoomablePicture final : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomablePicture(Picture picture, QWidget* parent = nullptr);

    /// Lets a pinch or Ctrl+wheel anywhere in `area` zoom the picture.
    void takeZoomGesturesOf(QWidget* area);
    /// About the picture's centre, which stays where it is as far as the picture's edges allow.
    void zoomBy(double factor);
    /// Where the whole picture lies, which may be far beyond the widget.
    QRectF pictureRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void dragBy(QPointF distance);

    Picture _picture;
    double _zoom = 1;
    /// From the widget's centre to the picture's, in widths and heights of the picture.
    QPointF _offset;
    QPointF _lastDragPoint;
};

} // namespace lorvane
