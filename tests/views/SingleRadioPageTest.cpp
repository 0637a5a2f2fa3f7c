// The station page over a root view model whose requests go to a fake service: the heights of the
// station control and the more-info place, the toolbar states with the width state stored before, new
// navigation data that holds exactly a station, the toolbar's search field, the favourite and
// blacklist buttons, and screenshots per family. Something plays already in each test, so a station
// handed over fills the header unit without starting.

#include "../viewmodels/NavigationFixture.h"
#include "FakeStation.h"
#include "PictureServer.h"
#include "ProcessLogTest.h"

#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "modules/size/SizeControllerModule.h"
#include "views/LogoImageProvider.h"
#include "views/SingleRadioPage.h"
#include "views/dialogs/StoredFilesDialogDecision.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::DeviceFamily;
using Common::RequestType;
using Common::Settings::LocalSettings;
using Shared::Views::SingleRadioPage;
using Types::Radio::BroadcastRadioSingleStationEntity;

// Not the station itself: the page takes exactly a station.
class DerivedStation : public BroadcastRadioSingleStationEntity {
    Q_OBJECT
    WAVORET_RECORD(DerivedStation, BroadcastRadioSingleStationEntity, "Wavoret.Tests")
};

// Builds the station that the tests hand over, as the View type itself, so that a derived type is
// filled in the same way. The uid also becomes the item id through toInt, so it has to be a
// decimal number: "17" gives 17, while text that is no number would give 0. The name ends with it
// too, so uid "1" reads "Standin FM 1".
template<class View = BroadcastRadioSingleStationEntity>
std::shared_ptr<View> Station(const QString &uid, const QString &logo = {})
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    stream->set_name(QStringLiteral("Standin FM ") + uid);
    stream->set_logo(logo);
    auto genres = Model::NewList<QString>();
    genres->append(QStringLiteral("Jazz"));
    genres->append(QStringLiteral("Blues"));
    stream->set_genreNames(genres);
    auto track = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
    track->set_artist(QStringLiteral("The Loopbacks"));
    track->set_title(QStringLiteral("Localhost Blues"));
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(stream);
    data->set_currentlyPlaying(track);
    data->set_itemID(uid.toInt());
    auto station = std::make_shared<View>();
    station->set_data(data);
    station->set_isNextEnabled(true);
    station->set_isPreviousEnabled(true);
    return station;
}

// The same wrapping serves two directions: as the payload of a navigation, and in the answers
// queue as what the fake service returns.
std::shared_ptr<Types::Base::BroadcastAnswer> AnswerWith(std::shared_ptr<Types::Base::BroadcastSingleView> view)
{
    auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
    answer->set_BroadcastSingleViewAnswer(std::move(view));
    return answer;
}

// Show builds a page in a window of its own, the finders look up parts of its markup by object
// name, and Header reads what the page has handed to playback. The root view model, the recorded
// requests in sent and the queued answers come from the base fixture.
class SingleRadioPageTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, since the modules below are activated on its root. The device
        // family is set before a page exists, so Show builds the desktop form unless a test picks
        // another family.
        NavigationFixture::SetUp();
        LocalSettings::SetDeviceFamily(DeviceFamily::DESKTOP);
        Shared::Views::LogoImageProvider::Install(engine, [] { return QString(); });
        ASSERT_TRUE(root.SizeController()->ActivateModule());
        auto *playback = root.PlaybackController();
        playback->ActivateModule(root.SessionController(), root.RequestController(), root.ControllersController(),
                                 root.FrameNavigator(), root.NavigationController());
        playback->States()->PlayingUnit()->UnitStatus()->set_PlayerStateIndex(Common::ShadowPlayerState::PLAYING);
    }

    void TearDown() override
    {
        // The page goes before the window whose content item is its visual parent, and both go
        // before the base is torn down, because the page was navigated with a pointer to root.
        page.reset();
        window.reset();
        NavigationFixture::TearDown();
    }

    // The page filling a window of that size, navigated to with the answer, once it has loaded. The
    // offscreen platform reports no size change of a window it shows.
    void Show(QSize size, std::shared_ptr<Types::Base::BroadcastAnswer> answer, bool shown = true)
    {
        // A test may call Show several times. The old page has to go first, because assigning the
        // new window destroys the old one together with the content item the page hangs on.
        page.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        page = std::make_unique<SingleRadioPage>(engine);
        // A failed ASSERT in this helper returns from Show only; the calling test goes on with
        // whatever has been built so far.
        ASSERT_NE(page->PageItem(), nullptr);
        page->PageItem()->setParentItem(window->contentItem());
        // A child of the content item does not follow the window's size by itself, so it is set
        // here. The tests use that separation: one changes the item's height alone, another
        // resizes the window alone.
        page->PageItem()->setSize(size);
        if (shown) {
            window->show();
            ASSERT_TRUE(WaitUntil([this] { return window->isExposed(); }));
        }
        page->NavigatedTo({&root, std::move(answer), QStringLiteral("Play")});
        // A positive station height is the sign that the layout after the navigation has run; the
        // tests measure and click from that point on.
        ASSERT_TRUE(WaitUntil([this] { return page->SingleRadioControlHeight() > 0; }));
    }

    // Looks up by objectName and needs a page, so it must not be called before Show. An unknown
    // name gives null.
    QObject *Element(const char *name) const { return page->PageItem()->findChild<QObject *>(QLatin1String(name)); }
    // Gives null as well when the object exists but is not a visual item, such as a menu or a
    // state group.
    QQuickItem *Item(const char *name) const { return qobject_cast<QQuickItem *>(Element(name)); }
    // Through the window: a menu's items live in its overlay once it has opened.
    QObject *MenuItem(const char *name) const
    {
        QObject *inOverlay = window->findChild<QObject *>(QLatin1String(name));
        return inOverlay != nullptr ? inOverlay : Element(name);
    }
    // Emits the button's signal directly instead of sending a mouse event. The handler starts
    // before Click returns, and neither visibility nor the enabled state is consulted, so a test
    // that cares about those checks them itself.
    static void Click(QObject *button) { QMetaObject::invokeMethod(button, "clicked"); }
    // A reference to the live unit, not a snapshot: each call reads the current state, which is
    // what lets the waits below poll it.
    Shared::ViewModel::Playback::ViewUnit &Header() const { return *root.PlaybackController()->States()->HeaderUnit(); }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the page
    // that was built with it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<SingleRadioPage> page;
};

// The expected numbers show the split. From 465 on, 36 go to the button's row: 465 leaves 429 and
// 700 leaves 664. With the panel on, 228 for the station, 436 for the panel and the same 36 add up
// to 700. At 464 the station control takes everything and the button disappears, even if the panel
// had been switched on.
TEST_F(SingleRadioPageTest, TheContentHeightGoesToTheStationControlAndTheMoreInfoPlace)
{
    const struct {
        const char *what;
        double available;
        bool moreInfoOn;
        bool buttonVisible;
        double controlHeight;
        double panelHeight;
    } cases[] = {
        {"464 leaves no room for the panel", 464, false, false, 464, 0},
        {"465 leaves room for the button", 465, false, true, 429, 0},
        {"700 with the panel off", 700, false, true, 664, 0},
        {"700 with the panel on", 700, true, true, 228, 436},
        {"464 with the panel on: still no room", 464, true, false, 464, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Show({1000, 800}, AnswerWith(Station(QStringLiteral("1"))));
        // The tool bar's height is measured rather than assumed, so that the height set below
        // leaves exactly the available amount for the content.
        const double toolBar = Item("panelToolbarBackgroundAndControls")->height();
        ASSERT_GT(toolBar, 0);
        page->PageItem()->setHeight(toolBar + c.available);
        // The layout after the click waits for the click's own: both have run once it ends.
        if (c.moreInfoOn)
            page->moreInfoButton_Click();
        // Running the layout as an awaited task means the heights are final when they are read,
        // without a timed wait.
        ASSERT_TRUE(RunTask(page->ActivateContentTriggers(false)));
        EXPECT_EQ(page->SingleRadioControlHeight(), c.controlHeight);
        EXPECT_EQ(page->MoreInfoControlHeight(), c.panelHeight);
        EXPECT_EQ(Element("moreInfoButton")->property("visible").toBool(), c.buttonVisible);
        EXPECT_EQ(Element("moreInfoControl")->property("visible").toBool(), c.panelHeight > 0);
        // The markup follows the heights.
        EXPECT_EQ(Item("singleRadioViewControlArea")->height(), c.controlHeight);
        EXPECT_EQ(Item("moreInfoControl")->height(), c.panelHeight);
    }
}

// Two things are checked: the pure mapping from width to state, then the states the tool bar's
// markup shows while the window changes.
TEST_F(SingleRadioPageTest, ToolbarStatesFollowTheWindowWithTheWidthStateStoredBefore)
{
    // Each lower bound belongs to its own band, so every limit is tested just below and exactly on
    // it: 719.9 still gives the 548 state, 720 gives the next.
    const struct {
        double width;
        SingleRadioPage::PageToolBarStates state;
    } bands[] = {
        {547.9, SingleRadioPage::PageToolBarStates::ToolBar_State_0},
        {548, SingleRadioPage::PageToolBarStates::ToolBar_State_548},
        {719.9, SingleRadioPage::PageToolBarStates::ToolBar_State_548},
        {720, SingleRadioPage::PageToolBarStates::ToolBar_State_720},
        {899.9, SingleRadioPage::PageToolBarStates::ToolBar_State_720},
        {900, SingleRadioPage::PageToolBarStates::ToolBar_State_900},
    };
    for (const auto &band : bands)
        EXPECT_EQ(SingleRadioPage::GetToolBarStates(band.width), band.state) << band.width;

    // One side changes at a time, so each step is one activation.
    const struct {
        // The size state is judged with the width state kept from the activation before, so it
        // lags one step behind. At 547 wide the kept state is still 900 and the size stays big; at
        // 546 the kept state is 0 and it turns small. At 800 that 0 still counts, and one more
        // pixel brings big back. Height acts at once: 547 is small, 548 is big. The order of the
        // rows therefore matters.
        QSize window;
        const char *widthState;
        const char *sizeState;
    } steps[] = {
        {{1000, 800}, "VisualSize_Desktop_ToolBar_900", "VisualSize_Desktop_ToolBar_Big_Size"},
        {{547, 800}, "VisualSize_Desktop_ToolBar_0", "VisualSize_Desktop_ToolBar_Big_Size"},
        {{546, 800}, "VisualSize_Desktop_ToolBar_0", "VisualSize_Desktop_ToolBar_Small_Size"},
        {{800, 800}, "VisualSize_Desktop_ToolBar_720", "VisualSize_Desktop_ToolBar_Small_Size"},
        {{801, 800}, "VisualSize_Desktop_ToolBar_720", "VisualSize_Desktop_ToolBar_Big_Size"},
        {{801, 547}, "VisualSize_Desktop_ToolBar_720", "VisualSize_Desktop_ToolBar_Small_Size"},
        {{801, 548}, "VisualSize_Desktop_ToolBar_720", "VisualSize_Desktop_ToolBar_Big_Size"},
        {{548, 548}, "VisualSize_Desktop_ToolBar_548", "VisualSize_Desktop_ToolBar_Big_Size"},
    };
    // The window stays hidden, because only then does the offscreen platform report the size
    // changes this test lives on.
    Show(steps[0].window, AnswerWith(Station(QStringLiteral("1"))), false);
    QObject *toolBar = Element("toolBarHeader");
    for (const auto &step : steps) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(step.window.width()).arg(step.window.height()).toStdString());
        // In the first step the window already has this size, so the checks read the states that
        // the navigation in Show left behind.
        window->resize(step.window);
        EXPECT_EQ(toolBar->property("widthState").toString(), QLatin1String(step.widthState));
        EXPECT_EQ(toolBar->property("sizeState").toString(), QLatin1String(step.sizeState));
    }
}

// The first station stays in place through every refused payload, both as the page's own station
// and in the header unit; only the plain station replaces it.
TEST_F(SingleRadioPageTest, NewNavigationDataMustHoldExactlyAStation)
{
    Show({1000, 800}, AnswerWith(Station(QStringLiteral("1"))));
    ASSERT_EQ(Header().ItemUid(), QStringLiteral("1"));

    // The accepted station has to be the last row: the check made before the wait expects uid "1"
    // in the header, which holds only as long as no row has been taken over.
    const struct {
        const char *what;
        std::shared_ptr<Types::Base::BroadcastAnswer> answer;
        QString shown;
    } cases[] = {
        {"a view derived from a station", AnswerWith(Station<DerivedStation>(QStringLiteral("2"))), QStringLiteral("1")},
        {"another kind of single view",
         AnswerWith(std::make_shared<Types::Podcast::Episode::BroadcastPodcastSingleEpisodeView>()), QStringLiteral("1")},
        {"no answer", nullptr, QStringLiteral("1")},
        {"a station", AnswerWith(Station(QStringLiteral("3"))), QStringLiteral("3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        page->SetNavigationData({&root, c.answer, QStringLiteral("Play")});
        // The hand-over is posted: it is not there yet.
        EXPECT_EQ(Header().ItemUid(), QStringLiteral("1"));
        // A fixed wait, because a refused payload produces no change that could be waited for.
        QTest::qWait(20);
        EXPECT_EQ(page->ShownStation()->data()->stream()->streamUID(), c.shown);
        EXPECT_EQ(Header().ItemUid(), c.shown);
    }

    // A navigation with the bare root view model hands the page's station to the control again.
    root.PlaybackController()->SetUnitData(Station(QStringLiteral("4")), Common::UnitLocation::HEADER);
    // The header was given station "4" just before, so seeing "3" again proves a new hand-over and
    // not a leftover. The null answer leaves the page's own station as it was.
    page->NavigatedTo({&root, nullptr, QString()});
    EXPECT_TRUE(WaitUntil([this] { return Header().ItemUid() == QStringLiteral("3"); })) << Header().ItemUid().toStdString();
}

// Both lists are checked after opening and again after closing, so an element that is switched one
// way but not back is caught.
TEST_F(SingleRadioPageTest, SearchOpensInPlaceOfTheTitleAndTheButtons)
{
    Show({1000, 800}, AnswerWith(Station(QStringLiteral("1"))));
    auto *sizes = root.SizeController();
    const char *hiddenWhileSearching[] = {"backButton", "homeButton", "searchButton", "toolbarCommandBar", "titleGrid"};
    const char *shownWhileSearching[] = {"closeButton", "searchGrid"};

    Click(Element("searchButton"));
    // An item's visible property reads as true only if its ancestors are visible too, so these
    // checks also cover a hidden container.
    for (const char *name : hiddenWhileSearching)
        EXPECT_FALSE(Element(name)->property("visible").toBool()) << name;
    for (const char *name : shownWhileSearching)
        EXPECT_TRUE(Element(name)->property("visible").toBool()) << name;
    // While searching, the field may take the title's width plus 144; closing brings its limit
    // back to 200.
    EXPECT_EQ(sizes->SearchMaxWidth(), sizes->TitleMaxWidth() + 144);
    // The favourite button is not part of the exchange and stays within reach during a search.
    EXPECT_TRUE(Element("favButton")->property("visible").toBool());

    Click(Element("closeButton"));
    for (const char *name : hiddenWhileSearching)
        EXPECT_TRUE(Element(name)->property("visible").toBool()) << name;
    for (const char *name : shownWhileSearching)
        EXPECT_FALSE(Element(name)->property("visible").toBool()) << name;
    EXPECT_EQ(sizes->SearchMaxWidth(), 200);
}

// The request depends on the station's current state, not on the button alone: the same ban button
// sends BAN_STATION for 0 and UNBAN_STATION for 1. The item id must be the uid of the station in
// the header.
TEST_F(SingleRadioPageTest, FavouriteAndBlacklistSendTheHeaderStation)
{
    const struct {
        const char *button;
        bool inMenu;
        int favourite;
        int blacklisted;
        RequestType request;
    } cases[] = {
        {"favButton", false, 0, 0, RequestType::FAVOR},
        {"favUnfavButton", false, 1, 0, RequestType::UNFAVOR},
        {"favToolBarButton", true, 0, 0, RequestType::FAVOR},
        {"banToolBarButton", true, 0, 0, RequestType::BAN_STATION},
        {"banToolBarButton", true, 0, 1, RequestType::UNBAN_STATION},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        auto station = Station(QStringLiteral("17"));
        // The two flags live at different levels: the favourite on the entity's data, the
        // blacklist mark on its stream.
        station->data()->set_isFavorite(c.favourite);
        station->data()->stream()->set_IsBlacklisted(c.blacklisted);
        Show({1000, 800}, AnswerWith(station));
        // Cleared after Show, so that a request made while the page loaded cannot be taken for the
        // click's own in sent.first().
        sent.clear();
        QObject *button = c.inMenu ? MenuItem(c.button) : Element(c.button);
        ASSERT_NE(button, nullptr);
        Click(button);
        ASSERT_TRUE(WaitUntil([this] { return !sent.isEmpty(); }));
        EXPECT_EQ(sent.first().parameters->RequestType(), c.request);
        EXPECT_EQ(sent.first().parameters->Resource(), QStringLiteral("radio"));
        EXPECT_EQ(sent.first().parameters->ItemId(), QStringLiteral("17"));
    }
}

TEST_F(SingleRadioPageTest, TheFavouriteRefreshesTheStationItself)
{
    // As in the application, a refreshed station goes into the header unit.
    Shared::ViewModel::NavigationLinks links;
    // The lambda is generic because the link is called with views of different types; it keeps a
    // plain pointer to the playback controller, which belongs to root.
    auto *playback = root.PlaybackController();
    links.SetUnitData = [playback](const auto &view, Common::UnitLocation location) {
        playback->SetUnitData(view, location);
    };
    // The links have to be in place before Show, since the refresh started by the click delivers
    // its station through them.
    Activate(std::move(links));
    auto station = Station(QStringLiteral("17"));
    station->data()->set_isFavorite(0);
    Show({1000, 800}, AnswerWith(station));
    ASSERT_EQ(Header().IsFavorite(), 0);
    sent.clear();
    auto favoured = Station(QStringLiteral("17"));
    favoured->data()->set_isFavorite(1);
    // The queue follows the order of the requests: the empty answer is for the favour, the station
    // with the flag set is for the refresh after it.
    answers.enqueue(Answer{});
    answers.enqueue(AnswerWith(favoured));

    Click(Element("favButton"));
    // the favour blocks the service's next refresh, so the page cannot wait for that one
    ASSERT_TRUE(WaitUntil([this] { return Header().IsFavorite() == 1; }));
    // An ASSERT, because the lines below index into the list and would read past its end if the
    // refresh had not been sent.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].parameters->RequestType(), RequestType::FAVOR);
    EXPECT_EQ(sent[1].parameters->RequestType(), RequestType::REFRESH);
    EXPECT_EQ(sent[1].parameters->Resource(), QStringLiteral("radio"));
}

// Answers the stored-files question with its choice and counts it.
class StoredFilesDialogs : public Shared::Views::IDialogService {
public:
    QCoro::Task<std::optional<QString>> ShowContentDialog(QQuickItem *, QString, QString, Input) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<int> ShowMessageDialog(QQuickItem *, QString, QString, QStringList, int, int cancel) override
    {
        co_return cancel;
    }
    QCoro::Task<Common::FinishRecordType> ShowStoredFilesDialog(
        QQuickItem *, Controller::Stream::Streaming::StreamFilesHolder *files) override
    {
        // Counting here lets the test prove that starting a recording asks nothing and that
        // stopping it asks exactly once.
        ++asked;
        EXPECT_NE(files, nullptr);
        // The coroutine finishes without suspending, so stopping a recording never waits for a
        // person to choose.
        co_return Common::FinishRecordType::DO_NOT_SAVE_CONTINUE;
    }
    int asked = 0;
};

// Runs a whole recording against a local HTTP station: the click starts a controller under the
// station's uid, the button turns into stop, and the second click asks the question and empties
// the registry.
TEST_F(SingleRadioPageTest, TheRecordButtonStartsARecordingAndStopsItAfterTheQuestion)
{
    FakeStation station;
    station.Answer(QStringLiteral("/live"),
                   {FakeStation::Mp3Header(1024) + FakeStation::SilentMp3Packs(64, 1024), false});
    auto reports = std::make_shared<FakeStreamReports>();
    // The reported mirror is the fake station's own address, so the recorder connects there for
    // the stream.
    reports->mirrors = {station.Url(QStringLiteral("/live"))};
    root.SessionController()->SetEmptySession();
    auto *registry = root.ControllersController();
    registry->ActivateModule(*root.SessionController(), *root.RequestController(), nullptr);
    registry->SetStreamRequests(reports);
    auto dialogs = std::make_shared<StoredFilesDialogs>();
    // The page is looked up when the question is asked, not now: Show creates it only further
    // down, and until then the lambda gives null.
    root.RecorderController()->SetStoredFilesDecision(
        std::make_shared<Shared::Views::CustomUIControls::ContentDialogs::StoredFilesDialogDecision>(
            dialogs, [this] { return page ? page->PageItem() : nullptr; }));
    root.RecorderController()->ActivateModule(*registry);
    auto recorded = Station(QStringLiteral("23"));
    recorded->data()->stream()->set_streamDisplayType(QStringLiteral("MP3"));
    Show({1000, 800}, AnswerWith(recorded));
    QObject *record = Element("recordButton");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->property("enabled").toBool());
    EXPECT_FALSE(record->property("stops").toBool());

    Click(record);
    // The controller appears only after the connection has been made, hence the longer limit of
    // five seconds. Its id is the uid "23", and it must be a recording controller, not one that
    // plays.
    ASSERT_TRUE(WaitUntil([&] {
        const auto controller = registry->GetControllerByControllerId(QStringLiteral("23"));
        return controller && controller->IsRecordingController();
    }, 5s));
    // the header unit shows the recording, and the button turns into its stop
    EXPECT_TRUE(WaitUntil([&] { return record->property("stops").toBool(); }, 5s));
    EXPECT_EQ(dialogs->asked, 0);

    Click(record);
    // The empty registry shows that the recording has really ended; only then is the number of
    // questions final.
    ASSERT_TRUE(WaitUntil([&] { return registry->Controllers().isEmpty(); }, 5s));
    EXPECT_EQ(dialogs->asked, 1);
    EXPECT_TRUE(WaitUntil([&] { return !record->property("stops").toBool(); }, 5s));
}

TEST_F(SingleRadioPageTest, TheMediaButtonsSayWhatTheyDoAndTheVolumeSliderFollowsThePlayer)
{
    // Set before the page exists, so the slider has to pick 64 up from the player while it loads.
    root.PlaybackController()->Player()->set_Volume(64);
    Show({1000, 800}, AnswerWith(Station(QStringLiteral("1"))));
    // Icon only: a screen reader and the tooltip have their texts alone.
    for (const char *name : {"audioVolume", "previousButton", "nextButton", "recordButton"})
        EXPECT_FALSE(Element(name)->property("text").toString().isEmpty()) << name;
    const std::pair<Common::PlaybackCentralIcon, const char *> central[] = {
        {Common::PlaybackCentralIcon::PLAY, "Play"},
        {Common::PlaybackCentralIcon::PAUSE, "Pause"},
        {Common::PlaybackCentralIcon::STOP, "Stop"},
        {Common::PlaybackCentralIcon::INPROGRESS, "Connecting"},
    };
    // The text is read straight after the icon is set, without a wait, so the button has to follow
    // the header unit synchronously.
    for (const auto &[icon, text] : central) {
        Header().set_CentralIcon(icon);
        EXPECT_EQ(Element("playPauseButton")->property("text").toString(), QLatin1String(text));
    }

    QObject *slider = Element("volumeSlider");
    EXPECT_EQ(slider->property("value").toInt(), 64);
    // Setting the value alone does not count as a user's move; a slider emits moved only for
    // interaction, so the signal is raised by hand. The handler then has to pass 37 to the player
    // and store it as the text "37".
    slider->setProperty("value", 37);
    QMetaObject::invokeMethod(slider, "moved");
    EXPECT_EQ(root.PlaybackController()->Player()->Volume(), 37);
    EXPECT_EQ(Common::Settings::ApplicationSettings::VolumeValue(), QStringLiteral("37"));
    // Still bound after the move: a later navigation shows the player's volume again.
    root.PlaybackController()->Player()->set_Volume(80);
    page->NavigatedTo({&root, nullptr, QString()});
    EXPECT_EQ(slider->property("value").toInt(), 80);
}

// For each family the station's parts must be visible and lie wholly inside the window; the
// picture saved afterwards is for looking at and is not compared.
TEST_F(SingleRadioPageTest, ScreenshotsPerFamilyShowTheStationWhole)
{
    PictureServer pictures;
    pictures.Serve(QStringLiteral("/logo.png"), {PictureServer::Png({300, 300}, QColor(0x2a, 0x7a, 0xb0))});
    // The name also goes into the file name, so it must be unique although DESKTOP occurs twice:
    // the last row is saved as SingleRadioPage-desktop-landscape.png.
    const struct {
        DeviceFamily family;
        const char *name;
        QSize window;
    } families[] = {
        {DeviceFamily::DESKTOP, "desktop", {1280, 800}},
        {DeviceFamily::MOBILE, "phone", {400, 800}},
        {DeviceFamily::XBOX, "console", {1920, 1080}},
        // low enough for the cover beside the rest
        {DeviceFamily::DESKTOP, "desktop-landscape", {1280, 520}},
    };
    for (const auto &f : families) {
        SCOPED_TRACE(f.name);
        LocalSettings::SetDeviceFamily(f.family);
        Show(f.window, AnswerWith(Station(QStringLiteral("1"), pictures.Address() + QStringLiteral("/logo.png"))));
        const QRectF windowArea(QPointF(), QSizeF(f.window));
        for (const char *name : {"stationName", "stationGenres", "nowPlaying", "playPauseButton", "previousButton",
                                 "nextButton", "recordButton", "audioVolume", "favUnfavButton", "coverImage"}) {
            QQuickItem *item = Item(name);
            ASSERT_NE(item, nullptr) << name;
            // An item's own position is relative to its parent, so its rectangle is mapped to the
            // scene before it is compared with the window.
            const QRectF area = item->mapRectToScene(QRectF(QPointF(), item->size()));
            EXPECT_TRUE(item->isVisible()) << name;
            EXPECT_TRUE(windowArea.contains(area)) << name << " at " << area.x() << "," << area.y() << " "
                                                   << area.width() << "x" << area.height();
        }
        EXPECT_EQ(Element("stationName")->property("text"),
                  QStringLiteral("Standin FM 1"));
        EXPECT_GE(page->ViewControl().CoverWidth(), 200);
        ASSERT_TRUE(WaitUntil([&] { return pictures.Requests(QStringLiteral("/logo.png")) > 0; }));
        // A counted request says only that the logo was asked for; the pause leaves time for it to
        // arrive and be drawn before the window is grabbed.
        QTest::qWait(200);
        // Saving does not create missing directories, so without this the save below would fail on
        // a fresh tree.
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WAVORET_SCREENS_DIR "/SingleRadioPage-%1.png").arg(f.name)));
    }
}

// Without a root view model the page has no size module: the switch is made and the failure logged.
class SingleRadioPageLogTest : public ProcessLogTest {};

// The page is never navigated, so it has no root. Both clicks must still switch the search field,
// and each leaves an entry of its own: opening under ExpandSearchField, closing under
// ExpandTileField.
TEST_F(SingleRadioPageLogTest, TheSearchFieldWithoutTheSizeModuleIsLogged)
{
    QQmlEngine engine;
    SingleRadioPage page(engine);
    page.searchButton_Click();
    EXPECT_TRUE(page.PageItem()->findChild<QObject *>(QStringLiteral("searchGrid"))->property("visible").toBool());
    page.closeButton_Click();
    EXPECT_FALSE(page.PageItem()->findChild<QObject *>(QStringLiteral("searchGrid"))->property("visible").toBool());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("CATCH ERROR : SingleRadioPage : ExpandSearchField"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CATCH ERROR : SingleRadioPage : ExpandTileField"))) << log.toStdString();
}

} // namespace
} // namespace Wavoret::Testing

#include "SingleRadioPageTest.moc"
