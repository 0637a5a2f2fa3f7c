#pragma once
// The identity and fixed parameters of one recorded station stream, with its ring and silence
// parameters. Made by the station controller once the stream is connected; read by the recorder,
// the song cutting and the silence measurement.
//
// Only the session id and the server change (a new session), possibly while the recording reads
// them on another thread: they are guarded and handed out as copies.

#include "StreamRingParameters.h"
#include "StreamSilenceParameters.h"

#include <QString>

#include <cstdint>
#include <mutex>

namespace Wavoret::Controller::Stream::Streaming {

class StreamInfoBox {
public:
    // streamFileExtensionType: ".mp3" or ".aac"; bitRate in bits per second.
    StreamInfoBox(QString sessionId, QString wavoretServer, QString streamId, QString recorderGuid,
                  QString streamFileExtensionType, std::int32_t metaInt, std::int32_t bitRate,
                  std::int32_t ringLengthInMinutes, const QString &stationName, QString stationCover);

    QString SessionId() const;
    void set_SessionId(QString value);
    QString WavoretServer() const;
    void set_WavoretServer(QString value);

    const QString &StreamId() const { return streamId; }
    const QString &RecorderGuid() const { return recorderGuid; }
    // Without the characters that a file name may not hold.
    const QString &StationName() const { return stationName; }
    const QString &StationCover() const { return stationCover; }
    const QString &StreamFileExtensionType() const { return streamFileExtensionType; }
    std::int32_t MetaInt() const { return metaInt; }
    std::int32_t BitRate() const { return bitRate; }
    // bitRate / 8, truncated
    std::int32_t ByteRate() const { return byteRate; }

    StreamRingParameters &RingParameters() { return ringParameters; }
    const StreamRingParameters &RingParameters() const { return ringParameters; }
    const StreamSilenceParameters &SilenceParameters() const { return silenceParameters; }

private:
    mutable std::mutex sessionLock;
    QString sessionId;
    QString wavoretServer;
    QString streamId;
    QString recorderGuid;
    QString stationName;
    QString stationCover;
    QString streamFileExtensionType;
    std::int32_t metaInt;
    std::int32_t bitRate;
    std::int32_t byteRate;
    StreamRingParameters ringParameters;
    StreamSilenceParameters silenceParameters;
};

} // namespace Wavoret::Controller::Stream::Streaming
