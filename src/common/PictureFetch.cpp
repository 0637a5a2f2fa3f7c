#include "PictureFetch.h"

#include "NetworkManagers.h"
#include "ResumeContext.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>

#include <coroutine>

namespace Wavoret::Common {

namespace {

QCoro::Task<std::optional<QByteArray>> GetOnThisThread(QUrl url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(PictureFetch::TIMEOUT_MS);
    // Deleted later, never here: this coroutine may resume inside one of the reply's own signals
    // (an abort finishes the reply at once).
    QNetworkReply *reply = NetworkManagers::For(NetworkManagers::Use::PICTURES)->get(request);
    const auto later = qScopeGuard([guard = QPointer(reply)] {
        if (guard) {
            guard->deleteLater();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > PictureFetch::MAX_PICTURE_BYTES) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > PictureFetch::MAX_PICTURE_BYTES || total > PictureFetch::MAX_PICTURE_BYTES) {
            reply->abort();
        }
    });
    co_await reply;
    if (reply->error() != QNetworkReply::NoError) {
        co_return std::nullopt;
    }
    // A fast peer can deliver the whole body before the progress check runs.
    QByteArray body = reply->readAll();
    if (body.size() > PictureFetch::MAX_PICTURE_BYTES) {
        co_return std::nullopt;
    }
    co_return body;
}

// Runs the request on the main loop and resumes the awaiting coroutine in the context it came
// from (a pool thread has no event loop that a reply could finish in).
class OnMainLoop {
public:
    explicit OnMainLoop(QUrl url) : url(std::move(url)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        const ResumeContext back = ResumeContext::Current();
        ResumeContext::MainLoop().Post([this, handle, back] { Drive(this, handle, back); });
    }

    std::optional<QByteArray> await_resume() { return std::move(result); }

private:
    // Detached: its frame ends on its own once the caller has been resumed.
    static QCoro::Task<> Drive(OnMainLoop *self, std::coroutine_handle<> handle, ResumeContext back)
    {
        self->result = co_await GetOnThisThread(self->url);
        if (back.IsCurrent()) {
            handle.resume();
        } else {
            back.Post([handle] { handle.resume(); });
        }
    }

    QUrl url;
    std::optional<QByteArray> result;
};

} // namespace

bool PictureFetch::IsFetchable(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

QCoro::Task<std::optional<QByteArray>> PictureFetch::Get(QString address)
{
    if (!IsFetchable(address)) {
        co_return std::nullopt;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (ResumeContext::OnMainThread()) {
        co_return co_await GetOnThisThread(url);
    }
    OnMainLoop onMainLoop(url);  // named: g++ 12 mishandles temporaries inside co_await
    co_return co_await onMainLoop;
}

} // namespace Wavoret::Common
