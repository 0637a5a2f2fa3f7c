// The application object's launch and activation: one at a time, a failed step that does not keep
// the start lock, the device family, the log's rotation by how the previous run ended, and the
// started window.

#include "AppFixture.h"
#include "LinkCatcher.h"
#include "QuietWavoretClient.h"
#include "common/Core.h"
#include "common/settings/ApplicationSettings.h"
#include "common/SkinHelper.h"
#include "common/settings/LocalSettings.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <stdexcept>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::Settings::LocalSettings;
using Shared::Views::ActivatedEventArgs;

class AppLaunchTest : public AppFixture {};

TEST_F(AppLaunchTest, AFailedLaunchStepKeepsNoLockAndTheNextActivationStartsTheApplication)
{
    int created = 0;
    // The creator throws on its first call and succeeds afterwards, so one App sees both a failed
    // and a good start.
    App app(engine, FakePages([&](DeviceFamily) {
                if (++created == 1) {
                    throw std::runtime_error("the page's markup is broken");
                }
            }));

    // The task itself must end normally: the exception is caught on the way and shows up in the
    // log, not here.
    ASSERT_TRUE(RunTask(app.OnLaunched({}), 5s));
    EXPECT_FALSE(app.IsLaunched());
    EXPECT_EQ(app.MainPage(), nullptr);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("App : OnLaunched : Error")) &&
                log.contains(QStringLiteral("the page's markup is broken")))
        << log.toStdString();

    // If the failed launch still held the start lock, this activation would wait for it and run
    // into the 5 s limit.
    ASSERT_TRUE(RunTask(app.OnActivated({}), 5s));
    EXPECT_TRUE(app.IsLaunched());
    // One call from the failed launch and one from the activation, so the activation did a whole
    // start of its own.
    EXPECT_EQ(created, 2);
    ASSERT_NE(app.Window(), nullptr);
    EXPECT_TRUE(app.Window()->isVisible());
    // The retry continues the log the first attempt opened.
    EXPECT_EQ(LogText().count(QStringLiteral("Application started after")), 1);
}

TEST_F(AppLaunchTest, AnActivationDuringTheLaunchWaitsForItAndThenOnlyOpensItsLink)
{
    QStringList order;
    LinkCatcher links({QStringLiteral("https")});
    App app(engine, FakePages([&](DeviceFamily) { order << QStringLiteral("main page"); }));

    // Both start at once: the launch runs until its first wait, the activation finds the lock taken.
    auto launch = app.OnLaunched({});
    auto activation = app.OnActivated(ActivatedEventArgs{true, QStringLiteral("https://example.org/news")});
    EXPECT_TRUE(order.isEmpty());
    // A link already opened here would mean that the activation had not waited for the launch.
    EXPECT_TRUE(links.opened.isEmpty());

    ASSERT_TRUE(RunTask(std::move(launch)));
    ASSERT_TRUE(RunTask(std::move(activation)));
    for (const QUrl &link : links.opened) {
        order << link.toString();
    }
    // A single "main page" entry also shows that the activation made no second page.
    EXPECT_EQ(order, QStringList({QStringLiteral("main page"), QStringLiteral("https://example.org/news")}));
    // One start: one log opened, one start entry.
    const QString log = LogText();
    EXPECT_EQ(log.count(QStringLiteral("Application started after")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("App tries to open the OnActivated link = https://example.org/news")));
}

TEST_F(AppLaunchTest, TheStoredDeviceFamilyChoosesTheMainPageAndEverythingElseIsTheDesktop)
{
    struct Case {
        QString stored;  // null: none stored
        DeviceFamily family;
    };
    const Case cases[] = {
        {QString(), DeviceFamily::DESKTOP},
        {QStringLiteral("Windows.Xbox"), DeviceFamily::XBOX},
        {QStringLiteral("Windows.Mobile"), DeviceFamily::MOBILE},
        {QStringLiteral("Windows.Fridge"), DeviceFamily::DESKTOP},
    };
    for (const Case &c : cases) {
        // Stored before App is built, so that this row's launch finds it.
        StoreSetting(QStringLiteral("DeviceFamily"), c.stored);
        // Stays empty if no page is asked for, and an empty optional equals no family, so the
        // comparison fails then too.
        std::optional<DeviceFamily> asked;
        App app(engine, FakePages([&](DeviceFamily family) { asked = family; }));
        ASSERT_TRUE(RunTask(app.OnLaunched({})));
        EXPECT_EQ(asked, c.family) << c.stored.toStdString();
        // The launch must also leave the family in the settings, where other code asks for it.
        EXPECT_EQ(LocalSettings::DeviceFamily(), c.family) << c.stored.toStdString();
    }
}

TEST_F(AppLaunchTest, TheFirstWindowFitsTheFreeAreaOfItsScreen)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the tests' entry gives a desktop screen and a small one";
    struct Case {
        QScreen *screen;
        QString stored;
        // The size is without the frame. On the small screen 1020 x 596 plus 2 px on each side
        // takes up 1024 x 600. Width and height are limited separately: the phone's 400 x 800
        // becomes 400 x 596 there, its width untouched.
        QSize size;  // the offscreen platform draws a frame of 2 px around a window
    };
    const Case cases[] = {
        {screens[0], QString(), QSize(1280, 800)},
        {screens[0], QStringLiteral("Windows.Mobile"), QSize(400, 800)},
        {screens[0], QStringLiteral("Windows.Xbox"), QSize(1920, 1080)},
        {screens[1], QString(), QSize(1020, 596)},
        {screens[1], QStringLiteral("Windows.Mobile"), QSize(400, 596)},
        {screens[1], QStringLiteral("Windows.Xbox"), QSize(1020, 596)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen->name().toStdString() + " " + c.stored.toStdString());
        StoreSetting(QStringLiteral("DeviceFamily"), c.stored);
        App app(engine, FakePages());
        // The screen is chosen before the launch, because the launch fits the window to the screen
        // it is on.
        app.Window()->setScreen(c.screen);
        ASSERT_TRUE(RunTask(app.OnLaunched({})));
        EXPECT_EQ(app.Window()->size(), c.size);
        // The size alone would not show a window placed partly outside, so the position is checked
        // too, with the frame included.
        EXPECT_TRUE(c.screen->availableGeometry().contains(app.Window()->frameGeometry()))
            << QDebug::toString(app.Window()->frameGeometry()).toStdString();
    }
}

TEST_F(AppLaunchTest, TheLogRotatesAfterACleanExitOrNoneAndGoesOnAfterARunThatWasCutShort)
{
    struct Case {
        const char *name;
        bool marker;
        bool earlierLog;
        QString state;
        bool rotated;
    };
    // A marker means a clean exit: the old log moves to log-2.txt and a new one begins. An old log
    // without a marker means a run cut short, and the new entries follow the old ones in
    // log-1.txt. With neither, it is a first run.
    const Case cases[] = {
        {"clean exit", true, true, QStringLiteral("ClosedByUser"), true},
        {"cut short", false, true, QStringLiteral("Terminated"), false},
        {"first run", false, false, QStringLiteral("NotRunning"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Logs of the row before would otherwise count as an earlier run, which the first-run row
        // must not have.
        QDir(LogFolder()).removeRecursively();
        if (c.earlierLog) {
            WriteText(LogFolder() + QStringLiteral("/log-1.txt"), "earlier run");
        }
        if (c.marker) {
            WriteText(MarkerFile(), "");
        }
        App app(engine, FakePages());
        ASSERT_TRUE(RunTask(app.OnLaunched({})));

        const QString current = LogText();
        EXPECT_TRUE(current.contains(QStringLiteral("Application started after ") + c.state)) << current.toStdString();
        // For the clean exit this expects false here and true for log-2.txt below; for the run cut
        // short it is the other way round. The first run has no earlier text, so both are false.
        EXPECT_EQ(current.contains(QStringLiteral("earlier run")), c.earlierLog && !c.rotated);
        EXPECT_EQ(LogText(2).contains(QStringLiteral("earlier run")), c.earlierLog && c.rotated);
        // The start uses the marker up. If it stayed, a later crash would look like a clean exit,
        // and the "cut short" row, which writes no marker, would find the one from the row before.
        EXPECT_FALSE(QFile::exists(MarkerFile()));
    }
}

TEST_F(AppLaunchTest, ANormalExitLeavesTheMarkerThatTheNextStartReadsAsAClosedRun)
{
    {
        App app(engine, FakePages());
        ASSERT_TRUE(RunTask(app.OnLaunched({})));
        // aboutToQuit is a private signal of Qt, so it is raised by name; App sees the end of the
        // application while the test process goes on.
        QMetaObject::invokeMethod(qGuiApp, "aboutToQuit");
    }
    EXPECT_TRUE(QFile::exists(MarkerFile()));

    // Built after the first App is gone, as a next run would be; the marker is all that tells it
    // how that one ended.
    App next(engine, FakePages());
    ASSERT_TRUE(RunTask(next.OnLaunched({})));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Application started after ClosedByUser")));
}

TEST_F(AppLaunchTest, ALaunchNamingAStationHandsItToTheMainPageAndABadIdIsDroppedAndLogged)
{
    FakeMainPage *page = nullptr;
    App app(engine, [&](DeviceFamily, QQmlEngine &) -> std::unique_ptr<Shared::Views::IMainPage> {
        auto made = std::make_unique<FakeMainPage>();
        // App owns the page; this plain pointer is good as long as app lives.
        page = made.get();
        return made;
    });
    ASSERT_TRUE(RunTask(app.OnLaunched({QStringLiteral("radio"), QStringLiteral("station-01")})));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->launchParameters, nullptr);
    EXPECT_EQ(page->launchParameters->Arguments(), QStringLiteral("radio"));
    EXPECT_EQ(page->launchParameters->TileId(), QStringLiteral("station-01"));

    // A later launch hands its parameters to the page that exists.
    ASSERT_TRUE(RunTask(app.OnLaunched({QStringLiteral("radio"), QStringLiteral("../session/x")})));
    // The refused launch replaces the earlier parameters with null, so station-01 is not opened a
    // second time.
    EXPECT_EQ(page->launchParameters, nullptr);
    EXPECT_TRUE(LogText().contains(QStringLiteral("App : Start : launch parameters ignored")));
}

TEST_F(AppLaunchTest, TheSkinSetsTheWindowsThemeAndABrokenSkinLeavesTheBuiltInLook)
{
    struct Case {
        QString key;
        int theme;  // Universal.Light 0, Universal.Dark 1
        bool resources;
        bool error;
    };
    // A skin with resources sets its own theme and colours. The broken one falls back to the dark
    // theme, without resources and with an error in the log. Light and Dark need no resources, so
    // having none is no error for them.
    const Case cases[] = {
        {QStringLiteral("Test"), 0, true, false},
        {QStringLiteral("Broken"), 1, false, true},
        {QStringLiteral("Light"), 0, false, false},
        {QStringLiteral("Dark"), 1, false, false},
    };
    Shared::SkinHelper::UseSkinsFile(QStringLiteral(WAVORET_TEST_QML_DIR "/skins.json"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // No row leaves a clean-exit marker, so each start would continue the log before it, and
        // the error of the Broken row would be found again in the Light row.
        QDir(LogFolder()).removeRecursively();
        LocalSettings::SetAppThemeStyle(c.key);
        App app(engine, FakePages());
        ASSERT_TRUE(RunTask(app.OnLaunched({})));
        EXPECT_EQ(app.Root()->property("requestedTheme").toInt(), c.theme);
        const auto *skin = app.Root()->property("skin").value<QObject *>();
        EXPECT_EQ(skin != nullptr, c.resources);
        if (skin != nullptr) {
            EXPECT_EQ(skin->property("accent").value<QColor>(), QColor(QStringLiteral("#ff8800")));
        }
        EXPECT_EQ(LogText().contains(QStringLiteral("App : LoadSkinResources : Error")), c.error);
    }
    // The path is static; later tests get the skins from the application's resources again.
    Shared::SkinHelper::UseSkinsFile(QStringLiteral(":/Skins.json"));
}

TEST_F(AppLaunchTest, RecordingsTheLastRunLeftUnderWayAreKeptAndThePersonIsToldOnce)
{
    // Keeps the prompts it is given in place of showing them, and answers at once so that the
    // caller is not held up.
    struct TellingClient : QuietWavoretClient {
        QCoro::Task<QString> PromptMessage(const QString &title, const QString &message) override
        {
            messages << title + u'\n' + message;
            co_return QString();
        }
        QStringList messages;
    } client;
    Common::Core::SetWavoretClient(&client);
    ASSERT_TRUE(RunTask(Common::FolderWorker().CheckForFolderExisting()));
    const QDir folder(Common::Settings::ApplicationSettings::LocationContinuousRecordings());
    const QString names[] = {QStringLiteral("Radio Eins 2024_01_02 10-00-00.mp3"),
                             QString::fromUtf8("\u00d6kofunk 2024_01_02 10-00-00.aac")};
    WriteText(folder.filePath(QStringLiteral("~dGVtcGNvbnRpbnVlZmlsZQ==-UmFkaW8gRWlucyAyMDI0XzAxXzAyIDEwLTAwLTAwLm1wMw==")),
              "ID3 recorded");
    WriteText(folder.filePath(QStringLiteral("~dGVtcGNvbnRpbnVlZmlsZQ==-w5Zrb2Z1bmsgMjAyNF8wMV8wMiAxMC0wMC0wMC5hYWM=")),
              "recorded");

    App app(engine, FakePages());
    ASSERT_TRUE(RunTask(app.OnLaunched({}), 5s));
    // The message may come after the launch task has ended, so it is waited for separately.
    ASSERT_TRUE(WaitUntil([&] { return !client.messages.isEmpty(); }, 5s));
    // This condition never comes true: it is a plain 200 ms wait that gives a second, unwanted
    // message time to arrive.
    WaitUntil([] { return false; }, 200ms);
    // Taken back before the next ASSERT, which may leave the function and end the life of the
    // local client.
    Common::Core::SetWavoretClient(nullptr);
    ASSERT_EQ(client.messages.size(), 1);
    for (const QString &name : names) {
        // Both recordings are named in the one message, and both must be there under their
        // readable names.
        EXPECT_TRUE(client.messages.first().contains(name)) << client.messages.first().toStdString();
        EXPECT_TRUE(QFile::exists(folder.filePath(name)));
    }
}

} // namespace
} // namespace Wavoret::Testing
