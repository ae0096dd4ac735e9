#pragma once

#include <QScrollArea>

#include <optional>

class QVariantAnimation;

namespace lorvane {

/// A window without scroll bars onto a larger widget. A finger or the mouse drags the content, and a flick lets it
/// glide. The wheel and the arrow keys ask the owner for a step, since only the owner knows how long one is.
class ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    enum class Step { Back = -1, Forward = 1 };

    explicit ScrollArea(QWidget* parent = nullptr);

    /// Vertical at first.
    void setOrientation(Qt::Orientation orientation) { _orientation = orientation; }

    // Pixels from the start of the content.
    int position() const;
    int maximumPosition() const;
    /// Stops at the ends.
    void setPosition(int position);

signals:
    void stepWanted(lorvane::ScrollArea::Step step);
    /// The position or its maximum has changed.
    void scrolled();
    /// A finger or a mouse button was lifted over the content, with or without a drag.
    void released();
    /// For content that sizes itself.
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Drag
    {
        double startPlace;
        int startPosition;
        double lastPlace;
        quint64 lastTime;
        double speed = 0; ///< Of the pointer, in pixels per millisecond.
        bool started = false;
    };

    QScrollBar* bar() const;
    double along(QPointF point) const;
    // Each returns whether the event is used up.
    bool press(const QMouseEvent& event);
    bool drag(QWidget* pressed, const QMouseEvent& event);
    bool release(const QMouseEvent& event);

    Qt::Orientation _orientation = Qt::Vertical;
    std::optional<Drag> _drag;
    QVariantAnimation* _glide;
};

} // namespace lorvane
