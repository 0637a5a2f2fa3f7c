#pragma once
// The controller of one podcast episode: identity and state, and the download sticker that carries
// the episode's download.

#include "ItemController.h"

#include "engine/download/DownloadSticker.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"

namespace Wavoret::Controller::Episode {

class EpisodeController : public ItemController {
    Q_OBJECT

public:
    using Episode = Types::Podcast::Episode::BroadcastPodcastEpisodeDownload;

    void StartController(std::shared_ptr<Episode> episode);
    void StopController() override { DestroyController(); }
    void DestroyController();

    // A fresh sticker over this controller's status record; make it after the start, which
    // replaces the record.
    void ResetSticker();
    void WearOutSticker();
    void StopReadyDownloadingControllers();

    std::shared_ptr<Episode> EpisodeData() const { return episodeData; }
    const std::shared_ptr<Downloader::DownloadSticker> &Sticker() const { return downloadSticker; }
    Common::ControllerState Status() const { return status; }

private:
    std::shared_ptr<Episode> episodeData;
    std::shared_ptr<Downloader::DownloadSticker> downloadSticker;
    Common::ControllerState status = Common::ControllerState::NONE;
};

} // namespace Wavoret::Controller::Episode
