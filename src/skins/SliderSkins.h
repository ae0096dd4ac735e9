#pragma once

#include "skins/ControlState.h"
#include "skins/Theme.h"

#include <QLineF>
#include <QRect>

namespace lorvane {

/// The look of a slider: a track, a thumb on it, and a data tip during a drag.
struct SliderSkin
{
    /// The side of the square that grasps the thumb, and so the slider's thickness.
    static constexpr int ThumbSize = Theme::FingerSize;

    /// `track` runs from the thumb's centre at the lowest position to that at the highest.
    void paint(QPainter& painter, const QLineF& track, QPointF thumb, ControlState state) const;

    /// In the slider's coordinates, for a thumb centred here.
    QRect dataTipRect(const QString& text, QPointF thumb) const;
    static void paintDataTip(QPainter& painter, const QRect& bounds, const QString& text);

    Qt::Orientation orientation;
    /// The track and the thumb dim by themselves, on top of the slider as a whole.
    double disabledTrackOpacity = Theme::DisabledOpacity;
    double disabledThumbOpacity = Theme::DisabledOpacity;
};

inline constexpr SliderSkin VSliderSkin{.orientation = Qt::Vertical};
inline constexpr SliderSkin HSliderSkin{.orientation = Qt::Horizontal, .disabledThumbOpacity = 1};

} // namespace lorvane
