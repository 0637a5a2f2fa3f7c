#pragma once
// What the stream engine tells the service about a station's stream (connections, titles, the
// silence around song boundaries) and the stream's mirror list. Reports give the answer's text,
// empty when nothing came back; nothing is retried.

#include "common/TimeUtils.h"
#include "model/requests/StreamMirrors.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Api::BroadcastStream {

class StreamRequests {
public:
    explicit StreamRequests(Common::TimeUtils timeUtils = Common::TimeUtils()) : timeUtils(std::move(timeUtils)) {}

    // Null when the answer is empty or unreadable; an error record gives a record without mirrors.
    QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(QString sessionId,
                                                                                   QString wavoretServer,
                                                                                   QString streamId);
    // icyHeaders goes out base64-encoded.
    QCoro::Task<QString> ConnectionSucceeded(QString wavoretServer, QString sessionId, QString streamId,
                                             QString mirrorUrl, QString target, QString icyHeaders);
    QCoro::Task<QString> ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId, QString mirrorUrl,
                                          QString errorConnection);
    QCoro::Task<QString> ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId, QString mirrorUrl,
                                         QString reason);
    QCoro::Task<QString> TagsChanged(QString wavoretServer, QString sessionId, QString streamId, QString tagstring,
                                     QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                     QString timestamp);
    // quality is not sent: the report always says "silence".
    QCoro::Task<QString> TrackCutBegin(QString wavoretServer, QString sessionId, QString streamId, QString songId,
                                       qint32 silenceQualityThresholdLevel, QString quality,
                                       QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                       QString timestamp);
    QCoro::Task<QString> TrackCutEnd(QString wavoretServer, QString sessionId, QString streamId, QString songId,
                                     qint32 silenceQualityThresholdLevel, QString quality,
                                     QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                     QString timestamp);

private:
    QCoro::Task<QString> Report(QString operation, QString wavoretServer, QString sessionId, QString streamId,
                                QString suffix, QString body);
    QCoro::Task<QString> TrackCut(QString operation, QString suffix, QString wavoretServer, QString sessionId,
                                  QString streamId, QString songId, qint32 silenceQualityThresholdLevel,
                                  QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                  QString timestamp);

    Common::TimeUtils timeUtils;
};

} // namespace Wavoret::Api::BroadcastStream
