/*
 * Implements IStreamReports by handing each call to the streamRequests member and returning its
 * answer unchanged. Nothing is caught here, so an exception from a request reaches whoever awaits
 * the call.
 */
#include "ServiceStreamReports.h"

namespace Wavoret::Controller::Stream {

QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> ServiceStreamReports::GetStreamMirrors(
    QString sessionId, QString wavoretServer, QString streamId)
{
    // Awaiting here keeps this coroutine's frame, and with it the arguments, alive until the
    // request has finished.
    co_return co_await streamRequests.GetStreamMirrors(sessionId, wavoretServer, streamId);
}

QCoro::Task<QString> ServiceStreamReports::ConnectionSucceeded(QString wavoretServer, QString sessionId,
                                                               QString streamId, QString mirrorUrl, QString target,
                                                               QString icyHeaders)
{
    // The reports take the server before the session, while GetStreamMirrors takes the session
    // first. All are QString, so the compiler would not notice a swap.
    co_return co_await streamRequests.ConnectionSucceeded(wavoretServer, sessionId, streamId, mirrorUrl, target,
                                                          icyHeaders);
}

QCoro::Task<QString> ServiceStreamReports::ConnectionFailed(QString wavoretServer, QString sessionId,
                                                            QString streamId, QString mirrorUrl,
                                                            QString errorConnection)
{
    // ConnectorModule passes an empty errorConnection for a mirror that failed.
    co_return co_await streamRequests.ConnectionFailed(wavoretServer, sessionId, streamId, mirrorUrl,
                                                       errorConnection);
}

QCoro::Task<QString> ServiceStreamReports::ConnectionEnded(QString wavoretServer, QString sessionId,
                                                           QString streamId, QString mirrorUrl, QString reason)
{
    co_return co_await streamRequests.ConnectionEnded(wavoretServer, sessionId, streamId, mirrorUrl, reason);
}

QCoro::Task<QString> ServiceStreamReports::TagsChanged(QString wavoretServer, QString sessionId, QString streamId,
                                                       QString tagstring, QString characteristicSequence,
                                                       QString sequenceOffset, QString bytecount, QString timestamp)
{
    // The offset, byte count and timestamp travel as text like the rest, so the order of these
    // eight arguments is all that tells them apart.
    co_return co_await streamRequests.TagsChanged(wavoretServer, sessionId, streamId, tagstring,
                                                  characteristicSequence, sequenceOffset, bytecount, timestamp);
}

} // namespace Wavoret::Controller::Stream
