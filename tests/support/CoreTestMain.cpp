// GoogleTest entry for tests that need an event loop but no display.
#include <QCoreApplication>

#include "ExitWatchdog.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Wavoret::Testing::StartExitWatchdog();
    return result;
}
