// The main pages without a service: the offline starts, the restarts that connectivity changes and
// rediscovery demands cause (and those they must not), the menu, the library-folder error's commands
// and the shared context menu. The service's addresses are closed ports, so nothing leaves the machine.

#include "../integration/views/ItemTree.h"
#include "../viewmodels/RestartCases.h"
#include "AppFixture.h"
#include "Families.h"
#include "SwitchableConnectivity.h"
#include "api/requests/Connector.h"
#include "common/HouseKeeper.h"
#include "common/Localization.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "platform/DesktopLaunchers.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"
#include "views/PageFactory.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Wavoret::Testing {
namespace {

using Api::Requests::Connector;
using Common::AppStartTrigger;
using Common::AppStatus;
using Common::AppWorkingMode;
using Common::DeviceFamily;
using Common::HouseKeeper;
using Common::Localization;
using Common::Settings::LocalSettings;
using Shared::Views::IDialogService;
using Shared::Views::MainPageBase;
using DisplayMode = Shared::ViewModel::SplitViewState::SplitViewDisplayMode;

// Answers every message dialog with one command and records what was shown.
class FakeDialogs : public IDialogService {
public:
    // Both kinds of dialog are recorded with the title first, so a test can recognise a dialog by
    // how its entry begins, whichever kind it was.
    QCoro::Task<std::optional<QString>> ShowContentDialog(QQuickItem *, QString title, QString message,
                                                          Input) override
    {
        shown << title + QStringLiteral(" | ") + message;
        // There is nothing to wait for in either dialog, so the awaiting page code goes on without
        // a turn of the event loop.
        co_return QStringLiteral("");
    }
    // The message text is dropped and the commands are kept, as "title | first,second,third". The
    // answer is an index into those commands, not a text.
    QCoro::Task<int> ShowMessageDialog(QQuickItem *, QString title, QString, QStringList commands, int,
                                       int) override
    {
        shown << title + QStringLiteral(" | ") + commands.join(u',');
        co_return command;
    }

    // Read at each call, so a test may change it between two dialogs of the same page.
    int command = 0;
    // In the order shown and never cleared here: a test that reads by index has to clear it first.
    QStringList shown;
};

// Fixture for a real main page whose connectivity and dialogs the test holds too. Set the
// connectivity, call Launch(), act on the page, then read the results from the view model, from
// HouseKeeper or by counting in the process log.
class MainPageTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        UseUnreachableService();
        // Handed over before any test body runs, so the first start already depends on the
        // connectivity the test controls.
        Connector::UseConnectivity(connectivity);
    }

    void TearDown() override
    {
        // The application goes while the base fixture is still set up. After a test that has
        // already reset it, this does nothing.
        app.reset();
        AppFixture::TearDown();
    }

    // The application with the family's real main page (and these dialogs), after its first start.
    MainPageBase &Launch(DeviceFamily family = DeviceFamily::DESKTOP)
    {
        return *LaunchMainPage(
            [this](DeviceFamily family, QQmlEngine &engine) -> std::unique_ptr<Shared::Views::IMainPage> {
                // Only XBOX gets the console page; every other family gets MainPage. Both are
                // given the same dialogs object, so a test reads one record whichever page it
                // launched.
                if (family == DeviceFamily::XBOX) {
                    return std::make_unique<Shared::Views::MainPageXbox>(engine, dialogs);
                }
                return std::make_unique<Shared::Views::MainPage>(engine, dialogs);
            },
            family, 10s);
    }

    static void AwaitStarts(const MainPageBase &page)
    {
        // The connector's events reach the page on the next turn of the loop.
        QCoreApplication::processEvents();
        // Without the turn of the loop above, a page that has not begun its restart would look
        // finished. The wait also succeeds when no restart was due, so callers compare Starts()
        // before and after.
        EXPECT_TRUE(WaitUntil([&] { return !page.IsStarting(); }, 10s));
    }

    // The starts with that trigger the page has logged.
    static int Starts(AppStartTrigger trigger)
    {
        // The " :" after the number keeps trigger 1 from matching an entry of trigger 10. The
        // count covers the whole log so far, so it only says something relative to an earlier
        // count or a known total.
        return LogText().count(QStringLiteral("trigger %1 : working mode").arg(int(trigger)));
    }

    // Emits the button's own signal instead of sending a mouse event, so position, visibility and
    // the enabled state play no part. The handler runs before this returns. A missing button fails
    // the test but leaves only this helper; the caller continues.
    static void Click(const MainPageBase &page, const char *button)
    {
        QObject *element = page.PageItem()->findChild<QObject *>(QLatin1String(button));
        ASSERT_NE(element, nullptr) << button;
        QMetaObject::invokeMethod(element, "clicked");
    }

    static QString Shown(const MainPageBase &page) { return page.Frame()->CurrentSourcePageType(); }

    // Shared with the connector and new for each test. Its online flag is set before Launch(), as
    // the first start depends on it.
    std::shared_ptr<SwitchableConnectivity> connectivity = std::make_shared<SwitchableConnectivity>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

TEST_F(MainPageTest, AStartOfflineActivatesTheModulesWithAnEmptySessionAndShowsTheDashboard)
{
    // Both rows end with the same page; only the mode tells the causes apart. With internet, the
    // start gets as far as the closed port and blames the server.
    const struct {
        bool internet;
        AppWorkingMode mode;
    } cases[] = {
        {false, AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS},
        {true, AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS},
    };
    // The log runs on across both launches, so the expected total is 1 after the first row and 2
    // after the second.
    int starts = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.internet ? "no service" : "no internet");
        // The mode is static and outlives the application. Back at UNKNOWN, it can only pass the
        // check below if this start has set it.
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::UNKNOWN);
        connectivity->online = c.internet;
        MainPageBase &page = Launch();
        auto &vm = *page.ViewModel();
        EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), c.mode);
        EXPECT_TRUE(vm.IsStarted());
        // Even offline there is session data, only not a real session; the next check dereferences
        // it, hence the assertion.
        ASSERT_NE(vm.SessionController()->SessionData(), nullptr);
        EXPECT_FALSE(vm.SessionController()->SessionData()->isSessionReal());
        EXPECT_FALSE(vm.PaneShell()->IsOnlineMenuEnabled());
        EXPECT_TRUE(vm.PaneShell()->IsQuillonItemVisible());
        EXPECT_EQ(Shown(page), QStringLiteral("DashboardPage"));
        // The page fills the window.
        EXPECT_EQ(page.PageItem()->parentItem(), app->Window()->contentItem());
        EXPECT_EQ(page.PageItem()->width(), app->Window()->width());
        EXPECT_EQ(app->Window()->title(), QStringLiteral("Wavoret"));
        auto *radio = page.PageItem()->findChild<QObject *>(QStringLiteral("radioButton"));
        auto *recordings = page.PageItem()->findChild<QObject *>(QStringLiteral("recordingButton"));
        EXPECT_FALSE(radio->property("enabled").toBool());
        EXPECT_TRUE(recordings->property("enabled").toBool());
        EXPECT_EQ(Starts(AppStartTrigger::DEFAULT), ++starts);
        // The references to the page and its view model end here, so this has to stay the last
        // step of the row.
        app.reset();
    }
}

// One page lives through all the rows, so each row sets the mode it starts from and counts only
// the starts it causes itself.
TEST_F(MainPageTest, RestartsFollowTheWorkingModeWhenTheirTurnComes)
{
    connectivity->online = false;
    MainPageBase &page = Launch();
    for (const RestartCase &c : RESTART_CASES) {
        SCOPED_TRACE(std::string(c.event) + " in mode " + std::to_string(int(c.mode)));
        const QString event = QLatin1String(c.event);
        const AppStartTrigger trigger =
            event == QLatin1String("rediscovery") ? AppStartTrigger::REDISCOVERY : AppStartTrigger::INTERNET;
        const int before = Starts(trigger);
        // Set after the first start and before the event, because whether a restart follows
        // depends on the mode found then. It also replaces whatever mode the row before left.
        HouseKeeper::SetApplicationWorkingMode(c.mode);
        if (event == QLatin1String("rediscovery")) {
            Q_EMIT Connector::Instance().OnConnectorFoundTheRediscoveryCommand();
        } else {
            // "gain" switches the connection on; any other event that is not a rediscovery
            // switches it off.
            connectivity->Switch(event == QLatin1String("gain"));
        }
        AwaitStarts(page);
        // An exact count, so a restart that must not happen fails the row, and so does one that
        // runs twice.
        EXPECT_EQ(Starts(trigger), before + (c.restarts ? 1 : 0));
        EXPECT_EQ(HouseKeeper::ApplicationWorkingMode(), c.after);
    }
}

// The menu navigates the content frame; an overlaying pane closes after a click, and the hamburger
// moves the footer only beside an inline pane.
TEST_F(MainPageTest, TheMenuFollowsTheWindowWidthAndTheDisplayMode)
{
    connectivity->online = false;
    // The cast holds because Launch() without an argument asks for DESKTOP, for which the factory
    // makes a MainPage.
    auto &page = static_cast<Shared::Views::MainPage &>(Launch());
    auto &split = page.ViewModel()->PaneShell()->SplitView();
    QQuickWindow *window = page.PageItem()->window();
    auto *footer = page.PageItem()->findChild<QQuickItem *>(QStringLiteral("footerAreaButton"));
    // In this order, so that each row enters a new visual state.
    const struct {
        // 820 and 819, and 548 and 547, lie on either side of a change of state; the change to the
        // inline menu lies above 820 and at 900 or below.
        int width;
        const char *state;
        DisplayMode mode;
        bool openAtFirst;
        // The footer's x: 270 beside an open inline pane, 48 beside the compact strip, 0 where a
        // closed pane takes no room. In the two overlay modes the pane opens above the content, so
        // x stays the same after the toggle.
        double footerAtFirst;
        double footerAfterToggle;
    } cases[] = {
        {1280, "VisualSize_Desktop_Menu_Inline", DisplayMode::Inline, true, 270, 48},
        {820, "VisualSize_Desktop_Menu_CompactInline", DisplayMode::CompactInline, false, 48, 270},
        {900, "VisualSize_Desktop_Menu_Inline", DisplayMode::Inline, true, 270, 48},
        {819, "VisualSize_Desktop_Menu_CompactOverlay", DisplayMode::CompactOverlay, false, 48, 48},
        {547, "VisualSize_Desktop_Menu_Overlay", DisplayMode::Overlay, false, 0, 0},
        {548, "VisualSize_Desktop_Menu_CompactOverlay", DisplayMode::CompactOverlay, false, 48, 48},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        window->resize(c.width, 800);
        // The new size reaches the page through the event loop, so the state is read only after
        // this turn.
        QCoreApplication::processEvents();
        EXPECT_EQ(page.VisualState(), QLatin1String(c.state));
        EXPECT_EQ(split.DisplayMode(), c.mode);
        EXPECT_EQ(split.IsPaneOpen(), c.openAtFirst);
        EXPECT_EQ(footer->property("x").toDouble(), c.footerAtFirst);
        Click(page, "NavigationMenu_HomeButton");
        EXPECT_EQ(split.IsPaneOpen(), !c.openAtFirst);
        EXPECT_EQ(footer->property("x").toDouble(), c.footerAfterToggle);
        // A menu click closes only an overlaying pane.
        Click(page, "homeButton");
        // Only Overlay closes. In CompactOverlay the pane starts closed, the hamburger opens it
        // and the menu click leaves it open; in Inline it starts open, is closed by the hamburger
        // and stays closed.
        EXPECT_EQ(split.IsPaneOpen(), c.mode == DisplayMode::Overlay ? false : !c.openAtFirst);
        EXPECT_EQ(Shown(page), QStringLiteral("DashboardPage"));
    }
}

// Pages that do not exist yet: the frame stays as it was and logs the page type it was asked for.
TEST_F(MainPageTest, MenuTargetsWithoutAPageYetLeaveTheFrameAsItWasAndAreLogged)
{
    connectivity->online = false;
    MainPageBase &page = Launch();
    const struct {
        const char *button;
        // Decides where signinButton leads: to ProfilePage when signed in, otherwise to
        // SigninPage.
        bool signedIn;
        const char *pageType;
    } cases[] = {
        {"settingsButton", false, "SettingsPage"},
        {"signinButton", false, "SigninPage"},
        {"signinButton", true, "ProfilePage"},
        {"podcastButton", false, "PodcastPage"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Every row writes the flag, false included, so none inherits it from the row before. It
        // must be set before the click, which picks the target.
        LocalSettings::SetIsSignedin(c.signedIn);
        // Counts the page's name anywhere in the log, so it is taken right before the click;
        // exactly one new mention is allowed.
        const int before = LogText().count(QLatin1String(c.pageType));
        Click(page, c.button);
        EXPECT_EQ(Shown(page), QStringLiteral("DashboardPage"));
        EXPECT_EQ(LogText().count(QLatin1String(c.pageType)), before + 1);
    }
}

// The console's buttons go through the frame navigator, which knows no advertisement page; the
// library-folder error's settings command shows the settings in the console's own frame.
TEST_F(MainPageTest, TheConsolePageNavigatesThroughTheFrameNavigator)
{
    connectivity->online = false;
    MainPageBase &page = Launch(DeviceFamily::XBOX);
    const struct {
        const char *button;
        bool signedIn;
        const char *pageType;
        // New log entries naming the page. AdPage expects 0: the navigator does not know it, so
        // the request never reaches the frame that would log it.
        int logged;
    } cases[] = {
        {"recordingButton", false, "RecordPage", 1},
        {"signinButton", true, "ProfilePage", 1},
        {"platformsButton", false, "AdPage", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        LocalSettings::SetIsSignedin(c.signedIn);
        const int before = LogText().count(QLatin1String(c.pageType));
        Click(page, c.button);
        EXPECT_EQ(LogText().count(QLatin1String(c.pageType)), before + c.logged);
    }
    Click(page, "homeButton");
    EXPECT_EQ(Shown(page), QStringLiteral("DashboardPage"));

    // Index 1 is the custom folder command, the one that leads to the settings.
    dialogs->command = 1;
    const int before = LogText().count(QStringLiteral("SettingsPage"));
    ASSERT_TRUE(RunTask(page.ShowWindowsLibraryError()));
    EXPECT_EQ(LogText().count(QStringLiteral("SettingsPage")), before + 1);
}

TEST_F(MainPageTest, TheLibraryFolderErrorsCommandsHelpOpenTheSettingsOrDoNothing)
{
    connectivity->online = false;
    MainPageBase &page = Launch();
    const QString help = Localization::GetString(QStringLiteral("error_FolderErrorHelp_Title"));
    // In the order the dialog must offer them. The fake answers with an index, so 0 is the fix
    // that brings up help, 1 the custom folder and 2 cancel.
    const QStringList commands{Localization::GetString(QStringLiteral("error_FolderError_FixWindowsButton")),
                               Localization::GetString(QStringLiteral("error_FolderError_CustomFolderButton")),
                               Localization::GetString(QStringLiteral("error_FolderError_CancelButton"))};
    const struct {
        int command;
        bool helpShown;
        bool settingsAsked;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // Makes entry 0 this row's error dialog and entry 1, if there is one, the help that
        // followed it.
        dialogs->shown.clear();
        dialogs->command = c.command;
        const int before = LogText().count(QStringLiteral("SettingsPage"));
        ASSERT_TRUE(RunTask(page.ShowWindowsLibraryError()));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs->shown.value(0), Localization::GetString(QStringLiteral("error_FolderError_Title")) +
                                               QStringLiteral(" | ") + commands.join(u','));
        // The size is checked first, so entry 1 is not read when the error dialog was the only
        // one.
        EXPECT_EQ(dialogs->shown.size() == 2 && dialogs->shown[1].startsWith(help), c.helpShown);
        // No settings page exists yet: the frame logs the page it was asked for.
        EXPECT_EQ(LogText().count(QStringLiteral("SettingsPage")), before + (c.settingsAsked ? 1 : 0));
    }
}

// A station list on the radio page: the answer of every directory request.
QCoro::Task<std::shared_ptr<Types::Base::BroadcastAnswer>> OneStation()
{
    // Built from the inside out: the stream goes into the station, the station into the entries,
    // these into the list view and that into the answer. Each call makes new records, so two
    // requests never share one.
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(QStringLiteral("st-1"));
    stream->set_name(QStringLiteral("Standin FM"));
    auto station = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    station->set_isFavorite(0);
    station->set_text(QStringLiteral("Standin FM"));
    station->set_stream(std::move(stream));
    auto entries = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    entries->append(station);
    auto list = std::make_shared<Types::Radio::BroadcastRadioListView>();
    list->set_Data(entries);
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(list);
    co_return answer;
}

// The texts of the open menu's entries.
QStringList EntryTexts(QObject *menu)
{
    QStringList texts;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem *entry = nullptr;
        // Called by name through the meta-object, since the menu is known here only as a QObject.
        // The entry stays null if the call yields none.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        // A missing entry adds an empty text rather than being skipped, so an index in the result
        // is also the index in the menu.
        texts << (entry ? entry->property("text").toString() : QString());
    }
    return texts;
}

TEST_F(MainPageTest, ARightClickOnAStationRowOpensTheSharedMenuAtThePointer)
{
    connectivity->online = false;
    Common::Settings::ApplicationSettings::SetLayoutStyle(QStringLiteral("List"));
    const struct {
        const Family &family;
        const char *skin;
        QString screen;
    } shots[] = {
        {FAMILIES[0], "Light", QStringLiteral("desktop")},
        {FAMILIES[0], "Dark", QStringLiteral("desktop-dark")},
        {FAMILIES[1], "Dark", QStringLiteral("phone")},
        {FAMILIES[2], "Light", QStringLiteral("console")},
    };
    for (const auto &shot : shots) {
        SCOPED_TRACE(shot.screen.toStdString());
        // Every shot pins st-1. With the launcher of the shot before still there, the last entry
        // would offer to remove it and the comparison of the texts would fail.
        QDir(Platform::DesktopLaunchers::Folder()).removeRecursively();
        LocalSettings::SetAppThemeStyle(QLatin1String(shot.skin));
        MainPageBase &page = Launch(shot.family.family);
        QQuickWindow *window = app->Window();
        window->resize(shot.family.window);
        auto &vm = *page.ViewModel();
        Shared::ViewModel::NavigationLinks links;
        // Both kinds of request get the same single station whatever they ask for, so the radio
        // page has a row to click without a service.
        links.SendItemRequest = [](QString, QString, QString, QString, int) { return OneStation(); };
        links.SendCommonRequest = [](Api::Broadcast::Parameters) { return OneStation(); };
        // The links go in before the module is activated, so that its requests from then on are
        // answered by OneStation.
        vm.NavigationController()->SetLinks(std::move(links));
        vm.NavigationController()->ActivateModule(vm);
        page.Frame()->Navigate(Shared::Views::PageFactory::TypeOf(Common::FrameName::RADIO), {&vm, nullptr, QString()});
        QQuickItem *row = nullptr;
        // The assignment in the condition is intended: the search is repeated until the row is
        // visible, and the row found is used below.
        ASSERT_TRUE(WaitUntil([&] { return (row = VisibleNamed(window->contentItem(), QStringLiteral("listRow"))); }));
        QTest::qWait(100);

        // A third across and half down the row, in scene coordinates, which are the window's. A
        // row 300 wide and 60 high is clicked 100 right of and 30 below its corner.
        const QPoint click = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::RightButton, {}, click);
        QObject *menu = page.PageItem()->findChild<QObject *>(QStringLiteral("ContextFlyout"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(WaitUntil([menu] { return menu->property("opened").toBool(); }));
        const QStringList texts = EntryTexts(menu);
        EXPECT_EQ(texts, (QStringList{"Listen", "Record", "Open station", "Favor", "Ban station",
                                      "Add a launcher to the desktop"}));
        // At the pointer, within the window.
        auto *shownItem = qvariant_cast<QQuickItem *>(menu->property("contentItem"));
        ASSERT_NE(shownItem, nullptr);
        const QRectF shown = shownItem->mapRectToScene(QRectF(QPointF(), shownItem->size()));
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(window->size())).contains(shown)) << shown.x() << "," << shown.y();
        // Horizontal and vertical distance added up: a corner 12 right of and 20 below the click
        // gives 32 and passes, 25 and 20 give 45 and fail.
        EXPECT_LT((shown.topLeft() - QPointF(click)).manhattanLength(), 40) << shown.x() << "," << shown.y();
        QTest::qWait(200);
        // Saving an image does not create missing folders, so the folder has to exist first.
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/ContextFlyout-%1.png").arg(shot.screen)));

        // The last entry pins the station.
        QQuickItem *pin = nullptr;
        // With the six entries checked above this is index 5. The conversion to int is needed
        // because the argument's type must match the one named in Q_ARG.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, pin), Q_ARG(int, int(texts.size()) - 1));
        ASSERT_NE(pin, nullptr);
        ClickItem(window, pin);
        EXPECT_TRUE(WaitUntil([] { return Platform::DesktopLaunchers::Exists(QStringLiteral("radio"), QStringLiteral("st-1")); }));
        // The menu has to be closed by now, or the next wait for "opened" would be met by this
        // opening instead of the button's.
        EXPECT_FALSE(menu->property("opened").toBool());

        // The row's context button opens the same menu, which now offers to remove the launcher.
        QQuickItem *button = VisibleNamed(row, QStringLiteral("contextButton"));
        ASSERT_NE(button, nullptr);
        ClickItem(window, button);
        ASSERT_TRUE(WaitUntil([menu] { return menu->property("opened").toBool(); }));
        // The same index as the entry that pinned the station: the entry changes its text, not its
        // place.
        EXPECT_EQ(EntryTexts(menu).value(texts.size() - 1), QStringLiteral("Remove the launcher from the desktop"));
        // Ends the row, menu and window pointers of this shot; the next family and skin get an
        // application of their own.
        app.reset();
    }
    // Leaves the setting at Light whatever the order of the shots.
    LocalSettings::SetAppThemeStyle(QStringLiteral("Light"));
}

} // namespace
} // namespace Wavoret::Testing
