#pragma once

#include "components/SliderStop.h"

#include <QAbstractSlider>
#include <QPointer>

namespace lorvane {

struct SliderSkin;

/// A slider over a list of stops; its value is a position in that list. The thumb follows a finger or the mouse that
/// grasps it, and the arrow, page, Home and End keys step it. A press beside the thumb is left to the widget around.
class Slider final : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Slider() override;

    /// Needs at least one stop. The position stays, unless the list now ends before it.
    void setStops(SliderStops stops);
    const SliderStops& stops() const { return _stops; }
    const SliderStop& currentStop() const { return _stops.at(static_cast<size_t>(value())); }

    /// Where the thumb's centre stands at this position.
    QPointF centreOf(int position) const;
    int positionNearest(QPointF point) const;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const SliderSkin& skin() const;
    QLineF track() const;
    void updateDataTip();

    SliderStops _stops{1};
    /// From the thumb's centre to where it was grasped.
    QPointF _grasp;
    /// Reaches beyond the slider, so it is a child of the window.
    QPointer<QWidget> _dataTip;
};

} // namespace lorvane
