#include "LogoImageProvider.h"

#include "LogoImageResponse.h"
#include "common/PictureFetch.h"
#include "common/PoolWork.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QQmlEngine>
#include <QUrl>

#include <limits>

namespace Wavoret::Shared::Views {

const QString LogoImageProvider::DEFAULT_PICTURE = QStringLiteral(":/Images/Square150x150Logo.scale-100.png");

namespace {

QSize Fitted(QSize size, QSize requested)
{
    if (requested.width() <= 0 && requested.height() <= 0) {
        return size;
    }
    // A side that was not asked for is free.
    constexpr int FREE = std::numeric_limits<int>::max();
    return size.scaled(requested.width() > 0 ? requested.width() : FREE,
                       requested.height() > 0 ? requested.height() : FREE, Qt::KeepAspectRatio);
}

// Null for an unreadable picture; the reader itself refuses one past its allocation limit.
QImage Read(QIODevice &device, QSize requested)
{
    QImageReader reader(&device);
    if (const QSize size = reader.size(); !size.isEmpty()) {
        reader.setScaledSize(Fitted(size, requested));
    }
    return reader.read();
}

} // namespace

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
    QBuffer buffer;
    buffer.setData(picture);
    QImage image = buffer.open(QIODevice::ReadOnly) ? Read(buffer, requested) : QImage();
    if (image.isNull()) {
        QFile fallback(DEFAULT_PICTURE);
        if (fallback.open(QIODevice::ReadOnly)) {
            image = Read(fallback, requested);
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
