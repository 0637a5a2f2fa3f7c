// GoogleTest entry for tests that need an event loop but no display.
#include <QCoreApplication>

#include "ExitWatchdog.h"

#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work still on the pool ends while the program's resources are alive, not during their teardown.
    QThreadPool::globalInstance()->waitForDone(30000);
    Wavoret::Testing::StartExitWatchdog();
    return result;
}
