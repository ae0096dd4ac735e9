/*
 * Checks sizes and drawing: button and title sizes by skin, the splash picture chosen for a
 * screen, and how often a cached picture is rendered.
 */
#include "components/DynamicSplashScreen.h"
#include "components/PictureCache.h"
#include "components/PushButton.h"
#include "skins/ZelbarActionBarSkin.h"
#include "support/Testing.h"

#include <QPainter>

using namespace lorvane;

TEST(Skins, OnlySmallButtonsShrinkToTheirCaption)
{
    for (const PushButtonSkin& skin : {ButtonSkin, NextButtonSkin, BackButtonSkin})
        EXPECT_EQ(PushButton("x", skin).sizeHint(), QSize(150, 60));
    // 150 × 60 is a minimum, not a fixed size: a longer caption widens the button.
    EXPECT_GT(PushButton("A caption that needs more room").sizeHint().width(), 250);
    EXPECT_LT(PushButton("x", SmallButtonSkin).sizeHint().width(), 40);
}

TEST(Skins, TheTitleGrowsAbove360DotsPerInch)
{
    // 360 is the last density with the ordinary title size; 361 is the first with the larger one.
    EXPECT_EQ(ZelbarActionBarSkin(360).titleSize(), fontOf(TextStyle::actionBarTitle).pixelSize());
    EXPECT_EQ(ZelbarActionBarSkin(361).titleSize(), 40);
}

TEST(Splash, TakesTheLargestPictureThatSuitsTheScreen)
{
    // Each expected picture fits inside its screen. For 1024 × 600 that rules out 960 × 640, which
    // is 40 too tall, and leaves 810 × 480. The last screen equals its picture, so an exact fit
    // counts.
    for (const auto& [screen, picture] : {std::pair<QSize, QSize>{{1920, 1080}, {960, 640}},
                                          {{1024, 600}, {810, 480}},
                                          {{800, 1280}, {640, 960}},
                                          {{480, 810}, {480, 810}}})
        EXPECT_EQ(DynamicSplashScreen::pictureSizeFor(screen), picture) << screen.width();
}

TEST(PictureCache, RendersOncePerSizeInDevicePixels)
{
    std::vector<int> widthsDrawn;
    // Notes the width of the device it draws on, which is the cache's own image and not the
    // 200-pixel screen.
    const Picture picture("counted", {10, 10},
                          [&](QPainter& painter) { widthsDrawn.push_back(painter.device()->width()); });
    const auto paint = [&](double side, double ratio) {
        QImage screen(200, 200, QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        QPainter painter(&screen);
        PictureCache::paint(painter, picture, {0, 0, side, side});
    };

    // The cache is shared by the whole process, so entries from earlier painting are dropped
    // first.
    PictureCache::clear();
    // The first call draws at 50 and the repeat draws nothing. 60 is a new size, and 50 at ratio 2
    // needs 50 × 2 = 100 device pixels.
    paint(50, 1);
    paint(50, 1);
    paint(60, 1);
    paint(50, 2);
    EXPECT_THAT(widthsDrawn, testing::ElementsAre(50, 60, 100));
}
