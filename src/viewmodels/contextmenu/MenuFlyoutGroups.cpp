/*
 * Translates the state of one item into menu entries. A page factory creates the object, calls
 * group methods in the order the entries should appear, and moves the list out with Take. Group
 * methods look up a controller status or a pinned tile, choose a text key and an action name from
 * it, and append through Add. The item must not be null, since Add and several groups dereference
 * it.
 */
#include "MenuFlyoutGroups.h"

#include "MenuFlyoutHelper.h"

#include "common/Localization.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "modules/command/CommandControllerModule.h"
#include "modules/controller/ControllersOperationModule.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"
#include "viewmodels/tiles/TilesViewModel.h"

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Common::ShadowDownloaderState;
using Common::ShadowPlayerState;
using Common::ShadowRecorderState;

namespace {

// The one context-menu command of the latest activation; none before the first.
Command::ICommand *ContextCommand(const WavoretViewModel &wavoretViewModel)
{
    // Null when there is no command controller; the entries are then created with a null command.
    const auto *commands = wavoretViewModel.CommandsController();
    return commands ? commands->ContextCommands() : nullptr;
}

// Not found counts as stopped, inactive and so on: the caller's first case.
ShadowPlayerState PlayerState(const MenuFlyoutGroups::Status &status)
{
    // Without a status the listen groups therefore offer to start, provided their other conditions
    // hold.
    return status ? status->PlayerStateIndex() : ShadowPlayerState::STOPPED;
}

bool IsPlaying(ShadowPlayerState state)
{
    // Connecting and buffering count as playing, so the stop entry is offered before playback has
    // really begun.
    return state == ShadowPlayerState::CONNECTING || state == ShadowPlayerState::BUFFERING ||
           state == ShadowPlayerState::PLAYING;
}

} // namespace

// The command is fetched once here and shared by the entries of this menu, so a later change of
// the context command does not reach them.
MenuFlyoutGroups::MenuFlyoutGroups(WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame, Item item)
    : wavoretViewModel(wavoretViewModel), sourceFrame(sourceFrame), item(std::move(item)),
      command(ContextCommand(wavoretViewModel))
{
}

MenuFlyoutGroups::Status MenuFlyoutGroups::HistoryByControllerId(const QString &id) const
{
    return HistoryBy(id, [](const auto &status) { return status.ControllerId(); });
}

MenuFlyoutGroups::Status MenuFlyoutGroups::HistoryByAdditionalId(const QString &id) const
{
    return HistoryBy(id, [](const auto &status) { return status.AdditionalId(); });
}

// Shared search of the two history lookups; idOf picks the id to compare. The template is defined
// in this source file, so its uses have to stay here too.
template<typename IdOf>
MenuFlyoutGroups::Status MenuFlyoutGroups::HistoryBy(const QString &id, IdOf idOf) const
{
    const auto *navigation = wavoretViewModel.NavigationController();
    // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
    // end of the function.
    const auto &updater = navigation ? navigation->StatusUpdater() : nullptr;
    // An empty id is rejected first; otherwise it would match the first status whose own id is
    // empty.
    if (id.isEmpty() || !updater)
        return nullptr;
    for (const auto &status : updater->HistoryStatuses())
        if (status && idOf(*status) == id)
            return status;
    return nullptr;
}

MenuFlyoutGroups::Status MenuFlyoutGroups::LiveByAdditionalId(const QString &id) const
{
    const auto *controllers = wavoretViewModel.ControllersController();
    if (id.isEmpty() || controllers == nullptr)
        return nullptr;
    // Controllers without a state operator or a status are skipped, so a half-filled registry
    // entry does not end the search.
    for (const auto &controller : controllers->Controllers()) {
        const auto &state = controller ? controller->StateOperator() : nullptr;
        if (state && state->Status() && state->Status()->AdditionalId() == id)
            return state->Status();
    }
    return nullptr;
}

bool MenuFlyoutGroups::IsTilePinned(const QString &tileId) const
{
    const auto *navigation = wavoretViewModel.NavigationController();
    const auto &tiles = navigation ? navigation->TilesViewModel() : nullptr;
    // Without navigation or a tiles view model the tile counts as not pinned, and the callers
    // offer to pin it.
    return tiles && tiles->IsTilePinned(tileId);
}

bool MenuFlyoutGroups::IsSmall() const
{
    return item->customStyle() == QLatin1String("small");
}

void MenuFlyoutGroups::Add(const char *key, const char *actionType, const QString &resource, const QString &text)
{
    // A null key selects the literal text instead of a localized string. The item travels along
    // both as a pointer and as its id in decimal, so an itemID of 42 becomes "42".
    entries.push_back(MenuFlyoutHelper::CreateItem(command, key ? Common::Localization::GetString(QLatin1String(key)) : text,
                                                   QLatin1String(actionType), sourceFrame, item,
                                                   QString::number(item->itemID()), resource));
}

void MenuFlyoutGroups::StationListen(const Status &status)
{
    const ShadowPlayerState state = PlayerState(status);
    if (state == ShadowPlayerState::STOPPED)
        Add("contextMenuStartListen", "StartRadioListen");
    else if (IsPlaying(state))
        Add("contextMenuStopListen", "StopRadioListen");
    else if (state == ShadowPlayerState::PAUSED)
        Add("contextMenuContinueListen", "StartRadioListen");
}

void MenuFlyoutGroups::StationRecord(const Status &status)
{
    const ShadowRecorderState state = status ? status->RecorderStateIndex() : ShadowRecorderState::STOPPED;
    // Idle recording counts as not recording, so it offers a start like the stopped state. A state
    // in neither list adds nothing.
    if (state == ShadowRecorderState::STOPPED || state == ShadowRecorderState::IDLINGRECORDING)
        Add("contextMenuStartRecording", "StartRadioRecording");
    else if (state == ShadowRecorderState::CONNECTING || state == ShadowRecorderState::RECORD_WAIT ||
             state == ShadowRecorderState::RECORDING)
        Add("contextMenuStopRecording", "StopRadioRecording");
}

void MenuFlyoutGroups::OpenStation()
{
    Add("contextMenuNavigateToStation", "NavigateToRadioStation");
}

void MenuFlyoutGroups::StationFavourite(const QString &resource)
{
    // Only 0 and 1 produce an entry; with another value the menu has no favourite entry.
    if (item->isFavorite() == 0)
        Add("contextMenuFavor", "FavorRadioStation", resource);
    else if (item->isFavorite() == 1)
        Add("contextMenuUnfavor", "UnfavorRadioStation", resource);
}

void MenuFlyoutGroups::StationBlacklist(int isBlacklisted, const QString &resource)
{
    // Unlike the favourite, this flag always gives an entry: 0 offers the ban, and any other value
    // offers to lift it.
    if (isBlacklisted == 0)
        Add("contextMenuBanStation", "BanStation", resource);
    else
        Add("contextMenuUnbanStation", "UnbanStation", resource);
}

void MenuFlyoutGroups::StationTile(const QString &streamUid)
{
    if (IsTilePinned(streamUid))
        Add("contextMenuUnpinTile", "UnpinRadioItem");
    else
        Add("contextMenuPinTile", "PinRadioItem");
}

void MenuFlyoutGroups::HomePin()
{
    // As with the favourite, a value other than 0 or 1 adds nothing.
    if (item->isPinned() == 0)
        Add("contextMenuPinWavoretHome", "PinToHome");
    else if (item->isPinned() == 1)
        Add("contextMenuUnpinFromWavoretHome", "UnpinFromHome");
}

void MenuFlyoutGroups::PodcastListen(const Status &status, const QString &mediaType)
{
    const ShadowPlayerState state = PlayerState(status);
    const bool audio = mediaType == QLatin1String("audio");
    const bool video = mediaType == QLatin1String("video");
    // Paused comes first and ignores the media type, so an item with an empty type can still be
    // continued. The other two branches need "audio" or "video": playing with "video" gives the
    // stop-watching text.
    if (state == ShadowPlayerState::PAUSED)
        Add(nullptr, "StartPodcastListen", {}, QStringLiteral("Continue"));
    else if (state == ShadowPlayerState::STOPPED && (audio || video))
        Add(audio ? "contextMenuStartListen" : "contextMenuStartWatching", "StartPodcastListen");
    else if (IsPlaying(state) && (audio || video))
        Add(audio ? "contextMenuStopListen" : "contextMenuStopWatching", "StopPodcastListen");
}

void MenuFlyoutGroups::LatestEpisodeDownload(const Status &status, bool stopWhileTagging)
{
    const ShadowDownloaderState state = status ? status->DownloaderStateIndex() : ShadowDownloaderState::INACTIVE;
    // There is no default: a state not listed adds nothing, and the compiler can warn when the
    // enum grows.
    switch (state) {
    case ShadowDownloaderState::INACTIVE:
    case ShadowDownloaderState::CANCELED:
    case ShadowDownloaderState::FINISHED:
    case ShadowDownloaderState::ERROR:
        Add("contextMenuStartDownloadEpisode", "StartDownloadLatestEpisode");
        break;
    case ShadowDownloaderState::TAGGING:
        // With stopWhileTagging set, tagging falls through to the stop entry below; without it the
        // switch ends with no entry.
        if (!stopWhileTagging)
            break;
        [[fallthrough]];
    case ShadowDownloaderState::DOWNLOADING:
    case ShadowDownloaderState::PAUSED:
        Add("contextMenuStopDownloadEpisode", "StopDownloadLatestEpisode");
        break;
    }
}

void MenuFlyoutGroups::AllEpisodes()
{
    Add("contextMenuShowAllEpisodes", "ShowAllEpisodes");
}

void MenuFlyoutGroups::PodcastFavourite()
{
    if (item->isFavorite() == 0)
        Add("contextMenuFavor", "FavorPodcastGroup");
    else if (item->isFavorite() == 1)
        Add("contextMenuUnfavor", "UnfavorPodcastGroup");
}

void MenuFlyoutGroups::PodcastTile(const QString &podcastUid)
{
    if (IsTilePinned(podcastUid))
        Add("contextMenuUnpinTile", "UnpinPodcastItem");
    else
        Add("contextMenuPinTile", "PinPodcastItem");
}

void MenuFlyoutGroups::EpisodeDownload(const Status &status)
{
    const ShadowDownloaderState state = status ? status->DownloaderStateIndex() : ShadowDownloaderState::INACTIVE;
    // Tagging always counts as running here, and every state outside these three offers a start,
    // so exactly one entry is added.
    if (state == ShadowDownloaderState::DOWNLOADING || state == ShadowDownloaderState::PAUSED ||
        state == ShadowDownloaderState::TAGGING)
        Add("contextMenuStopDownloadEpisode", "StopDownloadEpisode");
    else
        Add("contextMenuStartDownloadEpisode", "StartDownloadEpisode");
}

void MenuFlyoutGroups::EpisodeListen(const Status &status, const QString &mediaType)
{
    const ShadowPlayerState state = PlayerState(status);
    const bool audio = mediaType == QLatin1String("audio");
    // An unknown or empty media type has no fitting text, so it adds nothing whatever the player
    // state.
    if (!audio && mediaType != QLatin1String("video"))
        return;
    // Paused matches neither branch and adds nothing, unlike in PodcastListen.
    if (state == ShadowPlayerState::STOPPED)
        Add(audio ? "contextMenuStartListen" : "contextMenuStartWatching", "StartEpisodeListen");
    else if (IsPlaying(state))
        Add(audio ? "contextMenuStopListen" : "contextMenuStopWatching", "StopEpisodeListen");
}

void MenuFlyoutGroups::LocalPlayback(const Status &status)
{
    // Takes no media type, because the texts are the same for audio and video files.
    const ShadowPlayerState state = PlayerState(status);
    if (state == ShadowPlayerState::STOPPED)
        Add("contextMenuStartPlayLocalFile", "StartLocalPlayback");
    else if (IsPlaying(state))
        Add("contextMenuStopPlayLocalFile", "StopLocalPlayback");
}

void MenuFlyoutGroups::DeleteFile()
{
    Add("contextMenuDeleteLocalFile", "DeleteLocalFile");
}

void MenuFlyoutGroups::OpenFolder()
{
    Add("contextMenuOpenParentWindowsFolder", "OpenMediaFolder");
}

void MenuFlyoutGroups::Station(const Types::Radio::BroadcastRadioListItem &station)
{
    const auto &stream = station.stream();
    // Listen and record share this one status. Without a stream it is null, and both offer a
    // start.
    const Status status = stream ? HistoryByControllerId(stream->streamUID()) : nullptr;
    StationListen(status);
    StationRecord(status);
    OpenStation();
}

void MenuFlyoutGroups::FullStation(const Types::Radio::BroadcastRadioListItem &station, const QString &resource)
{
    // Returns before the station groups, so a small station with isPinned 0 gets the single entry
    // "PinToHome".
    if (IsSmall()) {
        HomePin();
        return;
    }
    Station(station);
    StationFavourite(resource);
    // Both groups need data from the stream. With one, a station whose isFavorite is 0 or 1 ends
    // in favourite, blacklist and tile, in that order.
    if (const auto &stream = station.stream()) {
        StationBlacklist(stream->isBlacklisted(), resource);
        StationTile(stream->streamUID());
    }
}

MenuFlyoutGroups::Status MenuFlyoutGroups::PodcastStatus(
    const std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> &podcast, bool onPodcastPage) const
{
    // Both lookups return null for an empty id, so a missing podcast is treated as stopped.
    const QString uid = podcast ? podcast->podcastUID() : QString();
    return onPodcastPage ? LiveByAdditionalId(uid) : HistoryByAdditionalId(uid);
}

void MenuFlyoutGroups::Podcast(const Types::Podcast::Podcast::BroadcastPodcastPodcastListItem &item, bool onPodcastPage)
{
    // The parameter hides the member of the same name in this body, while Add still works on the
    // member. Callers should pass the same object they gave the constructor, or the entries would
    // mix two items.
    const auto &podcast = item.podcast();
    const auto &latest = item.latestEpisode();
    // Two lookups with different keys: the listen entry follows the status found by podcast UID,
    // the download entry the one found by the latest episode's UID.
    PodcastListen(PodcastStatus(podcast, onPodcastPage), latest ? latest->mediaType() : QString());
    // The dashboard offers nothing for a download being tagged; the podcast page offers to stop it.
    LatestEpisodeDownload(HistoryByControllerId(latest ? latest->episodeUID() : QString()), onPodcastPage);
    AllEpisodes();
    if (onPodcastPage)
        PodcastFavourite();
    if (podcast)
        PodcastTile(podcast->podcastUID());
}

void MenuFlyoutGroups::PodcastEpisode(const Types::Podcast::Episode::BroadcastPodcastEpisodeListItem &item,
                                      bool onPodcastPage)
{
    const auto &podcast = item.podcast();
    const auto &episode = item.episode();
    // The two opposite checks around the listen entry place "ShowAllEpisodes" before it on the
    // podcast page and after it elsewhere, so it is added exactly once.
    if (onPodcastPage)
        AllEpisodes();
    // The status is found by podcast UID, while the media type comes from the episode; without an
    // episode only a paused player gives a listen entry.
    PodcastListen(PodcastStatus(podcast, onPodcastPage), episode ? episode->mediaType() : QString());
    if (!onPodcastPage)
        AllEpisodes();
    if (podcast)
        PodcastTile(podcast->podcastUID());
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
