// GoogleTest entry for tests of user interface code: a QGuiApplication on the offscreen platform,
// prepared for the web view first in the programs that show one (WAVORET_TEST_WEB_VIEW), with a
// desktop-sized screen and a small one.
#include <QDir>
#include <QGuiApplication>

#include "ExitWatchdog.h"
#include "StaleBindingGuard.h"
#ifdef WAVORET_TEST_WEB_VIEW
#include "views/CustomUIControls/DialogWebContent.h"
#endif

#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // The offscreen platform's own screen (800x600) is smaller than the windows the tests lay out; a
    // second, small screen is there for the tests of how a window fits its screen.
    const char *platform = getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || qstrcmp(platform, "offscreen") == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" WAVORET_TEST_SCREENS, 1);
    }
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        const QByteArray runtime = QDir::tempPath().toUtf8() + "/wavoret-test-runtime";
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(QString::fromUtf8(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    }
#ifdef WAVORET_TEST_WEB_VIEW
    Wavoret::Shared::Views::DialogWebContent::PrepareProcess();
#endif
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    Wavoret::Testing::StaleBindingGuard::Install();
    const int result = RUN_ALL_TESTS();
    // Work still on the pool ends while the program's resources are alive, not during their teardown.
    QThreadPool::globalInstance()->waitForDone(30000);
    Wavoret::Testing::StartExitWatchdog();
    return result;
}
