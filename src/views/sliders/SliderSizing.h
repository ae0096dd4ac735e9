#pragma once

#include <QSize>

/// The size that each slider screen would like for its picture, whose edges the sliders follow. All is in pixels.
/// A small window has less room than this, so a screen caps the result.
namespace lorvane::SliderSizing {

/// A tick list along one axis.
struct Ticks
{
    int count;
    int total; ///< The entries' sizes added up.
};

QSize scaffoldHeightPicture(QSize screen, Ticks ticks);
QSize towerHeightPicture(QSize screen, Ticks ticks);
QSize bridgePicture(QSize screen, Ticks ticks);
QSize liftShaftPicture(QSize screen, Ticks across, Ticks up);

int boardsSliderWidth(int screenWidth, Ticks ticks);
/// Whether a width's title and sentence share one row.
bool boardsTextsSideBySide(int screenWidth, double dotsPerInch);

} // namespace lorvane::SliderSizing
