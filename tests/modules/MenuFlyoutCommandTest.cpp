// The context-menu command: each action reaches the part it names with what the item carries, and
// an action of another item kind, an unknown action or another parameter does nothing.

#include "CommandFakes.h"
#include "NavigationFixture.h"
#include "RecordingFiles.h"

#include "modules/command/MenuFlyoutCommand.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/recorder/RecorderControllerModule.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordViewerHelper.h"
#include "viewmodels/tiles/TilesViewModel.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace Wavoret::Testing {
namespace {

using namespace Wavoret::Common;
using Shared::Command::MenuCommandParameter;
using Shared::Command::MenuFlyoutCommand;
using Shared::ViewModel::Modules::Playback::PlaybackControllerModule;
using Shared::ViewModel::Modules::Recorder::RecorderControllerModule;
using Types::Base::BroadcastBaseItem;
using Types::Radio::BroadcastRadioListItem;

using Item = std::shared_ptr<BroadcastBaseItem>;

// Builds a local entry from the four values the delete and folder tests vary. A fresh entry
// already carries its file object, so only the fields are set. The file type is a plain int, which
// is why callers cast LocalFileType.
std::shared_ptr<Types::Local::BroadcastLocalListItem> LocalFile(const QString &path, int fileType,
                                                                 const QString &broadcastType, const QString &placeType)
{
    auto local = std::make_shared<Types::Local::BroadcastLocalListItem>();
    local->file()->set_fullPath(path);
    local->file()->set_fileType(fileType);
    local->file()->set_broadcastType(broadcastType);
    local->file()->set_placeType(placeType);
    return local;
}

// One text form for a service request, used for the expected rows and for the requests really
// sent, so the two sides can differ only in their values. Request(FAVOR, 9, {}, "radio") gives the
// type's number, then item 9, state '' and 'radio'.
QString Request(RequestType type, int itemId, const QString &newState, const QString &resource)
{
    // The last arg call fills both remaining places in one pass, so a percent sign inside the
    // state would not be taken for a placeholder.
    return QStringLiteral("request %1 item %2 state '%3' on '%4'")
        .arg(static_cast<int>(type))
        .arg(itemId)
        .arg(newState, resource);
}

// Builds the command on modules whose far ends are fakes. The fakes share one trace, so a test
// reads what was reached, and in which order, from a single list. Requests to the service are
// collected apart, in sent, and joined on by Run.
class MenuFlyoutCommandTest : public NavigationFixture {
protected:
    void SetUp() override
    {
        // Comes first because the modules and the command below are wired to the controllers taken
        // from root.
        NavigationFixture::SetUp();
        Shared::ViewModel::Playback::PlaybackNavigation navigation;
        // the service answers a station's entry with that station
        navigation.RadioItemNavigation = [](std::shared_ptr<BroadcastRadioListItem> item, QString, FrameName,
                                            bool) -> QCoro::Task<NavigationTriple> {
            // The answer is built around the stream of the item that was asked for. A play entry
            // in the trace therefore names the right station only if the item itself came through
            // the navigation.
            auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
            data->set_stream(item->stream());
            auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
            station->set_data(data);
            auto answer = std::make_shared<Types::Base::BroadcastAnswer>();
            answer->set_BroadcastSingleViewAnswer(station);
            co_return NavigationTriple{nullptr, answer, QString()};
        };
        // The module gets a factory and not a player; each player it makes writes to the fixture's
        // trace, and nothing is really played.
        playback = std::make_unique<PlaybackControllerModule>([this] { return std::make_unique<TracingPlayer>(trace); },
                                                              navigation);
        // No controllers are handed over here; the station rows get by with the navigation given
        // to the constructor.
        playback->ActivateModule(nullptr, nullptr, nullptr, nullptr, nullptr);
        recorder.SetRadioRecorderFactory([this](auto component) {
            return std::make_unique<FakeRadioRecorder>(std::move(component), trace);
        });
        // Activated after the factory is set, so the module finds the fake recorder whenever it
        // makes one.
        recorder.ActivateModule(*root.ControllersController());
        // The command gets plain pointers to the playback module, the recorder module and the
        // downloader, so these must outlive it. The member order at the end of the class sees to
        // that.
        command = std::make_unique<MenuFlyoutCommand>(root.SessionController(), root.RequestController(),
                                                      root.NavigationController(), playback.get(), &recorder,
                                                      &downloader, root.FrameNavigator());
        // Replaces the launcher so that no file manager opens during the tests; the folder is only
        // noted as a local path.
        command->SetFolderLauncher([this](const QUrl &folder) { trace << QStringLiteral("open ") + folder.toLocalFile(); });
    }

    // The action's trace, the requests it sent to the service last.
    Trace Run(const char *action, Item item, FrameName source = FrameName::RADIO, const QString &resource = {})
    {
        // Both lists are emptied first, so one Run returns what its own action caused and rows of
        // a table do not leak into each other.
        trace.clear();
        sent.clear();
        MenuCommandParameter parameter{QLatin1String(action), source, std::move(item), QString(), resource};
        // The action is run to its end before the trace is read. An action that does nothing must
        // still finish, so this check holds for the empty rows as well.
        EXPECT_TRUE(RunTask(command->ExecuteAsync(std::move(parameter)))) << action;
        // Works on a copy: the requests are added to the result, while the member keeps only what
        // the fakes wrote.
        Trace all = trace;
        // Requests are added after the fakes' entries whatever the real order was, so a result
        // does not tell which of the two came first.
        for (const SentRequest &request : sent) {
            const auto &p = request.parameters;
            // A request without parameters is listed by its path alone. No row expects such a
            // line, so an unforeseen item request makes the comparison fail.
            all << (p ? Request(p->RequestType(), p->ItemId().toInt(), p->NewState(), p->Resource())
                      : QStringLiteral("item request ") + request.path);
        }
        return all;
    }

    // Declared before the downloader, which is initialised with it. Members are destroyed in
    // reverse order, so the trace goes last and the command, which points at the modules, goes
    // first.
    Trace trace;
    FakeEpisodeDownloader downloader{trace};
    std::unique_ptr<PlaybackControllerModule> playback;
    RecorderControllerModule recorder;
    std::unique_ptr<MenuFlyoutCommand> command;
};

// Each row gives an action, an item and the whole trace it must leave. An empty trace means that
// nothing at all was reached, which is how the wrong item kinds, unknown names and missing parts
// are checked.
TEST_F(MenuFlyoutCommandTest, EachActionReachesItsPartWithTheItem)
{
    // Carries a current song because the stop row expects the title too: "stop st-1 now 'Song'".
    const auto playingStation = [] {
        auto item = StationItem(QStringLiteral("st-1"));
        auto now = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
        now->set_Title(QStringLiteral("Song"));
        item->set_CurrentlyPlaying(now);
        return item;
    };
    // Sets the favourite, pinned and banned marks to the same value, so one helper serves the
    // three pairs of actions. The item id 9 is the number expected in the requests.
    const auto favoured = [](int mark) {
        auto item = StationItem(QStringLiteral("st-1"), 9);
        item->set_IsFavorite(mark);
        item->set_IsPinned(mark);
        item->stream()->set_IsBlacklisted(mark);
        return item;
    };
    const auto episode = [] {
        auto item = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>();
        item->set_episode(std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>());
        item->episode()->set_episodeUID(QStringLiteral("ep-1"));
        return item;
    };
    // Its latest episode is ep-9 while the single episode is ep-1, so the trace shows which of the
    // two an action picked up.
    const auto podcast = [] {
        auto item = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
        item->set_latestEpisode(std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>());
        item->latestEpisode()->set_episodeUID(QStringLiteral("ep-9"));
        return item;
    };
    // What a row without a resource expects in its request. The row that gives "suggestion"
    // expects that word in its place.
    const QString radio = QStringLiteral("radio");
    const struct {
        const char *action;
        // A function and not an item, so each row runs on a fresh one and a mark changed by one
        // action cannot reach the next row.
        std::function<Item()> item;
        QString resource;
        // In these rows only UNFAVOR carries the state "active"; the other requests go out with an
        // empty state. The row with a small first letter shows that action names are matched by
        // case.
        Trace expected;
    } rows[] = {
        {"StartRadioListen", playingStation, {}, {"play st-1"}},
        {"StopRadioListen", playingStation, {}, {"stop st-1 now 'Song'"}},
        {"StartRadioRecording", playingStation, {}, {"record st-1"}},
        {"StopRadioRecording", playingStation, {}, {"stop recording st-1"}},
        // the current mark goes out; the page navigation decides from it
        {"FavorRadioStation", [&] { return favoured(0); }, {}, {Request(RequestType::FAVOR, 9, {}, radio)}},
        {"UnfavorRadioStation", [&] { return favoured(1); }, {}, {Request(RequestType::UNFAVOR, 9, "active", radio)}},
        {"FavorRadioStation", [&] { return favoured(0); }, "suggestion",
         {Request(RequestType::FAVOR, 9, {}, "suggestion")}},
        {"BanStation", [&] { return favoured(0); }, {}, {Request(RequestType::BAN_STATION, 9, {}, radio)}},
        {"UnbanStation", [&] { return favoured(1); }, {}, {Request(RequestType::UNBAN_STATION, 9, {}, radio)}},
        {"PinToHome", [&] { return favoured(0); }, {}, {Request(RequestType::PIN_TO_HOME, 9, {}, radio)}},
        {"UnpinFromHome", [&] { return favoured(1); }, {}, {Request(RequestType::UNPIN_FROM_HOME, 9, {}, radio)}},
        {"StartDownloadEpisode", episode, {}, {"start download ep-1"}},
        {"StopDownloadEpisode", episode, {}, {"cancel download ep-1"}},
        {"StartDownloadLatestEpisode", podcast, {}, {"start download ep-9"}},
        {"StopDownloadLatestEpisode", podcast, {}, {"cancel download ep-9"}},
        // of another item kind
        {"StartRadioRecording", podcast, {}, {}},
        {"BanStation", episode, {}, {}},
        {"StartDownloadEpisode", podcast, {}, {}},
        {"StopDownloadLatestEpisode", episode, {}, {}},
        // a station entry without its stream
        {"StartRadioListen", [] { return std::make_shared<BroadcastRadioListItem>(); }, {}, {}},
        // the podcast and episode units and the podcast navigation are not there
        {"StartPodcastListen", podcast, {}, {}},
        {"ShowAllEpisodes", podcast, {}, {}},
        {"startRadioListen", playingStation, {}, {}},
        {"", playingStation, {}, {}},
    };
    // The resource is printed with the action because FavorRadioStation appears twice and the name
    // alone would not tell the failing row.
    for (const auto &row : rows)
        EXPECT_EQ(Run(row.action, row.item(), FrameName::RADIO, row.resource), row.expected)
            << row.action << " " << row.resource.toStdString();
}

TEST_F(MenuFlyoutCommandTest, TilesArePinnedAndUnpinnedThroughTheTilesViewModel)
{
    // Refers to the view model the command works on, so the pin state is read where the action
    // leaves it and not from the trace.
    const auto &tiles = *root.NavigationController()->TilesViewModel();
    const auto station = StationItem(QStringLiteral("st-tile"));
    Run("PinRadioItem", station);
    EXPECT_TRUE(tiles.IsTilePinned(QStringLiteral("st-tile")));
    // Runs on the tile pinned just above; without that first check a false result here would prove
    // nothing.
    Run("UnpinRadioItem", station);
    EXPECT_FALSE(tiles.IsTilePinned(QStringLiteral("st-tile")));
}

TEST_F(MenuFlyoutCommandTest, DeletingALocalFileGoesByItsFileTypeAndThenRechecksThePage)
{
    // the user confirms every deletion
    Shared::ViewModel::NavigationLinks links;
    // The answer 1 stands for the confirming choice. It is given through the links, which have to
    // be active before the first deletion asks.
    links.ShowMessageDialog = [](QString, QString, QStringList, int, int) -> QCoro::Task<int> { co_return 1; };
    Activate(links);
    // A real file in the folder of cuts. Both deletions name this same path, so the difference in
    // outcome comes from the types given with it.
    const QString cut = RecordingFiles::Mp3(RecordingFiles::CutFolder(), QStringLiteral("Song.mp3"));
    const auto &records = *root.NavigationController()->RecordNavigation();

    // a downloaded episode is not one of the recordings: that file stays
    Run("DeleteLocalFile", LocalFile(cut, static_cast<int>(LocalFileType::EPISODE), QStringLiteral("podcast"),
                                     QStringLiteral("individual")));
    EXPECT_TRUE(QFile::exists(cut));

    // The spy starts after the refused deletion, so the single signal expected below belongs to
    // the second one.
    QSignalSpy checked(&records, &Shared::ViewModel::RecordingTabViewModel::RecordNavigationViewModel::AtLeastOneItemExistChanged);
    Run("DeleteLocalFile", LocalFile(cut, static_cast<int>(LocalFileType::RADIO_CUT), QStringLiteral("radio"),
                                     QStringLiteral("individual")));
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_EQ(checked.size(), 1);
    // The deleted file was the only recording, so the recheck must end with an empty page.
    EXPECT_FALSE(records.AtLeastOneItemExist());
}

TEST_F(MenuFlyoutCommandTest, TheMediaFolderOpensOnlyForAFileWithABroadcastType)
{
    // The path is the same for every case and need not exist. The expected folders are not /x,
    // which shows that the folder follows from the broadcast and place types and not from where
    // the file lies.
    const auto file = [](const char *broadcastType, const char *placeType) {
        return LocalFile(QStringLiteral("/x/a.mp3"), 1, QLatin1String(broadcastType), QLatin1String(placeType));
    };
    EXPECT_EQ(Run("OpenMediaFolder", file("radio", "individual")),
              Trace{QStringLiteral("open ") + RecordingFiles::CutFolder()});
    EXPECT_EQ(Run("OpenMediaFolder", file("radio", "continual")),
              Trace{QStringLiteral("open ") + RecordingFiles::StreamFolder()});
    const auto episodes = RunTask(Shared::ViewModel::RecordingTabViewModel::RecordViewerHelper::GetDownloadingFolders(
        QStringLiteral("individual")));
    // Stops the test here if no folder came back, since the next line dereferences the result.
    ASSERT_TRUE(episodes && !episodes->isEmpty());
    EXPECT_EQ(Run("OpenMediaFolder", file("podcast", "")), Trace{QStringLiteral("open ") + *episodes});
    // The place type alone is not enough: "individual" is given, but without a broadcast type no
    // folder is opened.
    EXPECT_TRUE(Run("OpenMediaFolder", file("", "individual")).isEmpty());
    // a station entry has no file
    EXPECT_TRUE(Run("OpenMediaFolder", StationItem(QStringLiteral("st-1"))).isEmpty());
}

TEST_F(MenuFlyoutCommandTest, OnlyTheFivePartRecordIsAParameterAndItRunsAlways)
{
    const auto station = StationItem(QStringLiteral("st-1"));
    // Even an empty parameter is accepted here; the parameter is only judged when the command is
    // executed.
    EXPECT_TRUE(command->CanExecute({}));
    // A bare action name, a bare item and an empty value: each lacks the record that joins the
    // action with its item.
    for (const QVariant &parameter : {QVariant(QStringLiteral("StartRadioListen")),
                                      QVariant::fromValue<QObject *>(station.get()), QVariant()})
        command->Execute(parameter);
    // Execute is not waited for, so pending work gets a turn before the trace is found empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(trace.isEmpty()) << trace.join(u',').toStdString();

    command->Execute(QVariant::fromValue(MenuCommandParameter{QStringLiteral("StartRadioListen"), FrameName::RADIO, station,
                                                              QString(), QString()}));
    // The same call with the full record does arrive, though later, hence the wait. The trace was
    // not cleared in between, so the single entry also shows that the three earlier calls left
    // nothing behind.
    EXPECT_TRUE(WaitUntil([this] { return !trace.isEmpty(); }));
    EXPECT_EQ(trace, Trace{QStringLiteral("play st-1")});
}

} // namespace
} // namespace Wavoret::Testing
