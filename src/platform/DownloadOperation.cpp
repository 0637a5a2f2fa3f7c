/*
 * Downloads one address into a part-file and renames it to the result once complete. Start and
 * Resume lead to Begin, which opens the part-file, and Ask, which sends the request; OnData and
 * OnFinished then handle the answer and end in Complete, Fail or Interrupted, the last of which
 * goes back to Begin through retryTimer. The length of the part-file decides where a transfer
 * continues. Each change of status passes through SetStatus, which saves the job and wakes waiting
 * coroutines. A null reply means that no request is running, so callers check it after a step that
 * may have ended the transfer.
 */
#include "DownloadOperation.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <filesystem>

namespace Wavoret::Platform {

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// Limits only the saves made while data flows in; a change of status is saved at once.
constexpr qint64 SaveEveryMs = 2000;

// A missing file counts as 0 bytes, which makes Begin start from scratch.
qint64 SizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// Failures of the way to the server, after which the same request may well succeed.
bool IsDrop(QNetworkReply::NetworkError error)
{
    // Errors not listed here, such as a failed TLS handshake, end the transfer without a retry.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
    // The stall limit ran out: our own aborts never reach the reply's end.
    case QNetworkReply::OperationCanceledError:
        return true;
    default:
        return false;
    }
}

} // namespace

DownloadOperation::DownloadOperation(std::shared_ptr<QNetworkAccessManager> manager, QString jobFile,
                                     TransferJob job, RetryPolicy retry)
    : manager(std::move(manager)), jobFile(std::move(jobFile)), job(std::move(job)), retry(retry)
{
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &DownloadOperation::Begin);
    // The parameter hides the member of the same name and has been moved from, hence this->job.
    part.setFileName(this->job.PartFile());
    if (this->job.status == TransferStatus::Running || this->job.status == TransferStatus::PausedByApplication) {
        // The part-file knows better than the last save how far the former run got.
        this->job.bytesReceived = SizeOf(this->job.PartFile());
    }
    sinceSave.start();
}

DownloadOperation::~DownloadOperation()
{
    // The status is left as it is, so a running transfer is saved as Running and Start can take it
    // over in a later run. One that never started is not saved here.
    StopReply();
    part.close();
    if (job.status != TransferStatus::Idle) {
        Save();
    }
}

TransferProgress DownloadOperation::Progress() const
{
    return {job.status, job.bytesReceived, job.totalBytes};
}

void DownloadOperation::Start()
{
    // Running without a reply or an active timer is a job left by a former run. During the pause
    // before a retry there is no reply either, but the timer is active and Start does nothing.
    if (job.status == TransferStatus::Idle
        || (job.status == TransferStatus::Running && !reply && !retryTimer.isActive())) {
        retriesMade = 0;
        Begin();
    }
}

QCoro::Task<TransferStatus> DownloadOperation::WaitForEnd()
{
    EndAwaiter ended{this};
    co_return co_await ended;
}

bool DownloadOperation::EndAwaiter::await_ready() const noexcept
{
    // An ended transfer must not suspend its waiter: SetStatus has already woken the others, and
    // nothing would resume this one.
    return IsEnded(operation->job.status);
}

void DownloadOperation::EndAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    operation->waiters.push_back(waiter);
}

TransferStatus DownloadOperation::EndAwaiter::await_resume() const noexcept
{
    return operation->job.status;
}

void DownloadOperation::Pause()
{
    if (job.status != TransferStatus::Running) {
        return;
    }
    StopReply();
    // The status stays Running between retries, so Pause can arrive then; a timer left active
    // would start the paused transfer again.
    retryTimer.stop();
    part.close();
    job.bytesReceived = SizeOf(job.PartFile());
    SetStatus(TransferStatus::PausedByApplication);
}

void DownloadOperation::Resume()
{
    if (job.status == TransferStatus::PausedByApplication) {
        retriesMade = 0;
        Begin();
    }
}

void DownloadOperation::Cancel()
{
    if (IsEnded(job.status)) {
        return;
    }
    StopReply();
    retryTimer.stop();
    part.close();
    QFile::remove(job.PartFile());
    SetStatus(TransferStatus::Canceled);
}

void DownloadOperation::Dismiss()
{
    // Cancel comes first because it still saves the job. With dismissed set afterwards, Save does
    // nothing, so neither a later step nor the destructor brings the removed file back. For an
    // ended transfer Cancel changes nothing and the result file stays.
    Cancel();
    dismissed = true;
    QFile::remove(jobFile);
}

void DownloadOperation::Begin()
{
    errorText.clear();
    requestedFrom = SizeOf(job.PartFile());
    // A part longer than the known length cannot be the beginning of this file, so it is thrown
    // away.
    if (job.totalBytes > 0 && requestedFrom > job.totalBytes) {
        requestedFrom = 0;
    }
    // Unbuffered, so that the size SizeOf reads from disk matches the bytes written. A part of
    // 1000 bytes is appended to and the request starts at byte 1000; an empty one is truncated.
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    mode |= requestedFrom > 0 ? QIODevice::Append : QIODevice::Truncate;
    if (!part.open(mode)) {
        Fail(part.errorString());
        return;
    }
    job.bytesReceived = requestedFrom;
    if (job.totalBytes > 0 && requestedFrom == job.totalBytes) {
        Complete();  // every byte arrived before the former run could finish
        return;
    }

    // Each attempt starts again from the job's own address, not from the last redirect target,
    // with a fresh redirect count.
    redirectsFollowed = 0;
    Ask(job.address);
}

void DownloadOperation::Ask(const QUrl &address)
{
    QNetworkRequest request(address);
    // Redirects are ours to follow: Qt's own asks an address again when its answer closes the connection.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(retry.stallLimit.count()));
    // Ranges count the bytes as sent: keep Qt from inflating a compressed answer.
    request.setRawHeader("Accept-Encoding", "identity");
    // With 1000 bytes present this asks for "bytes=1000-". If-Range makes the server send the
    // range only while the file still matches the validator, and otherwise the whole file with
    // 200; without a validator the range is asked for unconditionally.
    if (requestedFrom > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(requestedFrom) + '-');
        if (!job.validator.isEmpty()) {
            request.setRawHeader("If-Range", job.validator);
        }
    }
    // The flag belongs to one reply, so each new request has to clear it.
    headersTaken = false;
    reply = manager->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &DownloadOperation::OnData);
    connect(reply, &QNetworkReply::finished, this, &DownloadOperation::OnFinished);
    SetStatus(TransferStatus::Running);
}

bool DownloadOperation::Redirected()
{
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (code < 300 || code > 399 || target.isEmpty()) {
        return false;
    }
    // A relative target such as "/b" is resolved against the address that just answered, which
    // after several hops is not the job's address.
    const QUrl next = reply->url().resolved(target);
    // A step down from https to http is followed too: a plain http address is accepted to begin with.
    if (next.scheme() != QLatin1String("http") && next.scheme() != QLatin1String("https")) {
        Fail(QStringLiteral("Redirect to %1").arg(next.toString()));
    } else if (++redirectsFollowed > MAX_REDIRECTS) {
        Fail(QStringLiteral("More than %1 redirects").arg(MAX_REDIRECTS));
    } else {
        // The old reply has to be detached before Ask overwrites the pointer, or its signals would
        // still reach this object. The part-file stays open for the next answer.
        StopReply();
        Ask(next);
    }
    return true;
}

// Checks the status and headers once per reply, before a byte is written. False means that the
// transfer has ended through Fail or Complete and reply is null, so the caller must return at
// once.
bool DownloadOperation::TakeHeaders()
{
    if (headersTaken) {
        return true;
    }
    headersTaken = true;
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A missing length reads as 0, which is treated as unknown from here on.
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (code == 416 && requestedFrom > 0) {
        TakeUnsatisfiedRange();
        return false;
    }
    if (code == 206 && requestedFrom > 0) {
        static const QRegularExpression form(QStringLiteral(R"(^bytes (\d+)-\d+/(\d+|\*)$)"));
        const auto match = form.match(QString::fromLatin1(reply->rawHeader("Content-Range")));
        // A range starting anywhere else would be appended at the wrong place. With requestedFrom
        // 1000, "bytes 1000-4999/5000" passes and gives a total of 5000; with "*" as the total,
        // 1000 plus a content length of 4000 gives the same.
        if (!match.hasMatch() || match.captured(1).toULongLong() != requestedFrom) {
            Fail(QStringLiteral("Unexpected range %1").arg(QString::fromLatin1(reply->rawHeader("Content-Range"))));
            return false;
        }
        job.totalBytes = match.captured(2) == QLatin1String("*") ? (length > 0 ? requestedFrom + length : 0)
                                                                 : match.captured(2).toULongLong();
        return true;
    }
    // A 206 to a request without a range ends here too.
    if (code != 200) {
        Fail(QStringLiteral("HTTP %1 %2")
                 .arg(code)
                 .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return false;
    }
    if (requestedFrom > 0) {
        // The server ignored the range or the file changed: the whole file comes again.
        if (!part.resize(0)) {
            Fail(part.errorString());
            return false;
        }
        requestedFrom = 0;
        job.bytesReceived = 0;
    }
    // A total of 0 turns off the length check in OnFinished, so the end of the reply then counts
    // as the end of the file.
    job.totalBytes = length > 0 ? quint64(length) : 0;
    // Kept for If-Range in later attempts. Without a strong tag the modification date serves, and
    // if that is missing too the validator is empty.
    const QByteArray tag = reply->rawHeader("ETag");
    // A weak tag may not guard a range.
    job.validator = !tag.isEmpty() && !tag.startsWith("W/") ? tag : reply->rawHeader("Last-Modified");
    return true;
}

void DownloadOperation::TakeUnsatisfiedRange()
{
    const QByteArray range = reply->rawHeader("Content-Range");
    static const QRegularExpression form(QStringLiteral(R"(^bytes \*/(\d+)$)"));
    const auto match = form.match(QString::fromLatin1(range));
    const quint64 length = match.hasMatch() ? match.captured(1).toULongLong() : 0;
    // A length other than the part's is another file. The one the first answer announced may have
    // been a lie, and a server that had changed the file would have sent it whole for our If-Range.
    if (length != requestedFrom) {
        Fail(QStringLiteral("Unexpected range %1").arg(QString::fromLatin1(range)));
        return;
    }
    Complete();
}

void DownloadOperation::OnData()
{
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code != 200 && code != 206) {
        reply->readAll();  // an error page: the end of the reply says what failed
        return;
    }
    if (!TakeHeaders()) {
        return;
    }
    while (reply && reply->bytesAvailable() > 0) {
        const QByteArray chunk = reply->read(ChunkBytes);
        // A short write, as on a full disk, fails the transfer and removes the part-file; it is
        // not retried.
        if (part.write(chunk) != chunk.size()) {
            Fail(part.errorString());
            return;
        }
        job.bytesReceived += chunk.size();
    }
    if (sinceSave.elapsed() >= SaveEveryMs) {
        Save();
    }
    // Emitted last because a listener may pause or cancel from here, which clears reply.
    emit ProgressChanged();
}

void DownloadOperation::OnFinished()
{
    // Without a status code the connection failed before any answer, so there are no headers to
    // judge and only the network error counts.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (answered && (Redirected() || !TakeHeaders())) {
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !IsDrop(error)) {
        Fail(reply->errorString());
        return;
    }
    // Takes the bytes still waiting in the reply, even after a broken connection, so that a retry
    // asks only for what is really missing. This may end the transfer, hence the check of reply
    // below.
    OnData();
    if (!reply) {
        return;
    }
    if (error != QNetworkReply::NoError) {
        Interrupted(reply->errorString());
        return;
    }
    // An end without an error can still be short: 3000 of 5000 bytes counts as a break and is
    // retried from byte 3000.
    if (job.totalBytes > 0 && job.bytesReceived != job.totalBytes) {
        Interrupted(
            QStringLiteral("The connection ended after %1 of %2 bytes").arg(job.bytesReceived).arg(job.totalBytes));
        return;
    }
    Complete();
}

void DownloadOperation::Complete()
{
    StopReply();
    part.close();
    // Replaces a file the owner may have made under the final name to reserve it.
    std::error_code failure;
    // This rename replaces an existing file, which QFile::rename refuses to do. The part-file is
    // closed first so that it is finished when it takes the final name.
    std::filesystem::rename(QFile::encodeName(job.PartFile()).toStdString(),
                            QFile::encodeName(job.resultFile).toStdString(), failure);
    if (failure) {
        Fail(QString::fromLocal8Bit(failure.message()));
        return;
    }
    // Gives a transfer of unknown length its total at last.
    job.totalBytes = job.bytesReceived;
    SetStatus(TransferStatus::Completed);
}

void DownloadOperation::Fail(const QString &text)
{
    StopReply();
    part.close();
    QFile::remove(job.PartFile());
    // Set before SetStatus, so that listeners and waiters told of the error can already read the
    // text.
    errorText = text;
    SetStatus(TransferStatus::Error);
}

void DownloadOperation::Interrupted(const QString &text)
{
    // With the default policy the pauses are 1, 2, 4, 8 and 16 seconds, and the sixth break fails.
    // Only Start and Resume reset the count; bytes received between two breaks do not.
    if (retriesMade >= retry.retries) {
        Fail(text);
        return;
    }
    StopReply();
    part.close();
    job.bytesReceived = SizeOf(job.PartFile());
    Save();
    retryTimer.start(retry.firstPause * (1 << retriesMade));
    ++retriesMade;
}

void DownloadOperation::StopReply()
{
    if (!reply) {
        return;
    }
    QNetworkReply *old = reply;
    // The pointer is cleared and the signals are cut before abort, which emits finished at once
    // and would otherwise enter OnFinished. Deletion is deferred because this often runs inside
    // one of the reply's own signals.
    reply = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void DownloadOperation::SetStatus(TransferStatus status)
{
    job.status = status;
    // Saved before anyone is told, so the job file already holds the new status when listeners
    // react.
    Save();
    emit ProgressChanged();
    if (IsEnded(status)) {
        // Queued, so that a waiter never runs inside a reply's signal; dropped with the operation.
        for (const std::coroutine_handle<> waiter : std::exchange(waiters, {})) {
            QMetaObject::invokeMethod(this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        }
    }
}

void DownloadOperation::Save()
{
    if (dismissed) {
        return;
    }
    // Any save restarts the interval, so OnData's next periodic save comes at least two seconds
    // after it.
    sinceSave.restart();
    job.Write(jobFile);
}

} // namespace Wavoret::Platform
