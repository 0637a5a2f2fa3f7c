#pragma once
// The engine's door to episode downloads: starts and cancels the download of an episode in its
// episode controller, and at start-up takes over the transfers that the last run left behind. One
// start, cancel or take-over at a time.

#include "engine/download/HistoryDownloadingOperator.h"

#include "common/AsyncLock.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Wavoret::Platform {
class BackgroundDownloader;
class DownloadOperation;
}

namespace Wavoret::Controller::Episode {
class EpisodeController;
}

namespace Wavoret::Downloader {

class EpisodeDownloader {
public:
    using Episode = Types::Podcast::Episode::BroadcastPodcastEpisodeDownload;
    using Controller = Controller::Episode::EpisodeController;

    // What the controller registry gives: an episode's controller for downloading (the playing one
    // when the episode plays; started), and the running controller of an episode uid. Null for none.
    struct Controllers {
        std::function<std::shared_ptr<Controller>(std::shared_ptr<Episode>)> forDownloading;
        std::function<std::shared_ptr<Controller>(QString)> find;
    };

    EpisodeDownloader(HistoryDownloadingOperator &historyOperator, Platform::BackgroundDownloader &downloader,
                      Controllers controllers);

    // Start-up: reads the history and takes over every transfer still known; with none left, the
    // history is emptied.
    QCoro::Task<> GetAllActualDownloadings();
    QCoro::Task<> StartDownloadEpisode(std::shared_ptr<Episode> episodeDownload);
    QCoro::Task<> CancelDownloadEpisode(QString episodeUid);

private:
    QCoro::Task<> Stick(std::shared_ptr<Platform::DownloadOperation> download);

    HistoryDownloadingOperator &historyOperator;
    Platform::BackgroundDownloader &downloader;
    Controllers controllers;
    Common::AsyncLock semaphoreSlimObject;
};

} // namespace Wavoret::Downloader
