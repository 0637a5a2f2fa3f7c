// The context menus of the pages, by item kind and live state, and what each entry carries: its text,
// icon, style, the context-menu command and the parameter that names its action.

#include "NavigationFixture.h"
#include "StatusIndexes.h"

#include "viewmodels/contextmenu/MenuFlyoutFactory.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include "model/base/BroadcastPinnedItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastLanguageItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/command/MenuCommandParameter.h"
#include "platform/DesktopLaunchers.h"

#include <QDir>

#include <functional>

namespace Wavoret::Shared::ViewModel::ContextMenu {
namespace {

using Common::ControllerState;
using Common::ControllerType;
using Common::FrameName;
using Common::ShadowDownloaderState;
using Common::ShadowPlayerState;
using Common::ShadowRecorderState;
using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;
using Status = std::shared_ptr<Types::LivingItems::ControllerStatus>;

constexpr auto P_STOPPED = ShadowPlayerState::STOPPED;
constexpr auto P_BUFFERING = ShadowPlayerState::BUFFERING;
constexpr auto P_PLAYING = ShadowPlayerState::PLAYING;
constexpr auto P_PAUSED = ShadowPlayerState::PAUSED;
// The two idle states double as default arguments of HistoryEntry, so a table row names a recorder
// or downloader state only where it matters to the expected menu.
constexpr auto R_STOPPED = ShadowRecorderState::STOPPED;
constexpr auto D_INACTIVE = ShadowDownloaderState::INACTIVE;

// Builds one started status for the history. The id is the stream, episode or file uid, and
// additionalId is the podcast uid for an episode and empty for stations and files. The type is
// UNKNOWN for all kinds alike, so a menu can find its state only through the ids.
Status HistoryEntry(const QString &id, const QString &additionalId, ShadowPlayerState player,
                    ShadowRecorderState recorder = R_STOPPED, ShadowDownloaderState downloader = D_INACTIVE)
{
    return Testing::MakeStatus(ControllerType::UNKNOWN, id, additionalId,
                               {ControllerState::STARTED, player, recorder, downloader});
}

// What a row varies about a station; the defaults give one with a stream that is neither
// favourite, banned nor pinned. Rows fill it with designated initializers, which must follow the
// order of declaration, so a new field's place matters. The table expects a favour entry for
// isFavorite 0, an unfavour entry for 1 and neither for -1, while the isBlacklisted values -1 and
// 2 both lead to UnbanStation.
struct StationShape {
    int isFavorite = 0;
    int isBlacklisted = 0;
    QString style = QString();
    bool stream = true;
    int isPinned = 0;
};

// The stream uid "st-1" is what history entries and launchers are matched against, so a history
// entry for "st-2" must leave this station's menu unchanged. The item id 42 is separate from it
// and reaches the menu parameter as the text "42".
std::shared_ptr<Types::Radio::BroadcastRadioListItem> Station(StationShape shape = {})
{
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    item->set_itemID(42);
    item->set_isFavorite(shape.isFavorite);
    item->set_isPinned(shape.isPinned);
    item->set_customStyle(shape.style);
    // Without a stream there is no uid to ban or to pin, and the matching rows expect BanStation
    // and PinRadioItem to be gone while listening, recording and navigation stay.
    if (shape.stream) {
        auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
        stream->set_streamUID(QStringLiteral("st-1"));
        stream->set_isBlacklisted(shape.isBlacklisted);
        item->set_stream(std::move(stream));
    }
    return item;
}

std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> Podcast()
{
    auto podcast = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcast>();
    podcast->set_podcastUID(QStringLiteral("pod-1"));
    return podcast;
}

// Both uids are fixed, and the podcast uid equals that of Podcast(), so HistoryEntry("ep-1",
// "pod-1", ...) describes this very episode wherever it is placed. Only the media type varies,
// because it decides whether a listening entry is offered.
std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisode> Episode(const QString &mediaType)
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisode>();
    episode->set_episodeUID(QStringLiteral("ep-1"));
    episode->set_podcastUID(QStringLiteral("pod-1"));
    episode->set_mediaType(mediaType);
    return episode;
}

// The style picks between two kinds of menu: on the podcast page a "small" item gets just
// PinToHome, while an empty style gets the full list. On the dashboard it is the other way round,
// as the small item has the entries and the empty style gives an empty menu.
Item PodcastItem(const QString &style, const QString &latestMediaType = QStringLiteral("audio"))
{
    auto item = std::make_shared<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>();
    item->set_isFavorite(0);
    item->set_isPinned(0);
    item->set_customStyle(style);
    item->set_podcast(Podcast());
    item->set_latestEpisode(Episode(latestMediaType));
    return item;
}

// Unlike EpisodeDetail, this item carries its podcast beside the episode. The menus expected for
// it work on the podcast, with ShowAllEpisodes and the podcast's pin entry.
Item EpisodeItem(const QString &mediaType)
{
    auto item = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeListItem>();
    item->set_podcast(Podcast());
    item->set_episode(Episode(mediaType));
    return item;
}

// Only the episode is set here; the podcast is known just through the podcastUID inside it, which
// is enough to match a history entry.
Item EpisodeDetail(const QString &mediaType)
{
    auto item = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>();
    item->set_episode(Episode(mediaType));
    return item;
}

// The uid is written through file() without setting a file first, so the item has to come with one
// from its construction.
Item LocalFile()
{
    auto item = std::make_shared<Types::Local::BroadcastLocalListItem>();
    item->file()->set_fileUID(QStringLiteral("f-1"));
    return item;
}

// Works for every item type that has set_isPinned. That flag alone chooses between PinToHome and
// UnpinFromHome, except that a BroadcastPinnedItem with 0 is expected to give an empty menu, not
// an offer to pin.
template<class T>
Item Label(int isPinned)
{
    auto item = std::make_shared<T>();
    item->set_isPinned(isPinned);
    return item;
}

// The icon each action shows.
QString IconFor(const QString &action)
{
    // value() returns an empty string for an action that is not listed, so FavorRadioStation,
    // BanStation or PinToHome are thereby expected to have no icon. An action that gains an icon
    // in the factory needs a row here, or the table test fails for each menu that contains it.
    static const QHash<QString, QString> icons{
        {QStringLiteral("StartRadioListen"), QStringLiteral("media-playback-start")},
        {QStringLiteral("StartLocalPlayback"), QStringLiteral("media-playback-start")},
        {QStringLiteral("StartPodcastListen"), QStringLiteral("media-playback-start")},
        {QStringLiteral("StartEpisodeListen"), QStringLiteral("media-playback-start")},
        {QStringLiteral("StopRadioListen"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("StopLocalPlayback"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("StopPodcastListen"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("StopEpisodeListen"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("StartRadioRecording"), QStringLiteral("media-record")},
        {QStringLiteral("StopRadioRecording"), QStringLiteral("media-playback-stop")},
        {QStringLiteral("StopDownloadEpisode"), QStringLiteral("media-playback-stop")},
        {QStringLiteral("StopDownloadLatestEpisode"), QStringLiteral("media-playback-stop")},
        {QStringLiteral("StartDownloadEpisode"), QStringLiteral("document-save")},
        {QStringLiteral("StartDownloadLatestEpisode"), QStringLiteral("document-save")},
        {QStringLiteral("DeleteLocalFile"), QStringLiteral("edit-delete")},
        {QStringLiteral("NavigateToRadioStation"), QStringLiteral("go-next")},
        {QStringLiteral("ShowAllEpisodes"), QStringLiteral("go-next")},
    };
    return icons.value(action);
}

// value() does not fail when the variant holds another type but returns a default-constructed
// parameter, so a wrongly typed parameter shows up as a mismatch of the action names.
Command::MenuCommandParameter ParameterOf(const MenuFlyoutItem &entry)
{
    return entry.CommandParameter().value<Command::MenuCommandParameter>();
}

// Keeps the order of the menu, so comparing the result with a row checks the sequence of the
// entries as well as their presence.
QStringList Actions(const MenuEntries &entries)
{
    QStringList actions;
    for (const auto &entry : entries)
        actions << ParameterOf(*entry).ActionType;
    return actions;
}

// Builds menus against the fixture's root. Besides the item and the page, a menu depends on two
// outside sources that the tests have to control: the status history and the launchers on disk.
class MenuFlyoutFactoryTest : public Testing::NavigationFixture {
protected:
    // The base set-up has to come first, since the commands module is activated on its root. The
    // module must be active before a menu is made, because entries are compared with its context
    // command and one test invokes it.
    void SetUp() override
    {
        NavigationFixture::SetUp();
        root.CommandsController()->ActivateModule(root);
        // Launchers are files and outlive a test. One left over for "st-1" would turn an expected
        // PinRadioItem into UnpinRadioItem.
        QDir(Platform::DesktopLaunchers::Folder()).removeRecursively();
    }

    // Returns no value when the factory has no menu for the item on that page, and an empty list
    // when it has one but no entry applies. The tests keep the two apart.
    std::optional<MenuEntries> Menu(const Item &item, FrameName page, const QList<Status> &history = {})
    {
        // Each menu over the history of a status updater of its own.
        Activate();
        // The history has to be complete before CreateMenu runs, as the entries are chosen from
        // the state found at that moment.
        for (const auto &status : history)
            root.NavigationController()->StatusUpdater()->Update(status, Common::UpdateType::ALL);
        return MenuFlyoutFactory().CreateMenu(item, root, page);
    }
};

// Walks a table of item, page and state against the expected actions in order. For stations,
// PLAYING and BUFFERING give the stop entry, PAUSED and STOPPED the start entry. An
// IDLINGRECORDING recorder still offers StartRadioRecording, CONNECTING and RECORD_WAIT offer
// StopRadioRecording, and TAGGING offers no recording entry at all.
TEST_F(MenuFlyoutFactoryTest, EachPageOffersTheEntriesOfTheItemsKindAndState)
{
    // The same state can mean different things by page, so a rule seen on one must not be carried
    // to another. A downloader in TAGGING removes the download entry on the dashboard, but gives
    // StopDownloadLatestEpisode on the podcast page and StopDownloadEpisode on the episode page. A
    // paused player gives a start entry for a station, yet no playback entry for a local file or
    // on the episode page.
    const struct {
        const char *name;
        FrameName page;
        // A function rather than an item, so each row gets a fresh object, built only when its
        // turn comes.
        std::function<Item()> item;
        // Fed to the status updater in order. An empty list stands for an item with no known
        // state, for which the expected entries are those of a stopped player and an idle recorder
        // or downloader.
        QList<Status> history;
        // Uids that have a launcher on the desktop. These decide between PinRadioItem and
        // UnpinRadioItem, or PinPodcastItem and UnpinPodcastItem; the item's own isPinned flag
        // decides only between PinToHome and UnpinFromHome.
        QStringList pinned;
        // No value means that no menu may exist, an empty list that the menu exists without
        // entries. A podcast on the radio page is the first case, a large station on the dashboard
        // the second.
        std::optional<QStringList> actions;
    } rows[] = {
        {"playing and idling station", FrameName::RADIO, [] { return Station(); },
         {HistoryEntry("st-1", {}, P_PLAYING, ShadowRecorderState::IDLINGRECORDING)}, {},
         QStringList{"StopRadioListen", "StartRadioRecording", "NavigateToRadioStation", "FavorRadioStation",
                     "BanStation", "PinRadioItem"}},
        {"favourite, banned and pinned station", FrameName::RADIO,
         [] { return Station({.isFavorite = 1, .isBlacklisted = -1}); }, {HistoryEntry("st-1", {}, P_STOPPED)}, {"st-1"},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation", "UnfavorRadioStation",
                     "UnbanStation", "UnpinRadioItem"}},
        {"recorder connecting", FrameName::RADIO, [] { return Station({.isFavorite = -1}); },
         {HistoryEntry("st-1", {}, P_BUFFERING, ShadowRecorderState::CONNECTING)}, {},
         QStringList{"StopRadioListen", "StopRadioRecording", "NavigateToRadioStation", "BanStation", "PinRadioItem"}},
        {"recorder waiting for a song, player paused", FrameName::RADIO, [] { return Station({.isBlacklisted = 2}); },
         {HistoryEntry("st-1", {}, P_PAUSED, ShadowRecorderState::RECORD_WAIT)}, {},
         QStringList{"StartRadioListen", "StopRadioRecording", "NavigateToRadioStation", "FavorRadioStation",
                     "UnbanStation", "PinRadioItem"}},
        {"recorder tagging: no recording entry", FrameName::RADIO, [] { return Station(); },
         {HistoryEntry("st-1", {}, P_STOPPED, ShadowRecorderState::TAGGING)}, {},
         QStringList{"StartRadioListen", "NavigateToRadioStation", "FavorRadioStation", "BanStation", "PinRadioItem"}},
        {"another station's state", FrameName::RADIO, [] { return Station(); },
         {HistoryEntry("st-2", {}, P_PLAYING, ShadowRecorderState::RECORDING)}, {},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation", "FavorRadioStation",
                     "BanStation", "PinRadioItem"}},
        {"station without stream", FrameName::RADIO, [] { return Station({.stream = false}); }, {}, {},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation", "FavorRadioStation"}},
        {"small station on the radio page", FrameName::RADIO, [] { return Station({.style = "small"}); }, {}, {},
         QStringList{"PinToHome"}},
        {"small station pinned home", FrameName::RADIO, [] { return Station({.style = "small", .isPinned = 1}); }, {},
         {}, QStringList{"UnpinFromHome"}},
        {"pinned entry", FrameName::RADIO, [] { return Label<Types::Base::BroadcastPinnedItem>(1); }, {}, {},
         QStringList{"UnpinFromHome"}},
        {"pinned entry no longer pinned", FrameName::RADIO, [] { return Label<Types::Base::BroadcastPinnedItem>(0); },
         {}, {}, QStringList{}},
        {"label", FrameName::RADIO, [] { return Label<Types::Base::BroadcastLabelItem>(0); }, {}, {},
         QStringList{"PinToHome"}},
        {"podcast on the radio page", FrameName::RADIO, [] { return PodcastItem({}); }, {}, {}, std::nullopt},

        {"small station on the dashboard", FrameName::DASHBOARD, [] { return Station({.style = "small"}); },
         {HistoryEntry("st-1", {}, P_PLAYING)}, {},
         QStringList{"StopRadioListen", "StartRadioRecording", "NavigateToRadioStation", "PinRadioItem"}},
        {"small station without stream on the dashboard", FrameName::DASHBOARD,
         [] { return Station({.style = "small", .stream = false}); }, {}, {},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation"}},
        {"large station on the dashboard", FrameName::DASHBOARD, [] { return Station({.style = "large"}); }, {}, {},
         QStringList{}},
        {"paused small podcast on the dashboard", FrameName::DASHBOARD, [] { return PodcastItem("small"); },
         {HistoryEntry("ep-1", "pod-1", P_PAUSED)}, {"pod-1"},
         QStringList{"StartPodcastListen", "StartDownloadLatestEpisode", "ShowAllEpisodes", "UnpinPodcastItem"}},
        {"latest episode tagged, on the dashboard", FrameName::DASHBOARD, [] { return PodcastItem("small", "video"); },
         {HistoryEntry("ep-1", "pod-1", P_PLAYING, R_STOPPED, ShadowDownloaderState::TAGGING)}, {},
         QStringList{"StopPodcastListen", "ShowAllEpisodes", "PinPodcastItem"}},
        {"large podcast on the dashboard", FrameName::DASHBOARD, [] { return PodcastItem({}); }, {}, {}, QStringList{}},
        {"episode of another media type on the dashboard", FrameName::DASHBOARD,
         [] { return EpisodeItem(QStringLiteral("text")); }, {}, {}, QStringList{"ShowAllEpisodes", "PinPodcastItem"}},
        {"paused episode of another media type on the dashboard", FrameName::DASHBOARD,
         [] { return EpisodeItem(QStringLiteral("text")); }, {HistoryEntry("ep-1", "pod-1", P_PAUSED)}, {},
         QStringList{"StartPodcastListen", "ShowAllEpisodes", "PinPodcastItem"}},

        // The podcast page asks the live controllers for listening: the history's playing is not looked at.
        {"latest episode tagged, on the podcast page", FrameName::PODCAST, [] { return PodcastItem({}); },
         {HistoryEntry("ep-1", "pod-1", P_PLAYING, R_STOPPED, ShadowDownloaderState::TAGGING)}, {},
         QStringList{"StartPodcastListen", "StopDownloadLatestEpisode", "ShowAllEpisodes", "FavorPodcastGroup",
                     "PinPodcastItem"}},
        {"latest episode of another media type", FrameName::PODCAST, [] { return PodcastItem({}, "text"); },
         {HistoryEntry("ep-1", "pod-1", P_STOPPED, R_STOPPED, ShadowDownloaderState::ERROR)}, {},
         QStringList{"StartDownloadLatestEpisode", "ShowAllEpisodes", "FavorPodcastGroup", "PinPodcastItem"}},
        {"small podcast on the podcast page", FrameName::PODCAST, [] { return PodcastItem("small"); }, {}, {},
         QStringList{"PinToHome"}},
        {"episode on the podcast page", FrameName::PODCAST, [] { return EpisodeItem(QStringLiteral("video")); }, {},
         {"pod-1"}, QStringList{"ShowAllEpisodes", "StartPodcastListen", "UnpinPodcastItem"}},
        {"language", FrameName::PODCAST, [] { return Label<Types::Podcast::Podcast::BroadcastPodcastLanguageItem>(1); },
         {}, {}, QStringList{"UnpinFromHome"}},
        {"category", FrameName::PODCAST, [] { return Label<Types::Podcast::Podcast::BroadcastPodcastCategoryItem>(0); },
         {}, {}, QStringList{"PinToHome"}},

        {"episode being tagged", FrameName::EPISODE, [] { return EpisodeDetail(QStringLiteral("audio")); },
         {HistoryEntry("ep-1", "pod-1", P_STOPPED, R_STOPPED, ShadowDownloaderState::TAGGING)}, {},
         QStringList{"StopDownloadEpisode", "StartEpisodeListen"}},
        {"paused episode", FrameName::EPISODE, [] { return EpisodeDetail(QStringLiteral("audio")); },
         {HistoryEntry("ep-1", "pod-1", P_PAUSED, R_STOPPED, ShadowDownloaderState::FINISHED)}, {},
         QStringList{"StartDownloadEpisode"}},
        {"video episode downloading and playing", FrameName::EPISODE, [] { return EpisodeDetail(QStringLiteral("video")); },
         {HistoryEntry("ep-1", "pod-1", P_PLAYING, R_STOPPED, ShadowDownloaderState::DOWNLOADING)}, {},
         QStringList{"StopDownloadEpisode", "StopEpisodeListen"}},
        {"episode of another media type", FrameName::EPISODE, [] { return EpisodeDetail(QStringLiteral("text")); }, {},
         {}, QStringList{"StartDownloadEpisode"}},
        {"station on the episode page", FrameName::EPISODE, [] { return Station(); }, {}, {}, std::nullopt},

        {"local file", FrameName::RECORD, LocalFile, {}, {},
         QStringList{"StartLocalPlayback", "DeleteLocalFile", "OpenMediaFolder"}},
        {"local file playing", FrameName::RECORD, LocalFile, {HistoryEntry("f-1", {}, P_BUFFERING)}, {},
         QStringList{"StopLocalPlayback", "DeleteLocalFile", "OpenMediaFolder"}},
        {"local file paused", FrameName::RECORD, LocalFile, {HistoryEntry("f-1", {}, P_PAUSED)}, {},
         QStringList{"DeleteLocalFile", "OpenMediaFolder"}},
        {"station on the recordings page", FrameName::RECORD, [] { return Station(); }, {}, {},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation"}},

        {"station in the more-info lists", FrameName::SINGLE_RADIO, [] { return Station(); }, {}, {},
         QStringList{"StartRadioListen", "StartRadioRecording", "NavigateToRadioStation", "FavorRadioStation",
                     "BanStation", "PinRadioItem"}},
        {"small station in the more-info lists", FrameName::SINGLE_RADIO, [] { return Station({.style = "small"}); },
         {}, {}, QStringList{"PinToHome"}},
        {"podcast in the more-info lists", FrameName::SINGLE_RADIO, [] { return PodcastItem({}); }, {}, {},
         QStringList{}},
        {"label in the more-info lists", FrameName::SINGLE_RADIO, [] { return Label<Types::Base::BroadcastLabelItem>(0); },
         {}, {}, std::nullopt},

        {"a page without menus", FrameName::SETTING, [] { return Station(); }, {}, {}, std::nullopt},
        {"no item", FrameName::RADIO, [] { return Item(); }, {}, {}, std::nullopt},
    };
    for (const auto &row : rows) {
        // SetUp clears the folder once per test, but all rows run in one test. Without this, the
        // "st-1" launcher of the second row would make the third row show UnpinRadioItem instead
        // of PinRadioItem.
        QDir(Platform::DesktopLaunchers::Folder()).removeRecursively();
        // Podcast uids are written under "radio" too, and the rows still expect UnpinPodcastItem.
        // A failed write ends the test here, before it could pass for a wrong menu.
        for (const QString &id : row.pinned)
            ASSERT_TRUE(Platform::DesktopLaunchers::Write({QStringLiteral("radio"), id, QStringLiteral("x"), {}}));
        // Held for the whole row, because the parameter is later compared with this same pointer.
        const Item item = row.item();
        const auto menu = Menu(item, row.page, row.history);
        // Must be an ASSERT, since both optionals are dereferenced below. It leaves the whole
        // test, so later rows do not run after such a mismatch.
        ASSERT_EQ(menu.has_value(), row.actions.has_value()) << row.name;
        // Skipping here also protects the row without an item, whose null pointer would otherwise
        // be dereferenced for its itemID.
        if (!menu)
            continue;
        EXPECT_EQ(Actions(*menu), *row.actions) << row.name;
        // These checks hold for each entry whatever its action. For rows that expect an empty list
        // the loop does nothing.
        for (const auto &entry : *menu) {
            const auto parameter = ParameterOf(*entry);
            EXPECT_EQ(entry->Icon(), IconFor(parameter.ActionType)) << row.name << " " << parameter.ActionType.toStdString();
            EXPECT_EQ(entry->Style(), QStringLiteral("MenuFlyoutItemWithIcon")) << row.name;
            // All entries share one command, so the ActionType in the parameter is the only thing
            // that tells a click on one from a click on another.
            EXPECT_EQ(entry->Command(), root.CommandsController()->ContextCommands()) << row.name;
            // Only asks for some text, which catches an action without one; the exact wording is
            // checked for chosen entries in the next test.
            EXPECT_FALSE(entry->Text().isEmpty()) << row.name << " " << parameter.ActionType.toStdString();
            EXPECT_EQ(parameter.SourceFrame, row.page) << row.name;
            // Compares shared pointers, so the entry has to carry the very item the menu was made
            // for, not an equal copy.
            EXPECT_EQ(parameter.Item, item) << row.name;
            EXPECT_EQ(parameter.ItemId, QString::number(item->itemID())) << row.name;
            EXPECT_EQ(parameter.Resource, QString()) << row.name << ": no more-info tab is in front";
        }
    }
}

// Checks wording that the action name alone does not settle: a start action can read "Continue" or
// "Watch", depending on the player state and the media type.
TEST_F(MenuFlyoutFactoryTest, AnEntrysTextIsItsKeysAndAPausedPodcastContinues)
{
    const auto station = Menu(Station(), FrameName::RADIO, {HistoryEntry("st-1", {}, P_PLAYING)});
    ASSERT_TRUE(station);
    QStringList texts;
    for (const auto &entry : *station)
        texts << entry->Text();
    // The texts follow the order of the actions, from StopRadioListen to PinRadioItem. The
    // parentheses around the list are needed, as the macro would otherwise split it at its commas.
    EXPECT_EQ(texts, (QStringList{"Stop listening", "Record", "Open station", "Favor", "Ban station",
                                  "Add a launcher to the desktop"}));

    // The action of this first entry is still StartPodcastListen; only the text tells that
    // playback is resumed. The latest episode is a video here, so the paused state decides the
    // text even for a video.
    const auto paused = Menu(PodcastItem("small", "video"), FrameName::DASHBOARD, {HistoryEntry("ep-1", "pod-1", P_PAUSED)});
    ASSERT_TRUE(paused && !paused->empty());
    EXPECT_EQ(paused->front()->Text(), QStringLiteral("Continue"));
    const auto video = Menu(EpisodeDetail(QStringLiteral("video")), FrameName::EPISODE);
    // The download entry comes first and the listening entry last, so back() is the one to read,
    // and the size check makes sure that both are there.
    ASSERT_TRUE(video && video->size() == 2);
    EXPECT_EQ(video->back()->Text(), QStringLiteral("Watch"));
}

// Follows a click through to its effect on disk, then makes a second menu to see that the effect
// is read back.
TEST_F(MenuFlyoutFactoryTest, AClickOnAnEntryRunsTheContextCommandWithItsAction)
{
    const auto menu = Menu(Station(), FrameName::RADIO);
    ASSERT_TRUE(menu && !menu->empty());
    const auto pin = menu->back();
    // An ASSERT, so that Invoke never runs a different action, such as banning the station, if the
    // order of the entries changes.
    ASSERT_EQ(ParameterOf(*pin).ActionType, QStringLiteral("PinRadioItem"));
    pin->Invoke();
    // The launcher need not exist yet when Invoke returns, so the test waits for it instead of
    // checking once.
    EXPECT_TRUE(Testing::WaitUntil([] { return Platform::DesktopLaunchers::Exists(QStringLiteral("radio"), QStringLiteral("st-1")); }));
    // The entries of the first menu stay as they were made; the changed launcher is only seen by
    // building a menu again.
    const auto again = Menu(Station(), FrameName::RADIO);
    ASSERT_TRUE(again && !again->empty());
    EXPECT_EQ(ParameterOf(*again->back()).ActionType, QStringLiteral("UnpinRadioItem"));
}

// Adds an active controllers module, so that a menu can find a controller in use and not only the
// history.
class LiveControllersMenuTest : public MenuFlyoutFactoryTest {
protected:
    void SetUp() override
    {
        MenuFlyoutFactoryTest::SetUp();
        // The session is set before the controllers module is activated, because the module is
        // handed the session controller.
        root.SessionController()->SetEmptySession();
        root.ControllersController()->ActivateModule(*root.SessionController(), *root.RequestController(), nullptr);
    }

    void TearDown() override
    {
        // The controllers are stopped while the root still exists, thus before the base tear-down.
        // value_or(false) turns a task that gave no result into a failure as well.
        EXPECT_TRUE(Testing::RunTask(root.ControllersController()->StopAllControllers()).value_or(false));
        MenuFlyoutFactoryTest::TearDown();
    }
};

// Sets the state on a live controller and leaves the history empty, so a stop entry on the podcast
// page can come from the controller alone.
TEST_F(LiveControllersMenuTest, ThePodcastPageListensByTheLiveControllerOfThePodcast)
{
    using EpisodeController = Modules::Controller::ControllersOperationModule::EpisodeController;
    // The uids repeat those of Episode(), as the menu items built below have to lead to this
    // controller.
    auto episode = std::make_shared<EpisodeController::Episode>();
    episode->set_episodeUID(QStringLiteral("ep-1"));
    episode->set_podcastUID(QStringLiteral("pod-1"));
    episode->set_mediaType(QStringLiteral("audio"));
    const auto controller = root.ControllersController()->GetEpisodeControllerForUsing(episode, false);
    ASSERT_TRUE(controller && controller->StateOperator());
    // The player state is set directly on the controller's status, so nothing has to be played to
    // reach PLAYING or PAUSED.
    const auto &status = controller->StateOperator()->Status();

    const struct {
        ShadowPlayerState player;
        QString podcastAction;
        QString episodeAction;
    } rows[] = {
        {P_PLAYING, "StopPodcastListen", "StopPodcastListen"},
        {P_PAUSED, "StartPodcastListen", "StartPodcastListen"},
        {P_STOPPED, "StartPodcastListen", "StartPodcastListen"},
    };
    for (const auto &row : rows) {
        status->set_PlayerStateIndex(row.player);
        const auto podcast = Menu(PodcastItem({}), FrameName::PODCAST);
        ASSERT_TRUE(podcast && !podcast->empty());
        EXPECT_EQ(ParameterOf(*podcast->front()).ActionType, row.podcastAction) << static_cast<int>(row.player);
        const auto episodeMenu = Menu(EpisodeItem(QStringLiteral("audio")), FrameName::PODCAST);
        ASSERT_TRUE(episodeMenu && episodeMenu->size() >= 2);
        // For an episode item ShowAllEpisodes comes first and listening second, hence index 1
        // here, but front() for the podcast above.
        EXPECT_EQ(ParameterOf(*episodeMenu->at(1)).ActionType, row.episodeAction) << static_cast<int>(row.player);
    }
    // The dashboard reads the history, which has no entry for it.
    status->set_PlayerStateIndex(P_PLAYING);
    // The state was set back to PLAYING because the last row left it STOPPED, in which case
    // StartPodcastListen would prove nothing. With a playing controller, a start entry shows that
    // the dashboard did not ask it.
    const auto dashboard = Menu(PodcastItem("small"), FrameName::DASHBOARD);
    ASSERT_TRUE(dashboard && !dashboard->empty());
    EXPECT_EQ(ParameterOf(*dashboard->front()).ActionType, QStringLiteral("StartPodcastListen"));
}

} // namespace
} // namespace Wavoret::Shared::ViewModel::ContextMenu
