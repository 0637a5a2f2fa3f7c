#pragma once
// One background transfer of an address into a file, resumable with HTTP ranges and kept in a job
// file until its owner dismisses it, so that a later run of the application can take it over.

#include "TransferJob.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace Wavoret::Platform {

struct TransferProgress {
    TransferStatus status = TransferStatus::Idle;
    quint64 bytesReceived = 0;
    // 0 while the server has not said how long the file is.
    quint64 totalBytesToReceive = 0;
};

// How often a transfer whose connection broke is taken up again from the bytes it has before it
// ends in error, and the pause before the first retry, doubled before every further one. A
// connection that brings no byte for stallLimit counts as broken.
struct RetryPolicy {
    int retries = 5;
    std::chrono::milliseconds firstPause{1000};
    std::chrono::milliseconds stallLimit{30000};
};

class DownloadOperation : public QObject {
    Q_OBJECT

public:
    // Redirects followed from one address, as many as browsers follow.
    static constexpr int MAX_REDIRECTS = 20;

    // Made by BackgroundDownloader; lives on the thread that made it and is used there only.
    DownloadOperation(std::shared_ptr<QNetworkAccessManager> manager, QString jobFile, TransferJob job,
                      RetryPolicy retry = {});
    ~DownloadOperation() override;

    QUuid Guid() const { return job.guid; }
    QUrl RequestedUri() const { return job.address; }
    // Replaced by the whole file when the transfer completes; until then the bytes go to a part-file
    // beside it, which the layer removes when the transfer fails or is cancelled.
    QString ResultFile() const { return job.resultFile; }
    TransferProgress Progress() const;
    QString ErrorText() const { return errorText; }

    // Begins the transfer, or takes over a running one that a former run left; does nothing when the
    // transfer runs already, is paused or has ended.
    void Start();
    // Completed, Canceled or Error, once the transfer has ended; the operation must outlive the wait.
    QCoro::Task<TransferStatus> WaitForEnd();
    void Pause();
    // Continues from the last byte received.
    void Resume();
    void Cancel();
    // Forgets the job once its owner has dealt with its end; a running transfer is cancelled first.
    void Dismiss();

signals:
    // On every chunk received and every change of status.
    void ProgressChanged();

private:
    // qCoro's signal awaiter trips a g++ 12 fault (its temporary is destroyed twice): wait by hand.
    struct EndAwaiter {
        DownloadOperation *operation;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter);
        TransferStatus await_resume() const noexcept;
    };

    void Begin();
    void Ask(const QUrl &address);
    // True when the answer sends us on: the next address is asked, or the transfer has failed.
    bool Redirected();
    bool TakeHeaders();
    // A 416 to a range from the part's end: the part is the whole file when the server says so.
    void TakeUnsatisfiedRange();
    void OnData();
    void OnFinished();
    void Complete();
    void Fail(const QString &text);
    // The connection broke: retries from the part-file while retries are left, else fails.
    void Interrupted(const QString &text);
    void StopReply();
    void SetStatus(TransferStatus status);
    void Save();

    std::shared_ptr<QNetworkAccessManager> manager;
    const QString jobFile;
    TransferJob job;
    QString errorText;
    QFile part;
    QPointer<QNetworkReply> reply;
    quint64 requestedFrom = 0;
    int redirectsFollowed = 0;
    bool headersTaken = false;
    bool dismissed = false;
    const RetryPolicy retry;
    int retriesMade = 0;
    QTimer retryTimer;
    QElapsedTimer sinceSave;
    std::vector<std::coroutine_handle<>> waiters;
};

} // namespace Wavoret::Platform
