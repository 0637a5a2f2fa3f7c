/*
 * Toggles a download by the kind of record the parameter holds. A sticker is tried first and can
 * only cancel; a podcast entry leads to its latest episode, whose uid is looked up in the status
 * history to choose between start and cancel. The downloader's tasks are not awaited, so Execute
 * returns without knowing how they end.
 */
#include "DownloadingEpisodeItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "viewmodels/status/StatusUpdaterViewModel.h"

#include "engine/download/DownloadSticker.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"

namespace Wavoret::Shared::Command::Download {

using Common::ShadowDownloaderState;

DownloadingEpisodeItemCommand::DownloadingEpisodeItemCommand(
    IEpisodeDownloader *episodeDownloader, std::shared_ptr<ViewModel::StatusUpdaterViewModel> statusUpdater,
    QObject *parent)
    : ICommand(parent), episodeDownloader(episodeDownloader), statusUpdater(std::move(statusUpdater))
{
}

bool DownloadingEpisodeItemCommand::CanExecute(const QVariant &) const
{
    // Both are required, although cancelling through a sticker uses the downloader alone.
    return episodeDownloader != nullptr && statusUpdater != nullptr;
}

void DownloadingEpisodeItemCommand::Execute(const QVariant &parameter)
{
    if (!CanExecute(parameter))
        return;
    // nobody awaits them: the download lists show the outcome
    if (const auto sticker = RecordParameter<Wavoret::Downloader::DownloadSticker>(parameter)) {
        episodeDownloader->CancelDownloadEpisode(sticker->LinkedControllerId());
        return;
    }
    const auto podcast = RecordParameter<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>(parameter);
    if (!podcast || !podcast->latestEpisode())
        return;
    const QString episodeUid = podcast->latestEpisode()->episodeUID();
    const auto &history = statusUpdater->HistoryStatuses();
    // The first entry with the episode's uid decides, so with several for one episode the later
    // ones are not looked at. Null entries are skipped.
    const auto status = std::find_if(history.cbegin(), history.cend(), [&episodeUid](const auto &entry) {
        return entry && entry->ControllerId() == episodeUid;
    });
    // An episode the history does not know has no state to weigh, so it simply starts.
    if (status == history.cend()) {
        episodeDownloader->StartDownloadEpisode(episodeUid);
        return;
    }
    // PAUSED counts as work under way: using the command on a paused download cancels it and does
    // not resume it.
    switch ((*status)->DownloaderStateIndex()) {
    case ShadowDownloaderState::DOWNLOADING:
    case ShadowDownloaderState::PAUSED:
    case ShadowDownloaderState::TAGGING:
        episodeDownloader->CancelDownloadEpisode(episodeUid);
        break;
    // With no work under way the episode starts, and FINISHED is treated like CANCELED or ERROR:
    // it downloads again.
    case ShadowDownloaderState::INACTIVE:
    case ShadowDownloaderState::CANCELED:
    case ShadowDownloaderState::FINISHED:
    case ShadowDownloaderState::ERROR:
        episodeDownloader->StartDownloadEpisode(episodeUid);
        break;
    default:
        break;
    }
}

} // namespace Wavoret::Shared::Command::Download
