// The dashboard over a root view model whose requests go to a fake service answering with the
// stand-in's fixture texts: the start view's tiles, a search result's titled groups, the offline panel
// and its retry, the service's dialog band, the toolbar's states, the game-pad's way between the
// search box and the grid; screenshots of all three in every family.

#include "Families.h"
#include "QuietWavoretClient.h"
#include "../viewmodels/NavigationFixture.h"

#include "api/broadcast/BroadcastFactory.h"
#include "common/Core.h"
#include "common/HouseKeeper.h"
#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastLabelItem.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "views/DashboardPage.h"
#include "views/LogoImageProvider.h"
#include "views/ViewCustomControls/TileGridRows.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::AppWorkingMode;
using Common::DeviceFamily;
using Common::HouseKeeper;
using Common::Settings::LocalSettings;
using Shared::Views::DashboardPage;
using Shared::Views::ViewCustomControls::TileGridRows;

// The stand-in's answer in that fixture file, as the service client reads it.
std::shared_ptr<Types::Base::BroadcastAnswer> Fixture(const char *file)
{
    QFile text(QStringLiteral(WAVORET_DIRECTORY_FIXTURES "/") + QLatin1String(file));
    // An ASSERT cannot be used in a function that returns a value. A file that does not open marks
    // the test as failed, and the code goes on with empty text.
    EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << file;
    return Api::Broadcast::BroadcastFactory().GetBroadcastAnswer(QString::fromUtf8(text.readAll()),
                                                                 QStringLiteral("127.0.0.1:1"), false, false);
}

// Builds the nested dialog description from the inside out: the general part and the page part go
// into the description, that into the dashboard part, and that into the info a session holds.
std::shared_ptr<Types::ClientInfo::DialogInfo> WelcomeDialog()
{
    using namespace Types::ClientInfo::DialogDescriptionObject;
    auto general = std::make_shared<DescriptionGeneral>();
    general->set_caption(QStringLiteral("Welcome to the dashboard"));
    general->set_content(QStringLiteral("https://127.0.0.1:1/dialog/welcome.html"));
    auto page = std::make_shared<DescriptionInAppPage>();
    // The start view test expects this number as the height of the band, so the two have to change
    // together.
    page->set_height(120);
    auto description = std::make_shared<DialogDescription>();
    description->set_General(general);
    description->set_InAppPage(page);
    auto dashboard = std::make_shared<Types::ClientInfo::DashboardDialogInfo>();
    dashboard->set_DialogDescription(description);
    auto info = std::make_shared<Types::ClientInfo::DialogInfo>();
    info->set_DashboardInfo(dashboard);
    return info;
}

// Stands in for the client so that a retry can be observed without starting anything: it keeps the
// trigger, ignores the other arguments and finishes at once with false. The tests change the
// working mode themselves.
class StartRecorder : public QuietWavoretClient {
public:
    QCoro::Task<bool> StartWavoret(Common::AppStartTrigger trigger, bool, const QString &, const QString &,
                                   Common::FrameName) override
    {
        triggers.append(trigger);
        co_return false;
    }
    QList<Common::AppStartTrigger> triggers;
};

class DashboardPageTest : public NavigationFixture {
protected:
    // The device family, the working mode and the client are set through static functions, not on
    // the page, so they must be in place before Show creates one. A test that needs another family
    // or mode sets it after this and before Show.
    void SetUp() override
    {
        NavigationFixture::SetUp();
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
        Common::Core::SetWavoretClient(&client);
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
    }

    // The page goes before the window that shows its item, and both before the base class is torn
    // down, because the page was navigated to with its root. The client is a member of this
    // fixture, so the pointer handed to Core is cleared before the member is destroyed.
    void TearDown() override
    {
        page.reset();
        window.reset();
        Common::Core::SetWavoretClient(nullptr);
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::UNKNOWN);
        NavigationFixture::TearDown();
    }

    // The page shown in a window of that size and navigated to from the menu, once it has loaded.
    void Show(QSize size)
    {
        // The old page is dropped while its window still exists; the next line destroys that
        // window. Pointers to elements of the old page are invalid from here on.
        page.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        page = std::make_unique<DashboardPage>(engine);
        ASSERT_NE(page->PageItem(), nullptr);
        page->PageItem()->setParentItem(window->contentItem());
        page->PageItem()->setSize(window->size());
        // Keeps the page as large as the window when a test resizes it. Only a change of width
        // triggers this; the height is then taken over too. With the page's item as context the
        // connection ends when the item does.
        QObject::connect(window.get(), &QQuickWindow::widthChanged, page->PageItem(),
                         [this] { page->PageItem()->setSize(window->size()); });
        window->show();
        ASSERT_TRUE(WaitUntil([this] { return window->isExposed(); }));
        // Counted before navigating, so that requests from an earlier Show in the same test do not
        // satisfy the wait. Answers have to be queued before Show is called, as the request goes
        // out in here.
        const qsizetype before = sent.size();
        page->NavigatedTo({&root, nullptr, QString()});
        ASSERT_TRUE(WaitUntil([&] { return sent.size() > before; })) << "the page asked for its content";
    }

    // Goes through the object tree by name and so finds hidden elements too, which the checks for
    // invisibility rely on.
    QQuickItem *Element(const char *name) const { return page->PageItem()->findChild<QQuickItem *>(QLatin1String(name)); }

    // What a grid lays out: its headers' titles and its tiles' titles, in order.
    static QStringList Headers(QQuickItem *grid) { return Rows(grid, "header"); }
    static QStringList Tiles(QQuickItem *grid) { return Rows(grid, "tiles"); }
    // Reads the grid's row model, not the items on the screen. A header row gives one title and a
    // row of tiles one for each tile, so two rows of three tiles become six titles in one flat
    // list.
    static QStringList Rows(QQuickItem *grid, const char *kind)
    {
        QStringList titles;
        const auto *rows = grid->property("rows").value<TileGridRows *>();
        // A grid with no row model gives an empty list instead of a crash.
        for (int i = 0; rows != nullptr && i < rows->rowCount(); ++i) {
            const QModelIndex row = rows->index(i);
            if (rows->data(row, TileGridRows::KindRole).toString() != QLatin1String(kind))
                continue;
            if (QLatin1String(kind) == QLatin1String("header"))
                titles << rows->data(row, TileGridRows::TitleRole).toString();
            for (const QVariant &tile : rows->data(row, TileGridRows::TilesRole).toList())
                titles << tile.toMap().value(QStringLiteral("title")).toString();
        }
        return titles;
    }

    // The first tile the grid has made, in the order of its items.
    static QQuickItem *FirstTile(QQuickItem *item)
    {
        // Looks depth first, below the item only. A hidden tile is not returned, but its children
        // are still searched.
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("tile") && child->isVisible())
                return child;
            if (QQuickItem *found = FirstTile(child))
                return found;
        }
        return nullptr;
    }

    // The stand-in's search result with a label of the service's first.
    void Search()
    {
        auto answer = Fixture("search_dashboard.json");
        auto label = std::make_shared<Types::Base::BroadcastLabelItem>();
        label->set_text(QStringLiteral("Best matches"));
        // Put ahead of the fixture's own entries; the search test expects its text among the
        // headers of the result grid.
        answer->BroadcastListViewAnswer()->Data()->prepend(label);
        // The answer must be in the queue before the search starts, since the search request is
        // what takes it.
        answers.enqueue(std::move(answer));
        // The query is passed twice, percent-encoded and as typed: 6C, 6F, 6F, 70 are the codes of
        // the letters of "loop". A failure here ends only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RunTask(root.NavigationController()->DashboardNavigation()->DashboardSearch(
                                QStringLiteral("%6C%6F%6F%70"), QStringLiteral("loop")))
                        .has_value());
    }

    void Screenshot(const QString &name)
    {
        // Lets the event loop run for a moment so that the window can finish drawing before it is
        // grabbed.
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/%1.png").arg(name)));
    }

    StartRecorder client;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<DashboardPage> page;
};

TEST_F(DashboardPageTest, TheStartViewShowsTheServicesTilesUnderTheDialogBand)
{
    // The dialog and the answer are both set up before Show, because the navigation in there
    // already asks for the content.
    root.SessionController()->set_DialogInfo(WelcomeDialog());
    answers.enqueue(Fixture("dashboard.json"));
    Show({1280, 800});
    QQuickItem *grid = Element("itemsGridView");
    // Show returns once the request has been sent, not when the answer is laid out, so the tiles
    // have to be waited for.
    ASSERT_TRUE(WaitUntil([&] { return Tiles(grid).contains(QStringLiteral("Loop FM")); })) << Tiles(grid).join(", ").toStdString();
    // a label, a station and a podcast of the service's start view
    EXPECT_TRUE(Tiles(grid).contains(QStringLiteral("Stations for you")));
    EXPECT_TRUE(Tiles(grid).contains(QStringLiteral("Signal Hour")));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(Element("itemsGridViewSearch")->isVisible());
    EXPECT_TRUE(Tiles(Element("itemsGridViewSearch")).isEmpty()) << "the hidden grid lets go of the source";
    EXPECT_FALSE(Element("offlineModeGrid")->isVisible());
    EXPECT_TRUE(root.PaneShell()->DashboardItem()->IsItemActive());

    QQuickItem *band = Element("dashboardDialogControl");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->height(), 120);
    EXPECT_EQ(band->findChild<QObject *>(QStringLiteral("captionText"))->property("text"),
              QStringLiteral("Welcome to the dashboard"));
    // Compares scene coordinates: the band's lower edge is its local height mapped to the window,
    // and the grid's top must be at or below it.
    EXPECT_GE(grid->mapToScene(QPointF()).y(), band->mapToScene(QPointF(0, band->height())).y()) << "tiles under the band";

    // Back on the page with no dialog in the session: the old band is gone.
    root.SessionController()->set_DialogInfo(nullptr);
    // The page is left and entered again instead of calling Show, which would make a new page and
    // leave band pointing to a destroyed element. The second visit loads again and needs its own
    // queued answer.
    page->NavigatingFrom();
    answers.enqueue(Fixture("dashboard.json"));
    page->NavigatedTo({&root, nullptr, QString()});
    EXPECT_TRUE(WaitUntil([&] { return !band->isVisible(); }));
}

TEST_F(DashboardPageTest, ASearchResultShowsTheLabelsAndTheThreeTitledGroups)
{
    answers.enqueue(Fixture("dashboard.json"));
    Show({1280, 800});
    // The start view's answer was used up by Show; this queues and requests the second one on the
    // same page.
    ASSERT_NO_FATAL_FAILURE(Search());
    QQuickItem *grid = Element("itemsGridViewSearch");
    ASSERT_TRUE(WaitUntil([&] { return grid->isVisible(); }));
    EXPECT_FALSE(Element("itemsGridView")->isVisible());
    const QStringList headers = Headers(grid);
    // The first title is the label that Search puts in front, the others are the groups' titles.
    // Only their presence is checked, not their order.
    for (const char *title : {"Best matches", "Stations and podcasts", "Artists", "Your recordings"})
        EXPECT_TRUE(headers.contains(QLatin1String(title))) << title << " among " << headers.join(", ").toStdString();
    EXPECT_TRUE(Tiles(grid).contains(QStringLiteral("Loop FM")));
    EXPECT_TRUE(Tiles(grid).contains(QStringLiteral("The Loopers")));
}

TEST_F(DashboardPageTest, AUsefulQueryLeftInTheBoxSearchesInsteadOfLoadingTheStartView)
{
    // The module is activated and the query set before the page is navigated to, so that the page
    // finds the text on arrival. Only a search answer is queued.
    root.SearchController()->ActivateModule(root);
    root.SearchController()->SetSpySearchQuery(QStringLiteral("loop"));
    answers.enqueue(Fixture("search_dashboard.json"));
    Show({1280, 800});
    // Show has already waited for a request; this check protects the call to first(), which must
    // not be made on an empty list.
    ASSERT_TRUE(WaitUntil([this] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent.first().path, QStringLiteral("%6C%6F%6F%70"));
    EXPECT_TRUE(WaitUntil([this] { return Element("itemsGridViewSearch")->isVisible(); }));
}

TEST_F(DashboardPageTest, OfflineThePanelCoversTheTilesAndItsButtonRetriesTheStart)
{
    // A dialog is in the session on purpose: the band must be hidden because of the offline mode
    // and not for want of something to show.
    root.SessionController()->set_DialogInfo(WelcomeDialog());
    HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::OFFLINE_DUE_TO_SERVER_PROBLEMS);
    Show({1280, 800});
    QQuickItem *panel = Element("offlineModeGrid");
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); }));
    EXPECT_FALSE(Element("offlineModeTextBlock")->property("text").toString().isEmpty());
    EXPECT_FALSE(Element("dashboardDialogControl")->isVisible()) << "no dialog of the service while offline";

    QMetaObject::invokeMethod(Element("offlineModeButton"), "clicked");
    // The click is emitted directly, but the start is a coroutine, so its trigger is waited for.
    // Comparing the whole list then also rules out a second start up to that point.
    ASSERT_TRUE(WaitUntil([this] { return !client.triggers.isEmpty(); }));
    EXPECT_EQ(client.triggers, QList<Common::AppStartTrigger>{Common::AppStartTrigger::INTERNET});

    // The start that succeeds shows the page again, online.
    HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
    // The recorder starts nothing and changes no mode, so the test has set ONLINE by hand.
    // Entering the same page again keeps panel valid for the last check.
    page->NavigatingFrom();
    page->NavigatedTo({&root, nullptr, QString()});
    EXPECT_TRUE(WaitUntil([&] { return !panel->isVisible(); }));
}

TEST_F(DashboardPageTest, TheToolbarIsTheSearchBoxInTheWindowsWidthState)
{
    Show({720, 600});
    QQuickItem *toolBar = Element("toolBarHeader");
    EXPECT_EQ(toolBar->property("widthState"), QStringLiteral("VisualSize_Desktop_ToolBar_720"));
    // The new width reaches the page through the connection made in Show: at 720 the state ended
    // in 720, at 500 it has to fall back to the one ending in 0.
    window->resize(500, 600);
    EXPECT_TRUE(WaitUntil([&] { return toolBar->property("widthState") == QStringLiteral("VisualSize_Desktop_ToolBar_0"); }));
    EXPECT_TRUE(Element("searchTextBox")->isVisible());
    for (const char *hidden : {"titleGrid", "backButton", "homeButton", "searchButton", "closeButton"})
        EXPECT_FALSE(Element(hidden)->isVisible()) << hidden;

    LocalSettings::SetDeviceFamily(DeviceFamily::MOBILE);
    // The new family gets a new page, so the toolBar pointer from above is no longer valid and the
    // element is looked up again.
    Show({400, 800});
    EXPECT_EQ(Element("toolBarHeader")->property("widthState"), QStringLiteral("VisualSize_Phone_ToolBar"));
}

TEST_F(DashboardPageTest, OnTheConsoleUpLeadsFromTheTilesToTheSearchBoxAndDownBack)
{
    LocalSettings::SetDeviceFamily(DeviceFamily::XBOX);
    answers.enqueue(Fixture("dashboard.json"));
    Show({1920, 1080});
    QQuickItem *grid = Element("itemsGridView");
    ASSERT_TRUE(WaitUntil([&] { return Tiles(grid).contains(QStringLiteral("Loop FM")); }));
    QQuickItem *tile = nullptr;
    // The wait above only shows that the model has its rows; the tile items may be made later and
    // are waited for separately.
    ASSERT_TRUE(WaitUntil([&] { return (tile = FirstTile(grid)) != nullptr; }));
    // Focus is put on a tile directly, so the test does not depend on where the page puts it at
    // first.
    tile->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_TRUE(Element("searchTextBox")->hasActiveFocus());
    QTest::keyClick(window.get(), Qt::Key_Down);
    QQuickItem *focused = window->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    // The way back has to end on a tile inside the grid, though not necessarily on the one it
    // started from.
    EXPECT_TRUE(grid->isAncestorOf(focused)) << focused->objectName().toStdString();
    EXPECT_EQ(focused->objectName(), QStringLiteral("tile"));
}

TEST_F(DashboardPageTest, ScreenshotsOfTheStartViewASearchAndOfflineInEveryFamily)
{
    root.SessionController()->set_DialogInfo(WelcomeDialog());
    for (const Family &f : FAMILIES) {
        SCOPED_TRACE(f.name);
        LocalSettings::SetDeviceFamily(f.family);
        // Each pass ends in an offline mode, so the next one has to be put back online before its
        // page is made.
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::ONLINE);
        answers.enqueue(Fixture("dashboard.json"));
        Show(f.window);
        ASSERT_TRUE(WaitUntil([&] { return Tiles(Element("itemsGridView")).contains(QStringLiteral("Loop FM")); }));
        Screenshot(QStringLiteral("DashboardPage-start-%1").arg(QLatin1String(f.name)));
        ASSERT_NO_FATAL_FAILURE(Search());
        ASSERT_TRUE(WaitUntil([&] { return !Tiles(Element("itemsGridViewSearch")).isEmpty(); }));
        Screenshot(QStringLiteral("DashboardPage-search-%1").arg(QLatin1String(f.name)));
        HouseKeeper::SetApplicationWorkingMode(AppWorkingMode::OFFLINE_DUE_TO_INTERNET_PROBLEMS);
        // The offline picture is taken of a newly made page, which therefore meets the offline
        // mode on its first navigation.
        Show(f.window);
        ASSERT_TRUE(WaitUntil([&] { return Element("offlineModeGrid")->isVisible(); }));
        Screenshot(QStringLiteral("DashboardPage-offline-%1").arg(QLatin1String(f.name)));
    }
}

} // namespace
} // namespace Wavoret::Testing
