#include "ImageHelper.h"

#include "FileWorker.h"
#include "NameCleaner.h"
#include "PoolWork.h"
#include "logs/ImprovedLogger.h"

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace Wavoret::Common {

namespace {

constexpr int TRANSFER_TIMEOUT_MS = 30000;

struct LaterDeleter {
    void operator()(QObject *object) const { object->deleteLater(); }
};

void LogFailure(const QString &error)
{
    Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("ImageHelper : SaveUrlImageToLocalFolder : Error"), error});
}

} // namespace

QString ImageHelper::TilesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/TilesLogotypes");
}

QCoro::Task<bool> ImageHelper::SaveUrlImageToLocalFolder(QString imageName, QString imageUrl)
{
    const QUrl url(imageUrl);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        LogFailure(QStringLiteral("not a web address"));
        co_return false;
    }
    // Deleted later, never here: this coroutine may resume inside one of the reply's own signals.
    // The reply goes with its manager.
    const std::unique_ptr<QNetworkAccessManager, LaterDeleter> network(new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    QNetworkReply *const reply = network->get(request);
    // Refused as soon as the announced or the received size is too large.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MAX_IMAGE_BYTES) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MAX_IMAGE_BYTES) {
            reply->abort();
        }
    });
    co_await reply;
    if (reply->error() != QNetworkReply::NoError) {
        LogFailure(reply->errorString());
        co_return false;
    }
    // A fast peer can deliver the whole body before the size checks run.
    const QByteArray bytes = reply->readAll();
    if (bytes.size() > MAX_IMAGE_BYTES) {
        LogFailure(QStringLiteral("picture too large"));
        co_return false;
    }
    const QString file = QDir(TilesFolder()).filePath(NameCleaner::GetPlainFileName(imageName, QStringLiteral("image")));
    // Named, not written inside co_await: g++ 12 destroys a capturing lambda made there twice.
    auto store = [file, bytes] { return QDir().mkpath(TilesFolder()) && FileWorker::WriteWholeFile(file, bytes); };
    co_return co_await PoolWork::Run(std::move(store));
}

QString ImageHelper::GetUrlExtension(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid()) {
        return {};
    }
    const QString segment = parsed.path().section(u'/', -1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    return dot < 0 ? QString() : segment.mid(dot);
}

} // namespace Wavoret::Common
