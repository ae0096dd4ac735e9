#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace lorvane {

/// Draws the entries of a slider's tick list. "-" and "|" stand for positions without a label.
struct SliderItemRenderer
{
    /// A hidden entry keeps its size, and so its place in the list.
    QSize sizeOf(const QString& entry) const;
    int indentOf(const QString& entry) const;

    bool SetVisibility(const QString& entry) const { return !hidesDashes || entry != "-"; }
    int SetPaddingLeft(const QString& entry) const { return SetVisibility(entry) ? 0 : -6; }

    void paint(QPainter& painter, const QRectF& slot, const QString& entry) const;

    Qt::Orientation orientation;
    bool hidesDashes = false;
    /// A tap on a label goes to its value, and one on a placeholder moves a step as a tap beside the list does.
    /// Otherwise the list is there to be read, and a tap on it moves nothing.
    bool goesToTappedLabels = false;
};

inline constexpr SliderItemRenderer HSliderItemRenderer{.orientation = Qt::Horizontal};
inline constexpr SliderItemRenderer VSliderItemRenderer{.orientation = Qt::Vertical};
/// For a list so dense that its dashes would run into its labels.
inline constexpr SliderItemRenderer VSliderItemRenderer2{.orientation = Qt::Vertical, .hidesDashes = true};

/// The same list, whose labels go to their value when tapped.
constexpr SliderItemRenderer goingToTappedLabels(SliderItemRenderer renderer)
{
    renderer.goesToTappedLabels = true;
    return renderer;
}

} // namespace lorvane
