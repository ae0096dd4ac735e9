#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace lorvane {

/// One position of a slider.
struct SliderStop
{
    /// What the position stands for: metres, a count or a member of an enumeration.
    QVariant value;
    /// The answer in words, such as "16 m".
    QString title;
    /// Its entry in the tick list; empty at an unlabelled position.
    QString label;
    /// Shown beside the thumb during a drag, unless the label already names the position.
    QString tip;
};

/// The positions of one slider, lowest first.
using SliderStops = std::vector<SliderStop>;

/// What a tick list shows at an unlabelled stop.
QString tickPlaceholder(Qt::Orientation orientation);
/// One entry for each stop, as displayed: from the top down, or from left to right.
QStringList tickEntries(const SliderStops& stops, Qt::Orientation orientation);

/// Empty at a labelled stop.
QString dataTipText(const SliderStop& stop);

/// The position whose stop holds this value, or -1. Numbers match within the usual tolerance.
int positionOf(const SliderStops& stops, const QVariant& value);

} // namespace lorvane
