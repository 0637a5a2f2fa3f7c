/*
 * Declares the service-backed implementation of the report interface, in which a mirror lookup and
 * four stream events each become an awaitable call. A caller works through IStreamReports and
 * awaits a mirror list or a QString. Arguments are taken by value, so a suspended coroutine owns
 * its strings and does not depend on the caller's variables.
 */
#pragma once
// The stream reports as the service client sends them: what a station controller hands to its reader.

#include "IStreamReports.h"

#include "api/broadcaststream/StreamRequests.h"

namespace Wavoret::Controller::Stream {

class ServiceStreamReports : public IStreamReports {
public:
    // Takes the session before the server, while the four reports below take the server first. All
    // are QString, so the compiler accepts a swapped pair.
    QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(QString sessionId,
                                                                                  QString wavoretServer,
                                                                                  QString streamId) override;
    QCoro::Task<QString> ConnectionSucceeded(QString wavoretServer, QString sessionId, QString streamId,
                                             QString mirrorUrl, QString target, QString icyHeaders) override;
    QCoro::Task<QString> ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId,
                                          QString mirrorUrl, QString errorConnection) override;
    QCoro::Task<QString> ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId,
                                         QString mirrorUrl, QString reason) override;
    QCoro::Task<QString> TagsChanged(QString wavoretServer, QString sessionId, QString streamId, QString tagstring,
                                     QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                     QString timestamp) override;

private:
    // Held by value, so it lives exactly as long as this object.
    Api::BroadcastStream::StreamRequests streamRequests;
};

} // namespace Wavoret::Controller::Stream
