#pragma once

#include <QWidget>

namespace lorvane {

/// The strip at the foot of a screen: a note or a control at the left, and the button that moves on at the right. The
/// button keeps its room while it is hidden.
class Footer : public QWidget
{
    Q_OBJECT

public:
    explicit Footer(QWidget* lead);
    Footer(QWidget* lead, QWidget* button);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lorvane
