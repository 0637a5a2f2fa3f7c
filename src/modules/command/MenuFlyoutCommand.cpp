/*
 * Turns a context-menu parameter into one call on the part that serves the action. Execute unpacks
 * the parameter and starts ExecuteAsync, which drops empty items, looks up the parts and compares
 * the action name branch by branch. Small helpers narrow the item to the kind a branch needs and
 * give null or an empty text when it does not fit, which ends the action quietly. For ban,
 * favourite and home-pin actions the item's current state is passed on, while elsewhere the name
 * picks the call.
 */
#include "MenuFlyoutCommand.h"

#include "RadioItemStation.h"

#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/recorder/RecorderControllerModule.h"

#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/recordingtab/RecordViewerHelper.h"
#include "viewmodels/tiles/TilesViewModel.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QDesktopServices>

namespace Wavoret::Shared::Command {

using Types::Base::BroadcastBaseItem;
using Types::Local::BroadcastLocalListItem;
using Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem;
using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;
using Types::Radio::BroadcastRadioListItem;
using ViewModel::RecordingTabViewModel::RecordViewerHelper;

namespace {

// Gives null both for a null item and for one of another class; otherwise the result shares
// ownership with the parameter's item.
template<class T>
std::shared_ptr<T> ItemOf(const MenuCommandParameter &parameter)
{
    return std::dynamic_pointer_cast<T>(parameter.Item);
}

// A station without a stream is treated like a wrong kind, because the callers read the stream or
// build an entity from the item.
std::shared_ptr<BroadcastRadioListItem> StationItemOf(const MenuCommandParameter &parameter)
{
    auto item = ItemOf<BroadcastRadioListItem>(parameter);
    return item && item->stream() ? item : nullptr;
}

// Requires the file as well, so that callers may dereference file() without testing again.
std::shared_ptr<BroadcastLocalListItem> LocalItemOf(const MenuCommandParameter &parameter)
{
    auto item = ItemOf<BroadcastLocalListItem>(parameter);
    return item && item->file() ? item : nullptr;
}

// The episode uid an action downloads: an episode entry's own or a podcast entry's latest episode's.
QString EpisodeUidOf(const MenuCommandParameter &parameter, bool latestEpisode)
{
    // The podcast entry itself is the menu's item here, so its latest episode has to be looked up
    // and may be absent. The empty text then tells the caller there is nothing to download.
    if (latestEpisode) {
        const auto podcast = ItemOf<BroadcastPodcastPodcastListItem>(parameter);
        return podcast && podcast->latestEpisode() ? podcast->latestEpisode()->episodeUID() : QString();
    }
    const auto episode = ItemOf<BroadcastPodcastEpisodeDetailListItem>(parameter);
    return episode && episode->episode() ? episode->episode()->episodeUID() : QString();
}

// Both pointers are taken by value so that the coroutine keeps the view model and the item alive
// across the wait, even if navigation switches to another view model meanwhile.
QCoro::Task<> DeleteLocalFile(std::shared_ptr<ViewModel::RecordingTabViewModel::RecordNavigationViewModel> records,
                              std::shared_ptr<BroadcastLocalListItem> item)
{
    // Downloaded episodes belong to the downloads block, which comes with the download module.
    if (item->file()->fileType() == static_cast<int>(Common::LocalFileType::EPISODE))
        co_return;
    const auto viewer = records->RecordedViewer();
    // The check for remaining items comes after the wait, since earlier it would still count the
    // item being deleted.
    co_await viewer->DeleteItem(std::move(item));
    records->CheckForItemsExisting();
}

// The launcher is a copy for the same reason: the command it came from may be gone when the folder
// is known.
QCoro::Task<> OpenMediaFolder(std::shared_ptr<BroadcastLocalListItem> item, MenuFlyoutCommand::FolderLauncher launch)
{
    const auto &file = *item->file();
    QString folder;
    // A type of "radio" asks for the recording folder of the file's place; any other type asks for
    // the individual downloads folder. The comparison is case-sensitive.
    if (file.broadcastType() == QLatin1String("radio"))
        folder = co_await RecordViewerHelper::GetRecordingFolders(file.placeType());
    else
        folder = co_await RecordViewerHelper::GetDownloadingFolders(QStringLiteral("individual"));
    if (!folder.isEmpty())
        launch(QUrl::fromLocalFile(folder));
}

} // namespace

// Stores the pointers without calling through them, so the modules need not be ready yet. The
// launcher starts as the desktop service, whose success result is ignored, and can be swapped
// through SetFolderLauncher.
MenuFlyoutCommand::MenuFlyoutCommand(SessionControllerModule *sessionController,
                                     RequestControllerModule *requestController,
                                     NavigationControllerModule *navigationController,
                                     PlaybackControllerModule *playbackController,
                                     RecorderControllerModule *recorderController,
                                     EpisodeDownloader *downloaderController,
                                     ViewModel::FrameNavigatorViewModel *frameNavigator, QObject *parent)
    : ICommand(parent), sessionController(sessionController), requestController(requestController),
      playbackController(playbackController), recorderController(recorderController),
      navigationController(navigationController), downloaderController(downloaderController),
      frameNavigator(frameNavigator), folderLauncher([](const QUrl &folder) { QDesktopServices::openUrl(folder); })
{
}

// Entries stay enabled whatever the item is; whether an action applies is settled in ExecuteAsync.
bool MenuFlyoutCommand::CanExecute(const QVariant &) const
{
    return true;
}

void MenuFlyoutCommand::Execute(const QVariant &parameter)
{
    // The type must match exactly, with no conversion tried, so an invalid variant or a text stops
    // here.
    if (parameter.metaType() != QMetaType::fromType<MenuCommandParameter>())
        return;
    // nobody awaits it: the pages show the outcome
    ExecuteAsync(parameter.value<MenuCommandParameter>());
}

// Every branch reads what it needs of this command before its one wait and nothing after it: a new
// activation may replace the command meanwhile.
QCoro::Task<> MenuFlyoutCommand::ExecuteAsync(MenuCommandParameter parameter)
{
    // These are references into the parameter, which was taken by value and lives in the
    // coroutine's frame, so they stay valid after a wait.
    const QString &action = parameter.ActionType;
    const Common::FrameName source = parameter.SourceFrame;
    const std::shared_ptr<BroadcastBaseItem> &item = parameter.Item;
    if (!item)
        co_return;
    const auto *navigation = navigationController;
    // Each lookup tolerates a null module and yields null, and the branches test the result. One
    // absent part thus disables its own actions and leaves the others working.
    auto *radioUnit = playbackController ? playbackController->Radio() : nullptr;
    auto *radioRecorder = recorderController ? recorderController->RadioRecorder() : nullptr;
    const auto pages = navigation ? navigation->PageNavigation() : nullptr;
    const auto tiles = navigation ? navigation->TilesViewModel() : nullptr;

    if (action == QLatin1String("StartRadioListen") || action == QLatin1String("StopRadioListen")) {
        const auto station = StationItemOf(parameter);
        if (!station || !radioUnit)
            co_return;
        if (action == QLatin1String("StartRadioListen")) {
            co_await radioUnit->ContextPlayClick(station);
        } else {
            // Starting hands over the list item itself, whereas stopping needs a station entity
            // made from it.
            auto playing = RadioItemStation(*station, true);
            co_await radioUnit->ContextStopClick(std::move(playing));
        }
    } else if (action == QLatin1String("StartRadioRecording") || action == QLatin1String("StopRadioRecording")) {
        const auto station = StationItemOf(parameter);
        if (!station || !radioRecorder)
            co_return;
        // One entity serves both directions; the name then decides between starting and stopping.
        auto entity = RadioItemStation(*station);
        if (action == QLatin1String("StartRadioRecording"))
            co_await radioRecorder->StartRecordRadio(std::move(entity));
        else
            co_await radioRecorder->StopRecordRadio(std::move(entity));
    } else if (action == QLatin1String("NavigateToRadioStation")) {
        // Passes the item as it is, without asking for a station with a stream.
        if (const auto radio = navigation ? navigation->RadioNavigation() : nullptr)
            co_await radio->RadioItemNavigation(item, QStringLiteral("radio"), source, true);
    } else if (action == QLatin1String("BanStation") || action == QLatin1String("UnbanStation")) {
        // Both names lead to the same call, and the direction comes from the stream's flag: a
        // station already blacklisted passes true even if the entry said "BanStation". The station
        // check is needed because that flag sits on the stream.
        const auto station = StationItemOf(parameter);
        if (station && pages)
            co_await pages->BanUnbanExecute(source, station->stream()->isBlacklisted(), item->itemID(), true,
                                            parameter.Resource);
    } else if (action == QLatin1String("FavorRadioStation") || action == QLatin1String("UnfavorRadioStation")) {
        // As with banning, the current favourite state is passed, not the name. The radio and
        // podcast branches differ in the fourth argument, and podcasts send no resource.
        if (pages)
            co_await pages->FavorUnfavorExecute(source, item->isFavorite(), item->itemID(), false, parameter.Resource);
    } else if (action == QLatin1String("FavorPodcastGroup") || action == QLatin1String("UnfavorPodcastGroup")) {
        if (pages)
            co_await pages->FavorUnfavorExecute(source, item->isFavorite(), item->itemID(), true, QString());
    } else if (action == QLatin1String("PinToHome") || action == QLatin1String("UnpinFromHome")) {
        if (pages)
            co_await pages->PinUnpinExecute(source, item->isPinned(), item->itemID(), true);
    } else if (action == QLatin1String("PinRadioItem") || action == QLatin1String("PinPodcastItem")) {
        // Here the name does decide, with separate calls for pinning and unpinning; radio and
        // podcast items share them.
        if (tiles)
            co_await tiles->PinAdditionalTile(item);
    } else if (action == QLatin1String("UnpinRadioItem") || action == QLatin1String("UnpinPodcastItem")) {
        if (tiles)
            co_await tiles->UnpinAdditionalTile(item);
    } else if (action == QLatin1String("StartDownloadEpisode") || action == QLatin1String("StopDownloadEpisode") ||
               action == QLatin1String("StartDownloadLatestEpisode") ||
               action == QLatin1String("StopDownloadLatestEpisode")) {
        // The ending selects the source of the uid: "StartDownloadLatestEpisode" looks in a
        // podcast entry, "StartDownloadEpisode" in an episode entry. An item of the other kind
        // yields an empty uid and ends the action.
        const QString episodeUid = EpisodeUidOf(parameter, action.endsWith(QLatin1String("LatestEpisode")));
        auto *downloader = downloaderController;
        if (episodeUid.isEmpty() || !downloader)
            co_return;
        // Only the four names above get here, so whatever does not begin with "Start" is a cancel.
        if (action.startsWith(QLatin1String("Start")))
            co_await downloader->StartDownloadEpisode(episodeUid);
        else
            co_await downloader->CancelDownloadEpisode(episodeUid);
    } else if (action == QLatin1String("StartLocalPlayback") || action == QLatin1String("StopLocalPlayback")) {
        // one toggle: the playback module decides from what plays
        auto *playback = playbackController;
        // Both names make the same call, so "StopLocalPlayback" does not by itself guarantee a
        // stop.
        if (const auto local = LocalItemOf(parameter); local && playback)
            co_await playback->ContextPlayPauseButtonClick(local);
    } else if (action == QLatin1String("DeleteLocalFile")) {
        const auto records = navigation ? navigation->RecordNavigation() : nullptr;
        if (auto local = LocalItemOf(parameter); local && records)
            co_await DeleteLocalFile(records, std::move(local));
    } else if (action == QLatin1String("OpenMediaFolder")) {
        // A file with an empty broadcast type is left out, because OpenMediaFolder would otherwise
        // take it for a download.
        if (auto local = LocalItemOf(parameter); local && !local->file()->broadcastType().isEmpty())
            co_await OpenMediaFolder(std::move(local), folderLauncher);
    }
    // "StartPodcastListen", "StopPodcastListen", "StartEpisodeListen", "StopEpisodeListen" and
    // "ShowAllEpisodes" come with the podcast and episode units and the podcast navigation; they and
    // any other name do nothing.
}

} // namespace Wavoret::Shared::Command
