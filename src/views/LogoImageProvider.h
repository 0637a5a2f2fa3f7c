#pragma once
// The markup's "image://logo/<address>": station logos and podcast and episode covers of the
// service. A picture comes through the one bounded picture fetch (http and https only), once per
// address even while several asks for it wait, and is kept for the run, as is a failed fetch; a
// service path ("/img/...") is taken relative to the service's address. A missing, failed or
// unreadable picture, or one too large to decode (PictureReader), gives the application's default
// cover. Decoding and scaling to the requested size run on the pool; nothing
// waits on the user interface thread, where the provider keeps its state.

#include <QCache>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QSet>

#include <functional>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class LogoImageResponse;

class LogoImageProvider : public QQuickAsyncImageProvider {
public:
    // The service's address ("https://host:port"), empty while there is none; read on the user
    // interface thread when an ask arrives.
    using ServiceAddress = std::function<QString()>;

    static constexpr const char *PROVIDER_ID = "logo";
    static constexpr qsizetype CACHE_BYTES = 32 * 1024 * 1024;
    static const QString DEFAULT_PICTURE;

    explicit LogoImageProvider(ServiceAddress serviceAddress);

    // Registers a new provider on the engine, in place of one it had.
    static void Install(QQmlEngine &engine, ServiceAddress serviceAddress);

    // Called on the engine's loading thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The absolute address that an id stands for; empty when there is none.
    static QString Resolve(const QString &id, const QString &serviceAddress);
    // The picture (else the default one) fitted into requested, keeping its proportions; a size
    // without width or height leaves that side free.
    static QImage Decode(const QByteArray &picture, QSize requested);

private:
    struct Waiting {
        QSize requested;
        QPointer<LogoImageResponse> response;
    };

    void Serve(const QString &id, QSize requested, QPointer<LogoImageResponse> response);
    QCoro::Task<> Fetch(QString address);
    static QCoro::Task<> Deliver(QByteArray picture, QSize requested, QPointer<LogoImageResponse> response);

    const ServiceAddress serviceAddress;
    QCache<QString, QByteArray> pictures{CACHE_BYTES};
    QHash<QString, QList<Waiting>> loading;
    // A picture that could not be had is not asked for again in this run: tiles ask on every show.
    QSet<QString> failed;
};

} // namespace Wavoret::Shared::Views
