/*
 * Derives the texts of the tick list and the drag tip from a slider's stops, and finds the stop
 * that holds a given value.
 */
#include "components/SliderStop.h"

#include "Utilities/NumberComparer.h"

#include <algorithm>

namespace lorvane {

QString tickPlaceholder(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? "-" : "|";
}

QStringList tickEntries(const SliderStops& stops, Qt::Orientation orientation)
{
    QStringList entries;
    for (const SliderStop& stop : stops)
        entries << (stop.label.isEmpty() ? tickPlaceholder(orientation) : stop.label);
    // Stops come lowest first, so a vertical list is turned round: "A", unlabelled, "C" becomes
    // "C", "-", "A".
    if (orientation == Qt::Vertical)
        std::ranges::reverse(entries);
    return entries;
}

QString dataTipText(const SliderStop& stop)
{
    return stop.label.isEmpty() ? stop.tip : QString();
}

int positionOf(const SliderStops& stops, const QVariant& value)
{
    const auto isNumber = [](const QVariant& held) {
        return held.typeId() == QMetaType::Double || held.typeId() == QMetaType::Int;
    };
    const auto found = std::ranges::find_if(stops, [&](const SliderStop& stop) {
        // An int and a double can match each other here: 16 finds a stop that holds 16.0.
        if (isNumber(value) && isNumber(stop.value))
            return NumberComparer::isEqual(stop.value.toDouble(), value.toDouble());
        // Other values must share their exact type, so an enumeration member does not match an int
        // of equal value.
        return stop.value.metaType() == value.metaType() && stop.value == value;
    });
    return found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
}

} // namespace lorvane
