/*
 * Carries a stream's parameters from the station controller to the recording code. The constructor
 * derives the byte rate and passes it on to the ring and silence sizes, so those stay in step with
 * one bit rate.
 */
#include "StreamInfoBox.h"

#include "common/NameCleaner.h"

namespace Wavoret::Controller::Stream::Streaming {

// Members are initialised in the order the header declares them, so byteRate must stay declared
// before ringParameters and silenceParameters, which read it. A bitRate of 128000 gives a byteRate
// of 16000.
StreamInfoBox::StreamInfoBox(QString sessionId, QString wavoretServer, QString streamId, QString recorderGuid,
                             QString streamFileExtensionType, std::int32_t metaInt, std::int32_t bitRate,
                             std::int32_t ringLengthInMinutes, const QString &stationName, QString stationCover)
    : sessionId(std::move(sessionId)),
      wavoretServer(std::move(wavoretServer)),
      streamId(std::move(streamId)),
      recorderGuid(std::move(recorderGuid)),
      stationName(Common::NameCleaner::GetNameWithoutWrongSymbols(stationName, QString())),
      stationCover(std::move(stationCover)),
      streamFileExtensionType(std::move(streamFileExtensionType)),
      metaInt(metaInt),
      bitRate(bitRate),
      byteRate(bitRate / 8),
      ringParameters(ringLengthInMinutes, metaInt, byteRate),
      silenceParameters(byteRate)
{
}

QString StreamInfoBox::SessionId() const
{
    // The returned copy is made before the lock is released, so a concurrent set_SessionId cannot
    // change it halfway.
    std::lock_guard lock(sessionLock);
    return sessionId;
}

void StreamInfoBox::set_SessionId(QString value)
{
    std::lock_guard lock(sessionLock);
    sessionId = std::move(value);
}

QString StreamInfoBox::WavoretServer() const
{
    std::lock_guard lock(sessionLock);
    return wavoretServer;
}

void StreamInfoBox::set_WavoretServer(QString value)
{
    std::lock_guard lock(sessionLock);
    wavoretServer = std::move(value);
}

} // namespace Wavoret::Controller::Stream::Streaming
