#pragma once

#include "skins/ControlState.h"

#include <QAbstractButton>
#include <QVariant>

namespace lorvane {

/// The base of everything that is tapped. A drag is never a tap; Tab reaches it, and Enter or Space taps it.
class Tappable : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Tappable(QWidget* parent = nullptr);

    /// The answer that a tap gives, where the control stands for one. Tools find it by its enumeration member's name.
    const QVariant& answer() const { return _answer; }
    void setAnswer(QVariant answer) { _answer = std::move(answer); }

protected:
    ControlState state() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void letGoIfDragged(const QMouseEvent& event);

    QVariant _answer;
    QPointF _pressedAt;
};

/// Whether a pointer that has travelled this far since it went down is dragging.
bool isDrag(QPointF travel);

} // namespace lorvane
