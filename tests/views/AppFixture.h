#pragma once
// An application object in a home of the test's own, with the main page it would create taken over
// by the test, and the log it writes.

#include "TaskRunner.h"
#include "TempHome.h"
#include "common/FolderWorker.h"
#include "common/HouseKeeper.h"
#include "common/settings/LocalSettings.h"
#include "common/logs/ImprovedLogger.h"
#include "views/App.h"
#include "views/MainPageBase.h"
#include "views/MainPageFactory.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QStandardPaths>

#include <chrono>
#include <functional>
#include <memory>

namespace Wavoret::Testing {

class FakeMainPage : public Shared::Views::IMainPage {
public:
    QQuickItem *PageItem() const override { return nullptr; }
    void SetLaunchParameters(std::shared_ptr<Types::LivingItems::LaunchParameters> parameters,
                             Shared::Views::ApplicationExecutionState) override
    {
        launchParameters = std::move(parameters);
    }
    QCoro::Task<bool> ActivateLaunchParameters() override { co_return false; }

    std::shared_ptr<Types::LivingItems::LaunchParameters> launchParameters;
};

class AppFixture : public TempHomeTest {
protected:
    using App = Shared::Views::App;

    ~AppFixture() override
    {
        app.reset();
        // What the application let go of with deleteLater belongs to this engine and must go while
        // it is there: a picture still loading is cancelled through the reader that Qt finds by the
        // engine's address, which the next test's engine is likely to have. A deletion may post more.
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void SetUp() override
    {
        TempHomeTest::SetUp();
        QFile::remove(MarkerFile());
    }

    // Each main page the application asks for runs onCreate (which may throw) and is a fake.
    App::MainPageCreator FakePages(std::function<void(Common::DeviceFamily)> onCreate = {})
    {
        return [onCreate](Common::DeviceFamily family, QQmlEngine &) -> std::unique_ptr<Shared::Views::IMainPage> {
            if (onCreate) {
                onCreate(family);
            }
            return std::make_unique<FakeMainPage>();
        };
    }

    // Where the family keeps its files: the music folder, the cache on the console.
    // The application with the main pages that create makes, forcing the family, after its first
    // start has ended; null when it made no main page of ours.
    Shared::Views::MainPageBase *LaunchMainPage(App::MainPageCreator create, Common::DeviceFamily family,
                                                std::chrono::milliseconds startLimit)
    {
        Common::Settings::LocalSettings::SetDeviceFamily(family);
        Common::HouseKeeper::SetApplicationStatus(Common::AppStatus::UNKNOWN);
        app = std::make_unique<App>(engine, std::move(create));
        EXPECT_TRUE(RunTask(app->OnLaunched({})));
        auto *page = dynamic_cast<Shared::Views::MainPageBase *>(app->MainPage());
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(WaitUntil([] { return Common::HouseKeeper::ApplicationStatus() == Common::AppStatus::STARTED; },
                              startLimit));
        return page;
    }

    static QString LogFolder()
    {
        return Common::FolderWorker().GetDefaultFolderDueToDeviceFamily() + QStringLiteral("/Wavoret Logs");
    }
    static QString LogText(int generation = 1)
    {
        EXPECT_TRUE(WaitUntil([] { return !Common::Logs::ImprovedLogger::Instance().IsWriting(); }));
        return QString::fromUtf8(ReadBytes(LogFolder() + QStringLiteral("/log-%1.txt").arg(generation)));
    }
    static QString MarkerFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/clean-exit");
    }

    QQmlEngine engine;
    std::unique_ptr<App> app;
};

} // namespace Wavoret::Testing
