#pragma once

#include "components/PictureView.h"

#include <QTimer>

#include <chrono>

namespace lorvane {

/// A window of its own with the splash picture that suits the screen, unscaled.
class DynamicSplashScreen : public PictureView
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds MinimumDisplayTime{5000};

    DynamicSplashScreen();

    static QSize pictureSizeFor(QSize screen);

signals:
    /// The picture has been seen for long enough.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer _displayTime;
    bool _painted = false;
};

} // namespace lorvane
