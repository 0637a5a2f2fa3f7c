/*
 * Connects three parties for each download: the history list, the platform's transfers and the
 * episode controller whose sticker does the work. Start, cancel and each take-over hold the same
 * async lock, so they don't interleave even across their awaits. Exceptions end in the log and do
 * not reach the awaiting caller.
 */
#include "EpisodeDownloader.h"

#include "EpisodeController.h"

#include "engine/EngineLog.h"
#include "engine/download/DownloadSticker.h"
#include "platform/BackgroundDownloader.h"

#include <QFile>

namespace Wavoret::Downloader {

using Engine::EngineLog;

EpisodeDownloader::EpisodeDownloader(HistoryDownloadingOperator &historyOperator,
                                     Platform::BackgroundDownloader &downloader, Controllers controllers)
    : historyOperator(historyOperator), downloader(downloader), controllers(std::move(controllers))
{
}

QCoro::Task<> EpisodeDownloader::GetAllActualDownloadings()
{
    try {
        // The history must be loaded first, because Stick finds each transfer's episode in it.
        co_await historyOperator.GetAllActualHistoryDownloading();
        const auto downloads = downloader.GetCurrentDownloads();
        if (downloads.empty()) {
            if (!historyOperator.HistoryDownloadingList().isEmpty())
                historyOperator.ClearDownloadingHistoryList();
            co_return;
        }
        for (const auto &download : downloads) {
            // Locked per transfer rather than around the loop, so a start or cancel that is
            // waiting can get in between two take-overs.
            auto guard = co_await semaphoreSlimObject.Lock();
            co_await Stick(download);
        }
    } catch (const std::exception &e) {
        EngineLog::Add(QStringLiteral("GetAllActualDownloadings: EXCEPTION : ") + QString::fromUtf8(e.what()));
    } catch (...) {
        EngineLog::Add(QStringLiteral("GetAllActualDownloadings: EXCEPTION : "));
    }
}

// Expects the caller to hold the lock and takes none itself. It catches its own exceptions, so one
// transfer that fails does not keep the loop from reaching the rest.
QCoro::Task<> EpisodeDownloader::Stick(std::shared_ptr<Platform::DownloadOperation> download)
{
    try {
        // The guid text is the lookup key, so its form without braces has to match the one in the
        // history.
        const QString guid = download->Guid().toString(QUuid::WithoutBraces);
        const auto item = historyOperator.GetItemByDownloadingGuid(guid);
        // A transfer without a history entry is left as it is, neither taken over nor dismissed.
        if (!item)
            co_return;
        // Only the uid and media type are filled in from the history; the other episode fields
        // keep their defaults.
        auto episode = std::make_shared<Episode>();
        episode->set_episodeUID(item->EpisodeUid());
        episode->set_mediaType(item->EpisodeMediaType());
        const auto controller = controllers.forDownloading ? controllers.forDownloading(episode) : nullptr;
        if (!controller)
            co_return;
        controller->set_IsDownloadingController(true);
        // The sticker is built on the controller's current status record, so this comes after the
        // callback has returned a started controller.
        controller->ResetSticker();
        // A copy of the shared pointer, which keeps this sticker alive across the await even if
        // the controller is given another one.
        const auto sticker = controller->Sticker();
        co_await sticker->StickToDownloadOperation(download, item);
        // The transfer ended before the take-over, so its history entry, temporary file and
        // platform record are cleared here.
        if (sticker->IsFinished()) {
            historyOperator.RemoveFromDownloadHistoryList(item->DownloadGuid());
            // The in-progress file; a finished episode lives in a file of its own.
            QFile::remove(download->ResultFile());
            download->Dismiss();
        }
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("Stick : EXCEPTION "));
    }
}

QCoro::Task<> EpisodeDownloader::StartDownloadEpisode(std::shared_ptr<Episode> episodeDownload)
{
    auto guard = co_await semaphoreSlimObject.Lock();
    try {
        const auto controller = controllers.forDownloading ? controllers.forDownloading(episodeDownload) : nullptr;
        if (!controller)
            co_return;
        controller->set_IsDownloadingController(true);
        controller->ResetSticker();
        const auto sticker = controller->Sticker();
        co_await sticker->StartDownload(episodeDownload, downloader);
        // Without an item from the sticker there is nothing to record, and the history stays
        // unchanged.
        if (sticker->HistoryDownloadingItem())
            historyOperator.AddReadyDownloadHistoryList(sticker->HistoryDownloadingItem());
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("Download : EXCEPTION "));
    }
}

QCoro::Task<> EpisodeDownloader::CancelDownloadEpisode(QString episodeUid)
{
    // A cancel issued during a start waits here until that start has returned, and so finds the
    // sticker it set.
    auto guard = co_await semaphoreSlimObject.Lock();
    try {
        const auto controller = controllers.find ? controllers.find(episodeUid) : nullptr;
        if (!controller || controller->Type() != Common::ControllerType::EPISODE || !controller->Sticker())
            co_return;
        if (controller->IsDownloadingController()) {
            // Cleared before the await, so a second cancel for the same episode finds the flag
            // down and does nothing.
            controller->set_IsDownloadingController(false);
            co_await controller->Sticker()->CancelDownloadOperation();
        }
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("Cancel : EXCEPTION "));
    }
}

} // namespace Wavoret::Downloader
