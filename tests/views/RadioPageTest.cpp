// The radio page over a root view model whose requests go to a fake service: the first load, the
// toolbar states, the layout style menu, breadcrumbs under the action lock, and list input that stays
// wired once however often the page is shown again.

#include "../viewmodels/NavigationFixture.h"

#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "model/base/BroadcastBreadcrumb.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListView.h"
#include "modules/command/CommandControllerModule.h"
#include "modules/search/GlobalSearchControllerModule.h"
#include "modules/surfacemenu/SurfaceMenuHelper.h"
#include "views/LogoImageProvider.h"
#include "views/RadioPage.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QCoro/QCoroTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::ActionLocker;
using Common::DeviceFamily;
using Common::Settings::ApplicationSettings;
using Common::Settings::LocalSettings;
using Shared::Views::RadioPage;
using States = RadioPage::PageToolBarStates;
using Sizes = RadioPage::PageToolBarSizes;

// Drives a real RadioPage in a real window and checks it from three sides: the requests recorded
// in sent, the page state model, and the markup elements found by object name. Show queues an
// answer, navigates and returns once the first request is recorded, so a test starts with a page
// that has asked for its list but may not have it yet. Two tests later swap the service links for
// throwing or slow ones, to watch the ActionLocker instance that every part of the program shares.
// The toolbar test needs no window and runs a table through a static function.
const QString HOME = QStringLiteral("/broadcast/radio/browse/HomeView/");

// Builds a service answer holding a list whose base path is HOME and whose entries carry addresses
// relative to it, in the order given.
std::shared_ptr<Types::Base::BroadcastAnswer> GenreList(const QStringList &genres)
{
    auto list = std::make_shared<Types::Radio::BroadcastRadioListView>();
    list->set_basePath(HOME);
    auto entries = Wavoret::Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    for (const QString &genre : genres) {
        auto item = std::make_shared<Types::Radio::BroadcastRadioGenreItem>();
        // For "jazz" this gives "genre/jazz/". The breadcrumb test below shows how such an address
        // is used: "genre/" is requested as HOME followed by "genre/".
        item->set_navigationURL(QStringLiteral("genre/%1/").arg(genre));
        item->set_text(genre);
        entries->append(item);
    }
    list->set_Data(entries);
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastListViewAnswer(list);
    return answer;
}

// The width picks the state, each band starting at its own number: 719.9 still gives 548 and 720
// gives 720. The big size needs 548 in both directions: 547 by 600 is small for its width, 720 by
// 547.9 for its height. A phone gets its own pair even at 1280 by 800, while an Xbox is treated
// like a desktop.
TEST(RadioPageToolBar, StatesByWindowSizeAndFamily)
{
    const struct {
        double width, height;
        DeviceFamily family;
        States state;
        Sizes size;
    } cases[] = {
        {547, 600, DeviceFamily::DESKTOP, States::ToolBar_State_0, Sizes::ToolBar_Desktop_Size_Small},
        {548, 600, DeviceFamily::DESKTOP, States::ToolBar_State_548, Sizes::ToolBar_Desktop_Size_Big},
        {719.9, 548, DeviceFamily::DESKTOP, States::ToolBar_State_548, Sizes::ToolBar_Desktop_Size_Big},
        {720, 547.9, DeviceFamily::DESKTOP, States::ToolBar_State_720, Sizes::ToolBar_Desktop_Size_Small},
        {899.9, 800, DeviceFamily::XBOX, States::ToolBar_State_720, Sizes::ToolBar_Desktop_Size_Big},
        {900, 547, DeviceFamily::DESKTOP, States::ToolBar_State_900, Sizes::ToolBar_Desktop_Size_Small},
        {1280, 800, DeviceFamily::MOBILE, States::ToolBar_State_Phone, Sizes::ToolBar_Phone_Size_Small},
    };
    for (const auto &c : cases) {
        // The parentheses around the expected value keep the comma inside its braces from
        // splitting the macro's arguments.
        EXPECT_EQ(RadioPage::GetToolBarStates(c.width, c.height, c.family), (RadioPage::ToolBarStates{c.state, c.size}))
            << c.width << "x" << c.height;
    }
}

class RadioPageTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        // The image provider belongs to the engine, so it has to be there before a page is created
        // on that engine.
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
        Items().SetTimeoutForDoubleTapped(std::chrono::milliseconds(0));
    }

    void TearDown() override
    {
        // The page goes first, because its item sits in the window's content item, and both go
        // before the fixture's own teardown, because the page was handed a pointer to root.
        page.reset();
        window.reset();
        NavigationFixture::TearDown();
    }

    // The page shown in a window, navigated to without an answer: it loads the radio home.
    void Show(std::shared_ptr<Types::Base::BroadcastAnswer> home)
    {
        // Queued before the navigation, so that the page's first request already finds its answer.
        answers.enqueue(std::move(home));
        window = std::make_unique<QQuickWindow>();
        window->resize(1000, 700);
        page = std::make_unique<RadioPage>(engine);
        // Fatal assertions need a function that returns void, which is why Show leaves its results
        // in members instead of returning them.
        ASSERT_NE(page->PageItem(), nullptr);
        // The parent item puts the page into the window's scene. The size is copied once, not
        // bound, so a later resize of the window would not reach the page.
        page->PageItem()->setParentItem(window->contentItem());
        page->PageItem()->setSize(window->size());
        window->show();
        page->NavigatedTo({&root, nullptr, QString()});
        // Waits only for the request. Its answer is handled on later turns of the event loop, so
        // tests that read the list wait for its size as well.
        ASSERT_TRUE(WaitUntil([this] { return !sent.isEmpty(); }));
    }

    QObject *Element(const char *name) const { return page->PageItem()->findChild<QObject *>(QLatin1String(name)); }
    // The menu's buttons may hang below the window instead of the page's item, so the window is
    // searched first and the page second. The result is null when neither has the name.
    QObject *Toggle(const char *name) const
    {
        QObject *inOverlay = page->PageItem()->window()->findChild<QObject *>(QLatin1String(name));
        return inOverlay != nullptr ? inOverlay : Element(name);
    }

    // Declared before the window and the page, so it is destroyed after them: members go in
    // reverse order, and the page is built on this engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<RadioPage> page;
};

TEST_F(RadioPageTest, TheFirstLoadAsksForTheRadioHomeAndShowsItsEntries)
{
    Show(GenreList({QStringLiteral("jazz"), QStringLiteral("rock")}));
    EXPECT_EQ(sent.first().path, HOME);
    EXPECT_TRUE(root.PaneShell()->RadioItem()->IsItemActive());
    const auto *state = qobject_cast<Shared::Model::PageStateModel::RadioPageStateModel *>(page->PageState());
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(WaitUntil([state] { return state->InternalListViewData()->Data()->size() == 2; }));
    // Compares pointers: the grid has to show the very collection of the page state, not one with
    // equal entries.
    EXPECT_EQ(Element("itemsGridView")->property("source").value<QObject *>(),
              state->ServerItemsCollectionViewSource().get());
    // the window's bands reach the toolbar
    EXPECT_EQ(Element("toolBarHeader")->property("widthState").toString(), QStringLiteral("VisualSize_Desktop_ToolBar_900"));
    // At 1000 by 700 the window is past 900 in width and past 548 in height, hence the 900 state
    // above and the big size here.
    EXPECT_EQ(Element("toolBarHeader")->property("sizeState").toString(),
              QStringLiteral("VisualSize_Desktop_ToolBar_Big_Size"));
}

TEST_F(RadioPageTest, TheLayoutMenuChecksTheStoredStyleAndStoresAnotherOne)
{
    // The settings are reached through static calls and can outlive a test, so the style is
    // cleared before the page reads it.
    ApplicationSettings::SetLayoutStyle(QString());
    Show(GenreList({QStringLiteral("jazz")}));
    QObject *tiles = Toggle("layoutSpacedTilesToggleButton");
    QObject *list = Toggle("layoutListToggleButton");
    ASSERT_TRUE(tiles && list);
    ASSERT_TRUE(WaitUntil([tiles] { return tiles->property("checked").toBool(); })) << "no stored style: tiles";
    EXPECT_FALSE(list->property("checked").toBool());

    // the style already stored: only checked again, nothing asked of the service
    ApplicationSettings::SetLayoutStyle(QStringLiteral("SpacedTiles"));
    // This baseline serves twice: the count has to stay the same after a click on the stored style
    // and grow by exactly one after a click on the other.
    const qsizetype before = sent.size();
    // Invoking the signal by name runs the markup's handler as a click would, without the menu
    // having to be open or the button to be under a mouse.
    QMetaObject::invokeMethod(tiles, "clicked");
    EXPECT_TRUE(tiles->property("checked").toBool());
    EXPECT_EQ(sent.size(), before);

    answers.enqueue(GenreList({QStringLiteral("jazz")}));
    QMetaObject::invokeMethod(list, "clicked");
    EXPECT_EQ(ApplicationSettings::LayoutStyle(), QStringLiteral("List"));
    EXPECT_EQ(page->LayoutStyle(), QStringLiteral("List"));
    EXPECT_TRUE(list->property("checked").toBool());
    EXPECT_FALSE(tiles->property("checked").toBool());
    EXPECT_TRUE(WaitUntil([&] { return sent.size() == before + 1; })) << "the page is refreshed in the new style";
}

TEST_F(RadioPageTest, ABreadcrumbNavigatesUnderTheLockAndAlwaysReleasesIt)
{
    Show(GenreList({QStringLiteral("jazz")}));
    QObject *bar = Element("breadcrumbListBox");
    ASSERT_NE(bar, nullptr);
    // The signal carries only a raw pointer, so this shared pointer has to keep the breadcrumb
    // alive until the navigations it starts are over.
    auto crumb = std::make_shared<Types::Base::BroadcastBreadcrumb>();
    crumb->set_navigationURL(QStringLiteral("genre/"));

    // while another navigation holds the lock: ignored, and the lock stays the other's
    sent.clear();
    // The test itself plays the other navigation here. It also has to release the lock below, or
    // the next step would be ignored in the same way.
    ActionLocker::Instance().LockActions();
    // The call is matched by the names of its argument types at run time, so the type is spelled
    // with its full namespace.
    QMetaObject::invokeMethod(bar, "selectionChanged", Q_ARG(Wavoret::Types::Base::BroadcastBreadcrumb *, crumb.get()));
    // That nothing happens cannot be waited for as a condition, so the event loop gets a fixed
    // time in which an unwanted request would show up.
    QTest::qWait(50);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(ActionLocker::Instance().ActionsAreLocked());
    ActionLocker::Instance().UnlockActions();

    answers.enqueue(GenreList({QStringLiteral("a")}));
    QMetaObject::invokeMethod(bar, "selectionChanged", Q_ARG(Wavoret::Types::Base::BroadcastBreadcrumb *, crumb.get()));
    ASSERT_TRUE(WaitUntil([this] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent.first().path, HOME + QStringLiteral("genre/"));
    // The lock is held until the answer has been handled, which is later than the moment the
    // request was recorded, so this needs a wait of its own.
    EXPECT_TRUE(WaitUntil([] { return !ActionLocker::Instance().ActionsAreLocked(); }));

    // a request that throws must not leave list input locked for good
    Shared::ViewModel::NavigationLinks throwing;
    throwing.SendItemRequest = [](QString, QString, QString, QString, int) -> QCoro::Task<Answer> {
        throw std::runtime_error("connection reset");
        // Never reached, but it makes the lambda a coroutine. The exception is then kept in the
        // task and comes out where the task is awaited, as with a real failing request, instead of
        // leaving the call itself.
        co_return Answer{};
    };
    root.NavigationController()->SetLinks(std::move(throwing));
    // The new links are set first and the module is activated after, which gives new view models
    // that use them.
    root.NavigationController()->ActivateModule(root);
    QMetaObject::invokeMethod(bar, "selectionChanged", Q_ARG(Wavoret::Types::Base::BroadcastBreadcrumb *, crumb.get()));
    QTest::qWait(50);
    EXPECT_FALSE(ActionLocker::Instance().ActionsAreLocked());
}

TEST_F(RadioPageTest, ATapIsHandledOnceHoweverOftenThePageIsShownAgain)
{
    Show(GenreList({QStringLiteral("jazz")}));
    const auto *state = qobject_cast<Shared::Model::PageStateModel::RadioPageStateModel *>(page->PageState());
    ASSERT_TRUE(WaitUntil([state] { return state->InternalListViewData()->Data()->size() == 1; }));
    // away to the station page and back, twice: the page loads again each time
    for (int i = 0; i < 2; ++i) {
        // Show navigated once and this loop does so twice more. Input wired on each arrival and
        // never undone would leave three handlers for one tap.
        page->NavigatingFrom();
        answers.enqueue(GenreList({QStringLiteral("jazz")}));
        page->NavigatedTo({&root, nullptr, QString()});
        QTest::qWait(50);
    }
    // A copy of the shared pointer, taken while the page state still exists. The activation below
    // replaces the view models, after which the tile must still be alive and state must not be
    // read any more.
    const auto tile = state->InternalListViewData()->Data()->first();
    // a service that takes its time: the tap's navigation holds the lock meanwhile (new view models;
    // the page state above goes with the old ones)
    int requests = 0;
    Shared::ViewModel::NavigationLinks slow;
    slow.SendItemRequest = [&requests](QString, QString, QString, QString, int) -> QCoro::Task<Answer> {
        ++requests;
        // Without this delay the navigation could finish, and the lock be released, before the
        // check that the lock is held.
        co_await QCoro::sleepFor(std::chrono::milliseconds(300));
        co_return GenreList({QStringLiteral("b")});
    };
    root.NavigationController()->SetLinks(std::move(slow));
    root.NavigationController()->ActivateModule(root);
    // SetUp set this on the view models that the activation has just replaced, so it has to be set
    // again.
    Items().SetTimeoutForDoubleTapped(std::chrono::milliseconds(0));
    QMetaObject::invokeMethod(Element("itemsGridView"), "tapped",
                              Q_ARG(Wavoret::Types::Base::BroadcastBaseItem *, tile.get()), Q_ARG(QString, QString()),
                              Q_ARG(QPointF, QPointF(10, 10)));
    ASSERT_TRUE(WaitUntil([&requests] { return requests > 0; }));
    EXPECT_TRUE(ActionLocker::Instance().ActionsAreLocked()) << "a second handler of the same tap let go of the lock";
    ASSERT_TRUE(WaitUntil([] { return !ActionLocker::Instance().ActionsAreLocked(); }));
    // Checked only after the lock is free, when the whole navigation is over and a second request
    // would have been counted.
    EXPECT_EQ(requests, 1);
}

TEST_F(RadioPageTest, AUsefulQueryLeftInTheBoxSearchesInsteadOfLoadingTheRadioHome)
{
    auto &search = *root.SearchController();
    search.SetIntervals(std::chrono::milliseconds(10), std::chrono::seconds(10));
    search.ActivateModule(root);
    // Set before Show, because the page decides what to load at the moment it is navigated to.
    search.SetSpySearchQuery(QStringLiteral("rock"));
    Show(GenreList({QStringLiteral("jazz")}));
    // Exactly one request: the search takes the place of the radio home and does not come on top
    // of it.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].commandType, QStringLiteral("search"));
    // Every character is percent-encoded, plain letters too: r is 72, o is 6F, c is 63 and k is 6B
    // in hexadecimal.
    EXPECT_EQ(sent[0].path, QStringLiteral("%72%6F%63%6B"));
}

TEST_F(RadioPageTest, TheSearchBoxIsTheSharedQueryBusyWhileItRunsAndItsClearButtonReloads)
{
    auto &search = *root.SearchController();
    search.SetIntervals(std::chrono::milliseconds(10), std::chrono::seconds(10));
    search.ActivateModule(root);
    root.CommandsController()->ActivateModule(root);
    // The helper is a single instance that outlives the test, while the command controller belongs
    // to root. A destructor takes the pointer back even when a failed assertion leaves the test
    // early.
    struct Detach {
        ~Detach() { Shared::ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper::Instance().SetCommandController(nullptr); }
    } detach;
    Show(GenreList({QStringLiteral("jazz")}));
    // Drops the request for the radio home that Show waited for, so that the first entry from here
    // on is the search.
    sent.clear();

    QMetaObject::invokeMethod(Element("searchButton"), "clicked");
    auto *box = qobject_cast<QQuickItem *>(Element("searchTextBox"));
    ASSERT_TRUE(box && box->isVisible());
    // The keys are sent to the window, which passes them to the item with the focus.
    box->forceActiveFocus();
    for (const char key : {'J', 'a', 'z'})
        QTest::keyClick(window.get(), key);
    EXPECT_EQ(search.SearchQuery(), QStringLiteral("Jaz"));
    ASSERT_TRUE(WaitUntil([this] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent[0].commandType, QStringLiteral("search"));
    // The capital survives the encoding: J is 4A, whereas a small j would be 6A.
    EXPECT_EQ(sent[0].path, QStringLiteral("%4A%61%7A"));

    // The other direction: a query set on the module has to reach the text box without any typing.
    search.SetSpySearchQuery(QStringLiteral("rock"));
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("rock")) << "the module's own query shows";
    const auto *ring = qobject_cast<QQuickItem *>(Element("searchProgressRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    search.set_InProgress(true);
    EXPECT_TRUE(ring->isVisible());
    // Leaves time for the ring and the text to be drawn before the window is grabbed.
    QTest::qWait(100);
    // Saving does not create folders, so the screenshot's folder has to exist first.
    QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
    EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/RadioPageSearch-desktop.png")));
    search.set_InProgress(false);

    sent.clear();
    answers.enqueue(GenreList({QStringLiteral("jazz")}));
    QMetaObject::invokeMethod(Element("clearSearchButton"), "clicked");
    EXPECT_EQ(search.SearchQuery(), QString());
    EXPECT_EQ(box->property("text").toString(), QString());
    // There is no wait before this check, so the request has to go out within the click itself.
    ASSERT_EQ(sent.size(), 1) << "the radio home, once";
    EXPECT_EQ(sent[0].path, HOME);
}

} // namespace
} // namespace Wavoret::Testing
