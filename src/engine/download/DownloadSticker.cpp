/*
 * Follows one episode download from its beginning to its end. StartDownload() creates the transfer
 * and StickToDownloadOperation() takes over one that already exists; both lead to
 * HandleDownloadAsync(), which waits for the end, hands a completed file to DownloadedFileFinisher
 * and removes the file otherwise. The outcome shows in the status text, in the shared status
 * record and in a signal. The operation and the history item must be set before that wait begins,
 * since the later steps read both.
 */
#include "DownloadSticker.h"

#include "DownloadedFileFinisher.h"

#include "common/FolderWorker.h"
#include "engine/EngineLog.h"
#include "platform/BackgroundDownloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Wavoret::Downloader {

using Common::ShadowDownloaderState;
using Engine::EngineLog;
using Platform::TransferStatus;

// The parameter has been moved from by the time the controller's id is read, so it is read through
// this->status, the member, which has to be initialised first.
DownloadSticker::DownloadSticker(std::shared_ptr<StatusRecord> status)
    : status(std::move(status)), linkedControllerId(this->status->ControllerId())
{
}

DownloadSticker::~DownloadSticker() = default;

// The text is chosen by the numeric value of the status. The values 2, 3, 4 and 32 share one text,
// and a value without a case gives "Unknown".
QString DownloadSticker::GetStatusAsText(TransferStatus status)
{
    switch (static_cast<int>(status)) {
    case 0:
        return QStringLiteral("Connecting");
    case 1:
        return QStringLiteral("Downloading");
    case 2:
    case 3:
    case 4:
    case 32:
        return QStringLiteral("Paused");
    case 5:
        return QStringLiteral("Completed");
    case 6:
        return QStringLiteral("Canceled");
    case 7:
        return QStringLiteral("Error");
    default:
        return QStringLiteral("Unknown");
    }
}

// Failures found by a check and those thrown as exceptions are both gathered in failure and
// handled once, at the end. On success the method returns as soon as the transfer has been set
// going, not when it is finished.
QCoro::Task<> DownloadSticker::StartDownload(std::shared_ptr<Episode> episodeDownload,
                                             Platform::BackgroundDownloader &downloader)
{
    ChangeStatusText(QStringLiteral("Downloading"));
    EngineLog::Add(QStringLiteral("StartDownload : START"));
    QString failure;
    try {
        const bool audio = episodeDownload->mediaType() == QLatin1String("audio");
        const QString marker = QLatin1String(audio ? DownloadedFileFinisher::AUDIO_MARKER
                                                   : DownloadedFileFinisher::VIDEO_MARKER);
        // This changes the caller's episode: its mediaType now holds the marker. Whatever is not
        // exactly "audio" counts as video.
        episodeDownload->set_mediaType(marker);
        const QString core =
            DownloadedFileFinisher::CoreName(episodeDownload->podcastName(), episodeDownload->episodeName());
        const QString folder = co_await Common::FolderWorker().GetFolderForPodcastDownloading(
            QStringLiteral("podcast"), QStringLiteral("individual"));
        if (folder.isEmpty()) {
            failure = QStringLiteral("no folder for podcast downloads");
        } else {
            // The marker becomes part of the file name, where FinishCompleted() looks for it to
            // decide whether the tagging state is announced.
            const QString path =
                QDir(folder).filePath(DownloadedFileFinisher::InProgressName(folder, core, marker));
            // Read as a browser reads what is typed: raw spaces and letters beyond ASCII are encoded.
            operation = downloader.CreateDownload(QUrl(episodeDownload->url().trimmed(), QUrl::TolerantMode), path);
            if (!operation) {
                failure = QStringLiteral("not a download address: ") + episodeDownload->url();
            } else {
                // Reserves the name until the transfer replaces the file with the whole download.
                QFile file(path);
                // The transfer has been created but not started, so the file can be opened here
                // first. A folder that cannot be written to is thus noticed before anything is
                // downloaded.
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    failure = file.errorString();
            }
            if (failure.isEmpty()) {
                auto item = std::make_shared<Item>();
                item->set_DownloadGuid(operation->Guid().toString(QUuid::WithoutBraces));
                item->set_EpisodeUid(episodeDownload->episodeUID());
                item->set_EpisodeUrl(episodeDownload->url());
                item->set_EpisodeOriginName(episodeDownload->episodeName());
                item->set_PodcastOriginName(episodeDownload->podcastName());
                item->set_EpisodeMediaType(marker);
                item->set_EpisodeDownloadingName(QFileInfo(path).fileName());
                item->set_EpisodeCover(episodeDownload->logo());
                item->set_EpisodePubDate(episodeDownload->displayPubDate());
                // The item has to be in place before the download is handled, because finishing
                // the file needs it.
                SetHistoryDownloadingItem(std::move(item));
                co_await HandleDownloading();
                co_return;
            }
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // Drops a transfer that was created but could not be used. A later cancel then finds no
    // operation and announces CANCELED by itself.
    operation.reset();
    EngineLog::Add(QStringLiteral("StartDownload : EXCEPTION ") + failure);
    ChangeStatusText(GetStatusAsText(TransferStatus::Error));
    status->set_DownloaderStateIndex(ShadowDownloaderState::ERROR);
    Q_EMIT OnEpisodeDownloadingError(this);
    SetAsFinishedAction();
}

// Expects a transfer that is not null, as its progress is read at once. A completed transfer is
// finished here and awaited; a running one, or one paused by the application, is watched in the
// background.
QCoro::Task<> DownloadSticker::StickToDownloadOperation(std::shared_ptr<Platform::DownloadOperation> taken,
                                                        std::shared_ptr<Item> downloadingItem)
{
    operation = std::move(taken);
    const TransferStatus state = operation->Progress().status;
    ChangeStatusText(GetStatusAsText(state));
    // Without a stored item only the transfer's id is known, so the episode's name, cover and date
    // stay empty.
    if (!downloadingItem) {
        downloadingItem = std::make_shared<Item>();
        downloadingItem->set_DownloadGuid(operation->Guid().toString(QUuid::WithoutBraces));
    }
    SetHistoryDownloadingItem(std::move(downloadingItem));
    // The file must still exist to be finished. If it is gone, the transfer falls through to the
    // next check and is just marked as finished.
    if (state == TransferStatus::Completed && QFileInfo::exists(operation->ResultFile())) {
        // Completed while the application was closed: the file still has its in-progress name.
        EngineLog::Add(QStringLiteral("StickToDownloadOperation : START"));
        co_await HandleDownloadAsync();
        EngineLog::Add(QStringLiteral("StickToDownloadOperation : END"));
        co_return;
    }
    // In the remaining states there is nothing to wait for here. The status text set above stays,
    // and no state signal is sent.
    if (state != TransferStatus::Running && state != TransferStatus::PausedByApplication) {
        SetAsFinishedAction();
        co_return;
    }
    EngineLog::Add(QStringLiteral("StickToDownloadOperation : START"));
    co_await HandleDownloading();
    EngineLog::Add(QStringLiteral("StickToDownloadOperation : END"));
}

QCoro::Task<> DownloadSticker::HandleDownloading()
{
    EngineLog::Add(QStringLiteral("StickToDownloadOperation : START"));
    // Announced before the transfer is started: the coroutine below runs at once up to its first
    // suspension, so an early end could otherwise be reported before the start.
    NotiffyAboutStateChanged(ShadowDownloaderState::DOWNLOADING);
    HandleDownloadAsync();  // detached: runs until the transfer has ended and its file is dealt with
    co_return;
}

QCoro::Task<> DownloadSticker::HandleDownloadAsync()
{
    // Nobody awaits this coroutine after HandleDownloading(), so it holds a shared pointer to its
    // own object until it is done. The local copy of the operation does the same for the transfer.
    const auto keepAlive = weak_from_this().lock();
    const auto transfer = operation;
    connect(transfer.get(), &Platform::DownloadOperation::ProgressChanged, this, &DownloadSticker::DownloadProgress);
    // Starting with Error and not finished means that an exception on the way leads to the failure
    // branch. If the wait gives Completed but finishing throws or gives no file, finished stays
    // false and the download is reported as an error, not as canceled.
    TransferStatus end = TransferStatus::Error;
    bool finished = false;
    try {
        transfer->Start();
        end = co_await transfer->WaitForEnd();
        if (end == TransferStatus::Completed) {
            finished = co_await FinishCompleted();
        } else if (end == TransferStatus::Error) {
            EngineLog::Add(QStringLiteral("HandleDownloadAsync : Error"), transfer->ErrorText());
        }
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("HandleDownloadAsync : Error"));
    }
    // Progress is cut off before the result is announced, so that no late update follows the final
    // state.
    disconnect(transfer.get(), nullptr, this, nullptr);
    if (finished) {
        // Here IsFinished is already true when the FINISHED signal goes out; in the failure branch
        // the signal comes first and IsFinished follows.
        SetAsFinishedAction();
        ChangeStatusText(GetStatusAsText(TransferStatus::Completed));
        NotiffyAboutStateChanged(ShadowDownloaderState::FINISHED);
    } else {
        const bool canceled = end == TransferStatus::Canceled;
        ChangeStatusText(GetStatusAsText(canceled ? TransferStatus::Canceled : TransferStatus::Error));
        // The leftover file is removed before the signal, so listeners do not find it any more.
        DeleteCanceledFile(transfer->ResultFile());
        NotiffyAboutStateChanged(canceled ? ShadowDownloaderState::CANCELED : ShadowDownloaderState::ERROR);
        SetAsFinishedAction();
    }
    // Dealt with: a later run must not list the transfer again.
    transfer->Dismiss();
}

QCoro::Task<bool> DownloadSticker::FinishCompleted()
{
    const QString result = operation->ResultFile();
    if (QFileInfo(result).fileName().contains(QLatin1String(DownloadedFileFinisher::AUDIO_MARKER))) {
        NotiffyAboutStateChanged(ShadowDownloaderState::TAGGING);
        ChangeStatusText(QStringLiteral("Tegging"));
    }
    // An empty path is how the finisher reports failure; the caller then treats the completed
    // download as an error.
    const QString finalFile = co_await DownloadedFileFinisher::Finish(result, historyDownloadingItem);
    co_return !finalFile.isEmpty();
}

// Only asks for the end and does not wait for it. Without an operation no end will ever come, so
// CANCELED is announced here; a transfer that has already ended is left alone.
QCoro::Task<> DownloadSticker::CancelDownloadOperation()
{
    readyToDelete = true;
    try {
        if (!operation) {
            NotiffyAboutStateChanged(ShadowDownloaderState::CANCELED);
        } else if (!Platform::IsEnded(operation->Progress().status)) {
            operation->Cancel();  // the transfer's own end removes its file and says CANCELED
        }
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("CancelDownloadOperation : Error"));
    }
    co_return;
}

void DownloadSticker::DownloadProgress()
{
    const Platform::TransferProgress progress = operation->Progress();
    // A total of 0 would divide by zero, so the last percentage stays until the size is known.
    if (progress.totalBytesToReceive == 0)
        return;
    // Multiplied before dividing, since whole numbers would otherwise give 0 until the very end:
    // 3,000,000 of 8,000,000 bytes give 300,000,000 / 8,000,000 = 37, rounded down.
    percentProgress = static_cast<int>(progress.bytesReceived * 100 / progress.totalBytesToReceive);
    RaisePropertyChanged(QStringLiteral("PercentProgress"));
}

void DownloadSticker::ChangeStatusText(const QString &text)
{
    // Listeners run inside the notification; an exception from one is logged here and does not
    // disturb the download's own steps.
    try {
        statusText = text;
        RaisePropertyChanged(QStringLiteral("StatusText"));
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("ChangeStatusText : Error"));
    }
}

void DownloadSticker::DeleteCanceledFile(const QString &file)
{
    QFile left(file);
    // A file that does not exist is no error: the transfer may have left none. Only a failed
    // removal is logged.
    if (left.exists() && !left.remove())
        EngineLog::Add(QStringLiteral("DeleteCanceledFile : Error"), left.errorString());
}

// Picks the signal that belongs to the state and sends it through one pointer to member. A state
// without a signal returns early and leaves the status record unchanged.
void DownloadSticker::NotiffyAboutStateChanged(ShadowDownloaderState newState)
{
    void (DownloadSticker::*event)(DownloadSticker *) = nullptr;
    switch (newState) {
    case ShadowDownloaderState::INACTIVE:
        event = &DownloadSticker::OnEpisodeDownloadingClearing;
        break;
    case ShadowDownloaderState::DOWNLOADING:
        event = &DownloadSticker::OnEpisodeDownloadingStarted;
        break;
    case ShadowDownloaderState::CANCELED:
        event = &DownloadSticker::OnEpisodeDownloadingCanceled;
        break;
    case ShadowDownloaderState::FINISHED:
        event = &DownloadSticker::OnEpisodeDownloadingComplited;
        break;
    case ShadowDownloaderState::ERROR:
        event = &DownloadSticker::OnEpisodeDownloadingError;
        break;
    case ShadowDownloaderState::TAGGING:
        event = &DownloadSticker::OnEpisodeDownloadingTagging;
        break;
    default:
        return;
    }
    // The record is updated before the signal, so a slot that reads it sees the new state.
    status->set_DownloaderStateIndex(newState);
    Q_EMIT(this->*event)(this);
}

void DownloadSticker::SetAsFinishedAction()
{
    isFinished = true;
    RaisePropertyChanged(QStringLiteral("IsFinished"));
}

// The item must not be null, as it is read right after being stored. Name, cover and date are
// copied out of it, so changing the item later does not change them; each is set before its own
// notification, which lets a listener read the new value.
void DownloadSticker::SetHistoryDownloadingItem(std::shared_ptr<Item> item)
{
    historyDownloadingItem = std::move(item);
    RaisePropertyChanged(QStringLiteral("HistoryDownloadingItem"));
    episodeName = historyDownloadingItem->EpisodeOriginName();
    RaisePropertyChanged(QStringLiteral("EpisodeName"));
    episodeCover = historyDownloadingItem->EpisodeCover();
    RaisePropertyChanged(QStringLiteral("EpisodeCover"));
    episodePubDate = historyDownloadingItem->EpisodePubDate();
    RaisePropertyChanged(QStringLiteral("EpisodePubDate"));
}

} // namespace Wavoret::Downloader
