/*
 * Runs an episode's controller from start to stop and decides when its download no longer needs
 * it. Starting builds a new state record and announces the controller; stopping goes through the
 * shared state-only destroy. For downloads, WearOutSticker marks an ended one and
 * StopReadyDownloadingControllers then acts on that mark, so they work in that order.
 */
#include "EpisodeController.h"

namespace Wavoret::Controller::Episode {

using namespace Wavoret::Common;

void EpisodeController::StartController(std::shared_ptr<Episode> episode)
{
    status = ControllerState::STARTING;
    set_Type(ControllerType::EPISODE);
    set_ControllerId(episode->episodeUID());
    episodeData = episode;
    set_StateOperator(std::make_shared<StateModule>());
    // Fetched only after the new module is set, so the identity goes into the record that the
    // status calls below belong to.
    const auto &record = StateOperator()->Status();
    record->set_ControllerId(episode->episodeUID());
    record->set_AdditionalId(episode->podcastUID());
    record->set_ControllerType(ControllerType::EPISODE);
    record->set_MediaType(MediaTypeOf(episode->mediaType()));
    StateOperator()->SetControllerStatus(ControllerState::STARTING, false);
    StateOperator()->SetControllerStatus(ControllerState::STARTED, false);
    status = ControllerState::STARTED;
    Q_EMIT OnControllerStarted(this);
}

void EpisodeController::DestroyController()
{
    DestroyStateOnly(QStringLiteral("[Stopping episode controller] : "), status);
}

void EpisodeController::ResetSticker()
{
    downloadSticker = std::make_shared<Downloader::DownloadSticker>(StateOperator()->Status());
}

void EpisodeController::WearOutSticker()
{
    if (!downloadSticker || downloadSticker->ReadyToDelete())
        return;
    // Failed and cancelled downloads count as ended too, not just finished ones.
    const ShadowDownloaderState state = downloadSticker->Status()->DownloaderStateIndex();
    if (state == ShadowDownloaderState::CANCELED || state == ShadowDownloaderState::ERROR
        || state == ShadowDownloaderState::FINISHED) {
        downloadSticker->set_ReadyToDelete(true);
    }
}

void EpisodeController::StopReadyDownloadingControllers()
{
    // An episode that is playing keeps its controller; the mark stays, so a later call can stop
    // it.
    if (downloadSticker && downloadSticker->ReadyToDelete() && !IsPlayingController())
        StopController();
}

} // namespace Wavoret::Controller::Episode
