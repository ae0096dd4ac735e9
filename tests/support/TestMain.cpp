#include "harness/Headless.h"

#include <QApplication>

#include <gmock/gmock.h>

// Prepares headless running and GoogleTest's flags, then runs the tests under one QApplication.
int main(int argc, char** argv)
{
    lorvane::runHeadless();
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
