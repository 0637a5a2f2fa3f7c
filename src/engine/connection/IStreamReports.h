#pragma once
// What a station's connection and reader ask of and tell the web service: the mirror list and the
// connection and title reports. The station controller hands in the service client's stream
// requests; tests hand in a recorder of the calls.

#include "model/requests/StreamMirrors.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Controller::Stream {

class IStreamReports {
public:
    virtual ~IStreamReports() = default;

    // May be called from any thread.
    virtual QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(
        QString sessionId, QString wavoretServer, QString streamId) = 0;
    virtual QCoro::Task<QString> ConnectionSucceeded(QString wavoretServer, QString sessionId, QString streamId,
                                                     QString mirrorUrl, QString target, QString icyHeaders) = 0;
    virtual QCoro::Task<QString> ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId,
                                                  QString mirrorUrl, QString errorConnection) = 0;
    virtual QCoro::Task<QString> ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId,
                                                 QString mirrorUrl, QString reason) = 0;
    virtual QCoro::Task<QString> TagsChanged(QString wavoretServer, QString sessionId, QString streamId,
                                             QString tagstring, QString characteristicSequence,
                                             QString sequenceOffset, QString bytecount, QString timestamp) = 0;
};

} // namespace Wavoret::Controller::Stream
