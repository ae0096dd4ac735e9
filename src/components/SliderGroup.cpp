#include "components/SliderGroup.h"

#include "Utilities/NumberComparer.h"
#include "components/Tappable.h"
#include "skins/SliderSkins.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lorvane {

namespace {

constexpr int Thickness = SliderSkin::ThumbSize;
/// The background before the slider and after the tick list.
constexpr int Border = Theme::Gap;

} // namespace

SliderGroup::SliderGroup(const QString& name, const SliderItemRenderer& renderer, QWidget* parent)
    : QWidget(parent), _renderer(renderer), _slider(new Slider(renderer.orientation, this))
{
    _slider->setAccessibleName(name);
    setFocusProxy(_slider);
}

void SliderGroup::setStops(SliderStops stops)
{
    _entries = tickEntries(stops, _renderer.orientation);
    _largestEntry = {};
    QStringList labels;
    for (const QString& entry : std::as_const(_entries)) {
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
    const QPointF level = _slider->pos() + _slider->centreOf(isVertical() ? _slider->maximum() - index : index);
    const QSizeF size = isVertical() ? _largestEntry : _renderer.sizeOf(_entries.at(index));
    QRectF slot({}, size);
    slot.moveCenter(level);
    if (isVertical())
        slot.moveLeft(Border + Thickness);
    else
        slot.moveTop(Border + Thickness);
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
    constexpr int Frame = Border + Thickness + Border;
    if (!isVertical())
        return {_slider->maximum() * _largestEntry.width() + Thickness, Frame + _largestEntry.height()};
    const auto visible = std::ranges::count_if(_entries, [&](auto& entry) { return _renderer.SetVisibility(entry); });
    return {Frame + _largestEntry.width(), static_cast<int>(visible - 1) * _largestEntry.height() + Thickness};
}

void SliderGroup::resizeEvent(QResizeEvent* /*event*/)
{
    _slider->setGeometry(isVertical() ? QRect(Border, 0, Thickness, height()) : QRect(0, Border, width(), Thickness));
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
    if (event->button() == Qt::LeftButton && !isDrag(event->position() - _pressedAt))
        tap(_pressedAt);
}

void SliderGroup::tap(QPointF point)
{
    // In a dense list the entries' slots overlap, so the nearest is the one that was meant.
    const int nearest = _slider->positionNearest(point - _slider->pos());
    const int index = isVertical() ? _slider->maximum() - nearest : nearest;
    if (entryRect(index).contains(point)) {
        _renderer.tap(this, index);
        return;
    }

    const double tapped = _slider->maximum() * (isVertical() ? 1 - point.y() / height() : point.x() / width());
    if (!NumberComparer::isEqual(tapped, _slider->value()))
        _slider->setValue(_slider->value() + (tapped > _slider->value() ? 1 : -1));
}

} // namespace lorvane
