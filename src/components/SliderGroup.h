#pragma once

#include "ItemRenderer/SliderItemRenderers.h"
#include "components/Slider.h"

namespace lorvane {

/// A slider with its tick list to the right of it or under it, each entry level with its position. A tap beside the
/// thumb moves the slider one position towards the tap, and the renderer says whether a tap on a label goes to its
/// value; each of these targets is at least a finger across.
class SliderGroup final : public QWidget
{
    Q_OBJECT

public:
    /// `name` tells a screen reader what the slider sets.
    SliderGroup(const QString& name, const SliderItemRenderer& renderer, QWidget* parent = nullptr);

    Slider* slider() const { return _slider; }
    void setStops(SliderStops stops);

    /// The tick list as displayed.
    const QStringList& entries() const { return _entries; }
    QRectF entryRect(int index) const;
    /// The entries' heights, or their widths in a horizontal list, added up.
    int entriesLength() const;

    /// Thick enough for the slider and its list, and long enough that no two visible entries touch.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isVertical() const { return _renderer.orientation == Qt::Vertical; }
    /// Vertical lists count from the top, sliders from the bottom.
    int positionOf(int index) const { return isVertical() ? _slider->maximum() - index : index; }
    /// The labelled entry nearest to the point, where a finger on the point would touch it; -1 if none.
    int labelAt(QPointF point) const;
    void tap(QPointF point);

    SliderItemRenderer _renderer;
    /// The least size of a target for a finger, in pixels: about 7 mm at the screen's density.
    int _finger;
    /// The background before the slider, which makes it and the slider together at least a finger thick.
    int _lead;
    Slider* _slider;
    QStringList _entries;
    QSize _largestEntry;
    QPointF _pressedAt;
};

} // namespace lorvane
