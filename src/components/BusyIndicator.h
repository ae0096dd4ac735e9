#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace lorvane {

/// A wheel of spokes that turns for as long as it is visible.
class BusyIndicator final : public QWidget
{
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer _timer;
    int _leadingSpoke = 0;
};

} // namespace lorvane
