#include "views/sliders/SliderSizing.h"

namespace lorvane::SliderSizing {

namespace {

/// The list's length when its gaps are the whole number of pixels that comes nearest to filling `length`. The gaps
/// are negative where the entries need more than that. A single entry is sized as two.
int withWholeGaps(double length, Ticks ticks)
{
    if (ticks.count == 1)
        ticks = {2, 2 * ticks.total};
    const int gaps = ticks.count - 1;
    return static_cast<int>((length - ticks.total) / gaps) * gaps + ticks.total;
}

/// Takes a twentieth of the screen less at a time until the button fits under the picture.
QSize pictureAboveButton(QSize screen, QSize smallestScreen, Ticks ticks)
{
    constexpr int LowScreen = 600;
    constexpr int ButtonRow = 125;

    const QSize basis = screen.expandedTo(smallestScreen);
    double share = screen.height() < LowScreen ? 0.68 : 0.8;
    int height = 0;
    do {
        height = withWholeGaps(basis.height() * share, ticks);
        share -= 0.05;
    } while (screen.height() > LowScreen && height + ButtonRow > screen.height());
    return {qRound(basis.width() * 0.8), height};
}

} // namespace

QSize scaffoldHeightPicture(QSize screen, Ticks ticks)
{
    const QSize basis = screen.expandedTo({200, 300});
    return {qRound(basis.width() * 0.7), withWholeGaps(qRound(basis.height() * 0.78), ticks)};
}

QSize towerHeightPicture(QSize screen, Ticks ticks)
{
    return pictureAboveButton(screen, {450, 600}, ticks);
}

QSize bridgePicture(QSize screen, Ticks ticks)
{
    return pictureAboveButton(screen, {300, 400}, ticks);
}

QSize liftShaftPicture(QSize screen, Ticks across, Ticks up)
{
    const QSize picture = screen.expandedTo({300, 360}) - QSize(200, 270);
    return {withWholeGaps(picture.width(), across), withWholeGaps(picture.height(), up)};
}

int boardsSliderWidth(int screenWidth, Ticks ticks)
{
    const int gap = static_cast<int>((screenWidth * 0.9 - ticks.total) / ticks.count - 1);
    return gap * (ticks.count - 1) + ticks.total;
}

bool boardsTextsSideBySide(int screenWidth, double dotsPerInch)
{
    return screenWidth / dotsPerInch >= 8;
}

} // namespace lorvane::SliderSizing
