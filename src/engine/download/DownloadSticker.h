#pragma once
// The application's side of one episode transfer: reserves the in-progress file in the podcasts
// folder, starts or takes over the transfer, shows its progress and status text, and at its end
// makes the final file (or removes what was left). Shares the status record of its episode
// controller. Lives on the main loop, where the transfers run.

#include "model/base/BroadcastBaseItem.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/living/ControllerStatus.h"
#include "model/living/DownloadingItem.h"
#include "platform/DownloadOperation.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Wavoret::Platform {
class BackgroundDownloader;
}

namespace Wavoret::Downloader {

class DownloadSticker : public Types::Base::BroadcastBaseItem {
    Q_OBJECT

public:
    using Episode = Types::Podcast::Episode::BroadcastPodcastEpisodeDownload;
    using Item = Types::LivingItems::DownloadingItem;
    using StatusRecord = Types::LivingItems::ControllerStatus;

    // Make it through std::make_shared: a running transfer keeps its sticker alive.
    explicit DownloadSticker(std::shared_ptr<StatusRecord> status);
    ~DownloadSticker() override;

    // Marks episodeDownload's media type with the in-progress marker.
    QCoro::Task<> StartDownload(std::shared_ptr<Episode> episodeDownload, Platform::BackgroundDownloader &downloader);
    // A transfer that a former run left behind; downloadingItem is its history entry or null. One
    // that completed while the application was closed is finished now.
    QCoro::Task<> StickToDownloadOperation(std::shared_ptr<Platform::DownloadOperation> operation,
                                           std::shared_ptr<Item> downloadingItem);
    QCoro::Task<> CancelDownloadOperation();

    static QString GetStatusAsText(Platform::TransferStatus status);

    const std::shared_ptr<StatusRecord> &Status() const { return status; }
    std::shared_ptr<Item> HistoryDownloadingItem() const { return historyDownloadingItem; }
    // The transfer, once one was started or taken over.
    const std::shared_ptr<Platform::DownloadOperation> &Operation() const { return operation; }
    QString LinkedControllerId() const { return linkedControllerId; }
    QString EpisodeName() const { return episodeName; }
    QString EpisodeCover() const { return episodeCover; }
    QString EpisodePubDate() const { return episodePubDate; }
    int PercentProgress() const { return percentProgress; }
    bool IsFinished() const { return isFinished; }
    QString StatusText() const { return statusText; }
    bool ReadyToDelete() const { return readyToDelete; }
    void set_ReadyToDelete(bool value) { readyToDelete = value; }

Q_SIGNALS:
    void OnEpisodeDownloadingError(Wavoret::Downloader::DownloadSticker *sticker);
    void OnEpisodeDownloadingStarted(Wavoret::Downloader::DownloadSticker *sticker);
    void OnEpisodeDownloadingCanceled(Wavoret::Downloader::DownloadSticker *sticker);
    void OnEpisodeDownloadingTagging(Wavoret::Downloader::DownloadSticker *sticker);
    void OnEpisodeDownloadingComplited(Wavoret::Downloader::DownloadSticker *sticker);
    void OnEpisodeDownloadingClearing(Wavoret::Downloader::DownloadSticker *sticker);

private:
    QCoro::Task<> HandleDownloading();
    // Starts the transfer, or takes over the one a former run left, and deals with its end.
    QCoro::Task<> HandleDownloadAsync();
    QCoro::Task<bool> FinishCompleted();
    void DownloadProgress();
    void ChangeStatusText(const QString &text);
    // Nothing to do for a file that is gone already.
    void DeleteCanceledFile(const QString &file);
    void NotiffyAboutStateChanged(Common::ShadowDownloaderState newState);
    void SetAsFinishedAction();
    void SetHistoryDownloadingItem(std::shared_ptr<Item> item);

    std::shared_ptr<StatusRecord> status;
    std::shared_ptr<Item> historyDownloadingItem;
    std::shared_ptr<Platform::DownloadOperation> operation;
    QString linkedControllerId;
    QString episodeName;
    QString episodeCover;
    QString episodePubDate;
    int percentProgress = 0;
    bool isFinished = false;
    QString statusText;
    bool readyToDelete = false;
};

} // namespace Wavoret::Downloader
