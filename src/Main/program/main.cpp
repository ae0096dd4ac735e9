#include "Main/Main.h"

#include "Images/ShellPictures.h"
#include "components/DynamicSplashScreen.h"
#include "platform/EndingSignals.h"
#include "platform/widgets/DesktopPlatform.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

using namespace lorvane;

namespace {

constexpr QSize PreferredWindow{1280, 800};

QIcon windowIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 128})
        icon.addPixmap(QPixmap::fromImage(ShellPictures::applicationIcon().toImage({side, side})));
    return icon;
}

void open(Main& window)
{
    const QRect desktop = window.screen()->availableGeometry();
    QRect preferred({}, PreferredWindow);
    preferred.moveCenter(desktop.center());
    if (desktop.contains(preferred)) {
        window.setGeometry(preferred);
        window.show();
    } else {
        window.setGeometry(desktop); // For a kiosk, which has no window manager to maximise it.
        window.showMaximized();
    }
    window.activateWindow();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Lorvane");
    QApplication::setDesktopFileName("lorvane");
    QApplication::setWindowIcon(windowIcon());
    EndingSignals::endTheEventLoop();

    // Made before the window, so that it ends after it: its end waits for the stores' writes.
    const DesktopPlatform platform;

    DynamicSplashScreen splash;
    splash.show();
    QApplication::processEvents(); // The splash is seen while the window is built.

    Main window;
    QObject::connect(&splash, &DynamicSplashScreen::finished, &window, [&] {
        open(window);
        splash.hide();
    });
    return QApplication::exec();
}
