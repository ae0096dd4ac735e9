/*
 * Picks a picture size for the screen, centres a fixed window of that size, and emits finished()
 * when a single-shot timer runs out.
 */
#include "components/DynamicSplashScreen.h"

#include "Images/ShellPictures.h"

#include <QScreen>

#include <utility>

namespace lorvane {

DynamicSplashScreen::DynamicSplashScreen()
{
    const QRect desktop = screen()->geometry();
    const QSize size = pictureSizeFor(desktop.size());
    setPicture(ShellPictures::splash(size));
    setWindowFlags(Qt::SplashScreen);
    setWindowTitle("Lorvane");
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setCursor(Qt::BusyCursor);
    setFixedSize(size);
    // Comes after setFixedSize(), because rect() must already have the final size.
    move(desktop.center() - rect().center());

    _displayTime.setSingleShot(true);
    _displayTime.setTimerType(Qt::PreciseTimer); // A coarse timer may fire early.
    _displayTime.setInterval(MinimumDisplayTime);
    connect(&_displayTime, &QTimer::timeout, this, &DynamicSplashScreen::finished);
}

QSize DynamicSplashScreen::pictureSizeFor(QSize screen)
{
    constexpr QSize Large{960, 640};
    constexpr QSize Small{810, 480};
    const bool portrait = screen.height() > screen.width();
    const QSize landscape = portrait ? screen.transposed() : screen;
    // Both sides must reach the large size. A 1080x1920 screen is compared as 1920x1080 and gets
    // 640x960; a 1024x600 one gets 810x480.
    const QSize picture = landscape.width() >= Large.width() && landscape.height() >= Large.height() ? Large : Small;
    return portrait ? picture.transposed() : picture;
}

// The time runs from the first paint, or from the showing if the window never comes into sight.
void DynamicSplashScreen::showEvent(QShowEvent* /*event*/)
{
    _displayTime.start();
}

void DynamicSplashScreen::paintEvent(QPaintEvent* event)
{
    PictureView::paintEvent(event);
    // Starting a running timer restarts it, so _painted keeps later repaints from putting off
    // finished().
    if (!std::exchange(_painted, true))
        _displayTime.start();
}

} // namespace lorvane
