#pragma once

#include <QRectF>
#include <QString>

class QObject;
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
    /// The entry at this index of `list` has been tapped.
    void tap(QObject* list, int index) const;

    Qt::Orientation orientation;
    bool hidesDashes = false;
    bool reportsTaps = true;
};

inline constexpr SliderItemRenderer HSliderItemRenderer{.orientation = Qt::Horizontal};
inline constexpr SliderItemRenderer VSliderItemRenderer{.orientation = Qt::Vertical};
/// For a list so dense that its dashes would run into its labels.
inline constexpr SliderItemRenderer VSliderItemRenderer2{
    .orientation = Qt::Vertical, .hidesDashes = true, .reportsTaps = false};

} // namespace lorvane
