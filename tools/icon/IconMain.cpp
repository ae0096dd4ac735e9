// lorvane-icon SIDE FILE: writes the application's icon as a square PNG, for the desktop's menu.

#include "Images/ShellPictures.h"
#include "harness/Headless.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    lorvane::runHeadless();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const int side = arguments.value(1).toInt();
    if (arguments.size() != 3 || side <= 0) {
        std::cerr << "Usage: lorvane-icon SIDE FILE\n";
        return 2;
    }
    return lorvane::ShellPictures::applicationIcon().toImage({side, side}).save(arguments[2], "PNG") ? 0 : 1;
}
