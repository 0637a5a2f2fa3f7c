#pragma once
// Opens a station's stream: asks the service for the mirrors, tries them in order with the ICY
// request (following one redirect), reads the response header up to the first audio byte and reports
// the mirrors that fail. The reader then reads the audio from StreamReader().

#include "IStreamReports.h"
#include "IcyResponse.h"
#include "StationSocket.h"

#include "common/AsyncLock.h"
#include "common/StopSignal.h"
#include "model/enums/ApplicationEnums.h"

#include <QUrl>

#include <array>
#include <atomic>
#include <chrono>
#include <optional>

namespace Wavoret::Controller::Stream {

class ConnectorModule {
public:
    static constexpr std::chrono::milliseconds CONNECT_LIMIT{3000};
    static constexpr std::chrono::milliseconds HEADER_LIMIT{3000};
    static constexpr int MAX_HEADER_BYTES = IcyResponse::MAX_HEADER_BYTES;
    static constexpr quint32 MIN_METAINT = IcyResponse::MIN_METAINT;
    static constexpr quint32 MAX_METAINT = IcyResponse::MAX_METAINT;

    ConnectorModule(QString sessionId, QString wavoretServer, QString streamId,
                    std::shared_ptr<IStreamReports> streamRequests);
    ConnectorModule(const ConnectorModule &) = delete;
    ConnectorModule &operator=(const ConnectorModule &) = delete;

    // Nothing when no mirror could be used.
    QCoro::Task<std::optional<ConnectionResult>> Connect();
    QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(QString sessionId,
                                                                                  QString wavoretServer,
                                                                                  QString streamId);
    QCoro::Task<std::optional<ConnectionResult>> TestMirrorConnection(QString mirrorUrl);
    // Empty on any failure.
    QCoro::Task<QString> GetIcyHeader(QUrl uri);
    ConnectionResult ParseIcyHeader(const QString &icyHeader) const;
    QCoro::Task<> Disconnect();
    QCoro::Task<> Destroy();
    // Ends a running Connect at once: no further mirror, and the attempt or mirror request under way
    // is dropped. Call on the connector's thread.
    void Terminate();
    void DisposeStreamingObjects();

    static QByteArray BuildIcyRequest(const QUrl &uri);

    // Stands right after the response header once Connect has succeeded.
    std::shared_ptr<StationSocket> StreamReader() const { return streamSocket; }
    bool Terminated() const { return terminated; }
    Common::ConnectorState Status() const { return status; }

private:
    static quint16 PortOf(const QUrl &uri);

    Common::AsyncLock connectionSemaphoreSlimObject;
    std::shared_ptr<IStreamReports> streamRequests;
    std::shared_ptr<StationSocket> streamSocket;
    Common::StopSignal stopping;
    QString sessionId;
    QString wavoretServer;
    QString streamId;
    std::atomic<bool> terminated = false;
    std::atomic<Common::ConnectorState> status = Common::ConnectorState::NONE;
};

} // namespace Wavoret::Controller::Stream
