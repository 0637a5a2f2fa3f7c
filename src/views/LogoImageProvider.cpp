#include "LogoImageProvider.h"

#include "LogoImageResponse.h"
#include "common/PictureFetch.h"
#include "common/PictureReader.h"
#include "common/PoolWork.h"

#include <QFile>
#include <QQmlEngine>
#include <QUrl>

namespace Wavoret::Shared::Views {

const QString LogoImageProvider::DEFAULT_PICTURE = QStringLiteral(":/Images/Square150x150Logo.scale-100.png");

LogoImageProvider::LogoImageProvider(ServiceAddress serviceAddress) : serviceAddress(std::move(serviceAddress)) {}

void LogoImageProvider::Install(QQmlEngine &engine, ServiceAddress serviceAddress)
{
    engine.addImageProvider(QLatin1String(PROVIDER_ID), new LogoImageProvider(std::move(serviceAddress)));
}

QQuickImageResponse *LogoImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new LogoImageResponse;
    // Started only once the asking thread is back in its event loop: the engine connects to the end
    // of a response after this returns and then looks whether it has ended already, so an end in
    // between would be reported twice, the second time for a response it has deleted.
    QMetaObject::invokeMethod(
        response,
        [this, response, id, requestedSize] {
            // Finished and deleted where the provider's state is, so that a response the engine
            // dropped is seen as gone there.
            response->moveToThread(thread());
            QMetaObject::invokeMethod(
                this, [this, id, requestedSize, target = QPointer(response)] { Serve(id, requestedSize, target); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return response;
}

QString LogoImageProvider::Resolve(const QString &id, const QString &serviceAddress)
{
    const QUrl url(id);
    if (id.isEmpty() || !url.isValid()) {
        return {};
    }
    if (!url.isRelative()) {
        return url.toString(QUrl::FullyEncoded);
    }
    return serviceAddress.isEmpty() ? QString() : QUrl(serviceAddress).resolved(url).toString(QUrl::FullyEncoded);
}

QImage LogoImageProvider::Decode(const QByteArray &picture, QSize requested)
{
    QImage image = Common::PictureReader::Read(picture, requested);
    if (image.isNull()) {
        QFile fallback(DEFAULT_PICTURE);
        if (fallback.open(QIODevice::ReadOnly)) {
            image = Common::PictureReader::Read(fallback, requested);
        }
    }
    return image;
}

void LogoImageProvider::Serve(const QString &id, QSize requested, QPointer<LogoImageResponse> response)
{
    const QString address = Resolve(id, serviceAddress ? serviceAddress() : QString());
    if (const QByteArray *picture = pictures.object(address)) {
        Deliver(*picture, requested, response);
        return;
    }
    if (!Common::PictureFetch::IsFetchable(address) || failed.contains(address)) {
        Deliver({}, requested, response);
        return;
    }
    QList<Waiting> &waiting = loading[address];
    waiting.append({requested, response});
    if (waiting.size() == 1) {
        Fetch(address);
    }
}

QCoro::Task<> LogoImageProvider::Fetch(QString address)
{
    const QPointer<QQuickAsyncImageProvider> self(this);
    const std::optional<QByteArray> picture = co_await Common::PictureFetch::Get(address);
    if (!self) {
        co_return;
    }
    if (picture) {
        pictures.insert(address, new QByteArray(*picture), picture->size());
    } else {
        failed.insert(address);
    }
    for (const Waiting &waiting : loading.take(address)) {
        Deliver(picture.value_or(QByteArray()), waiting.requested, waiting.response);
    }
}

QCoro::Task<> LogoImageProvider::Deliver(QByteArray picture, QSize requested, QPointer<LogoImageResponse> response)
{
    auto decode = [picture = std::move(picture), requested] { return Decode(picture, requested); };
    QImage image = co_await Common::PoolWork::Run(std::move(decode));
    if (response) {
        response->Finish(std::move(image));
    }
}

} // namespace Wavoret::Shared::Views
