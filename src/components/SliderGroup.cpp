/*
 * Lays out a slider with its list of labels, paints the labels and turns taps beside the thumb
 * into slider moves. setStops derives the entries and their common size, and entryRect joins these
 * to the slider's current geometry to give each entry's slot. Painting, label lookup and taps all
 * read those slots, so they agree on where a label is. A press is only remembered; the release
 * decides whether it was a tap.
 */
#include "components/SliderGroup.h"

#include "Utilities/NumberComparer.h"
#include "components/Tappable.h"
#include "platform/Platform.h"
#include "skins/SliderSkins.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lorvane {

namespace {

constexpr int Thickness = SliderSkin::ThumbSize;
/// The least background before the slider and after the tick list.
constexpr int Border = Theme::Gap;
constexpr double FingerMillimetres = 7;
constexpr double MillimetresPerInch = 25.4;

int fingerPixels()
{
    const double density = Platform::current().screenDpi();
    // Rounded up, so that a target never falls short: at 160 dpi, 7 / 25.4 * 160 is 44.09 and
    // gives 45 pixels. Theme::FingerSize is the floor at low densities.
    return std::max(Theme::FingerSize, static_cast<int>(std::ceil(FingerMillimetres / MillimetresPerInch * density)));
}

} // namespace

// _lead is computed from _finger, so _finger must stay declared before it in the class.
SliderGroup::SliderGroup(const QString& name, const SliderItemRenderer& renderer, QWidget* parent)
    : QWidget(parent), _renderer(renderer), _finger(fingerPixels()), _lead(std::max(Border, _finger - Thickness)),
      _slider(new Slider(renderer.orientation, this))
{
    _slider->setAccessibleName(name);
    setFocusProxy(_slider);
}

void SliderGroup::setStops(SliderStops stops)
{
    // The entries are derived first, because the stops are moved into the slider further down.
    _entries = tickEntries(stops, _renderer.orientation);
    _largestEntry = {};
    QStringList labels;
    for (const QString& entry : std::as_const(_entries)) {
        // Width and height grow separately, so the result may combine the width of one entry with
        // the height of another.
        _largestEntry = _largestEntry.expandedTo(_renderer.sizeOf(entry));
        if (entry != tickPlaceholder(_renderer.orientation))
            labels << entry;
    }
    setAccessibleDescription(labels.join('\n'));
    _slider->setStops(std::move(stops));
    update();
}

QRectF SliderGroup::entryRect(int index) const
{
    // The slider answers in its own coordinates; adding its pos() turns them into the group's.
    const QPointF level = _slider->pos() + _slider->centreOf(positionOf(index));
    const QSizeF size = isVertical() ? _largestEntry : _renderer.sizeOf(_entries.at(index));
    QRectF slot({}, size);
    // Centres the slot both ways; the move that follows then replaces the coordinate across the
    // slider, and only the one along it stays level with the position.
    slot.moveCenter(level);
    if (isVertical())
        slot.moveLeft(_lead + Thickness);
    else
        slot.moveTop(_lead + Thickness);
    return slot;
}

int SliderGroup::entriesLength() const
{
    if (isVertical())
        return static_cast<int>(_entries.size()) * _largestEntry.height();
    int length = 0;
    for (const QString& entry : _entries)
        length += _renderer.sizeOf(entry).width();
    return length;
}

QSize SliderGroup::minimumSizeHint() const
{
    // The labels' band is a finger thick, so that a finger can reach any label without touching the slider.
    const auto thickness = [&](int entry) { return _lead + Thickness + std::max(entry + Border, _finger); };
    // The length counts gaps between positions, not entries: a maximum of 4 and a widest entry of
    // 30 give 4 * 30 plus one Thickness.
    if (!isVertical())
        return {_slider->maximum() * _largestEntry.width() + Thickness, thickness(_largestEntry.height())};
    const auto visible = std::ranges::count_if(_entries, [&](auto& entry) { return _renderer.SetVisibility(entry); });
    return {thickness(_largestEntry.width()), static_cast<int>(visible - 1) * _largestEntry.height() + Thickness};
}

void SliderGroup::resizeEvent(QResizeEvent* /*event*/)
{
    // The slider ends at _lead + Thickness, exactly where entryRect starts the list; the two must
    // change together.
    _slider->setGeometry(isVertical() ? QRect(_lead, 0, Thickness, height()) : QRect(0, _lead, width(), Thickness));
}

void SliderGroup::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : Theme::DisabledOpacity);
    for (int index = 0; index < _entries.size(); ++index)
        _renderer.paint(painter, entryRect(index), _entries.at(index));
}

void SliderGroup::mousePressEvent(QMouseEvent* event)
{
    _pressedAt = event->position();
}

void SliderGroup::mouseReleaseEvent(QMouseEvent* event)
{
    // The tap counts where the press began, so a finger that rolls a little before it lifts still
    // hits what it first touched.
    if (event->button() == Qt::LeftButton && !isDrag(event->position() - _pressedAt))
        tap(_pressedAt);
}

int SliderGroup::labelAt(QPointF point) const
{
    int label = -1;
    double nearest = 0;
    for (int index = 0; index < _entries.size(); ++index) {
        if (_entries.at(index) == tickPlaceholder(_renderer.orientation))
            continue;
        // A label reaches across the whole band beyond the slider, and half a finger to either side along it.
        const QRectF slot = entryRect(index);
        const bool inBand = isVertical() ? point.x() >= slot.left() : point.y() >= slot.top();
        const double away =
            isVertical() ? std::abs(point.y() - slot.center().y()) : std::abs(point.x() - slot.center().x());
        // With a slot 20 high and a finger of 45 the reach is 22.5, so neighbouring labels can
        // both claim a point. The nearer one wins, and the earlier one if they tie.
        const double reach = std::max<double>(isVertical() ? slot.height() : slot.width(), _finger) / 2;
        if (inBand && away <= reach && (label < 0 || away < nearest)) {
            label = index;
            nearest = away;
        }
    }
    return label;
}

void SliderGroup::tap(QPointF point)
{
    if (_renderer.goesToTappedLabels) {
        if (const int label = labelAt(point); label >= 0) {
            _slider->setValue(positionOf(label));
            return;
        }
    } else {
        // A list that is there to be read takes the taps on its entries. In a dense list the entries' slots overlap,
        // so the nearest is the one that was meant.
        const int index = positionOf(_slider->positionNearest(point - _slider->pos()));
        // positionOf is its own inverse in either orientation, so it also turns a position into an
        // index: with a maximum of 4, position 1 is entry 3 in a vertical list.
        if (entryRect(index).contains(point))
            return;
    }

    // The tap as a fractional position, counted from the bottom in a vertical group. With a
    // maximum of 4 and a height of 200, a tap at y = 50 gives 3; from value 1 the slider then
    // moves to 2, a single step however far away the tap is.
    const double tapped = _slider->maximum() * (isVertical() ? 1 - point.y() / height() : point.x() / width());
    if (!NumberComparer::isEqual(tapped, _slider->value()))
        _slider->setValue(_slider->value() + (tapped > _slider->value() ? 1 : -1));
}

} // namespace lorvane
