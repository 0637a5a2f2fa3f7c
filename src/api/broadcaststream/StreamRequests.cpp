/*
 * Reports what happens on one station's stream to the service and fetches the stream's mirror
 * list. The report methods put their arguments into a JSON body and hand it, with an address
 * suffix, to Report, which logs it, posts it and gives back the answer's text; the two cut reports
 * share TrackCut on the way. Everything goes out as a regular request, so while the Connector
 * holds those back, nothing is sent and the answer is empty. The calls are independent of each
 * other, and the clock is the one piece of state the object keeps.
 */
#include "StreamRequests.h"

#include "api/requests/Connector.h"
#include "api/requests/JsonBody.h"
#include "api/requests/ServiceAddress.h"
#include "common/Helper.h"
#include "common/ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"

namespace Wavoret::Api::BroadcastStream {

using Common::Logs::ImprovedLogger;
using Requests::Connector;
using Requests::JsonBody;

namespace {

// Builds the session-scoped address that the mirror request and the reports share. streamId goes
// through PathValue because it becomes one segment of the path, while suffix is appended as it
// stands and so must bring its own leading slash: stream 12 with "/mirrors" gives the path
// /broadcaststream/12/mirrors.
QString StreamAddress(const QString &server, const QString &sessionId, const QString &streamId, const QString &suffix)
{
    return Requests::ServiceAddress::SessionScoped(
        server, sessionId, QStringLiteral("/broadcaststream/") + Requests::ServiceAddress::PathValue(streamId) + suffix);
}

// The nested "position" object of the tag and cut reports, kept in one place so that both describe
// a point in the stream with the same keys. The offset, the byte count and the time stay text,
// just as the caller passed them; nothing is parsed or checked here.
JsonBody Position(const QString &characteristicSequence, const QString &sequenceOffset, const QString &bytecount,
                  const QString &timestamp)
{
    JsonBody position;
    position.Text(QStringLiteral("characteristicSequence"), characteristicSequence)
        .Text(QStringLiteral("sequenceOffset"), sequenceOffset)
        .Text(QStringLiteral("bytecount"), bytecount)
        .Text(QStringLiteral("timestamp"), timestamp);
    return position;
}

} // namespace

// The HTTP status is not looked at: whatever text came back goes to the deserializer, and a
// held-back request arrives there as empty text. The parameters are taken by value because the
// coroutine still needs them after it has been suspended.
QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>>
StreamRequests::GetStreamMirrors(QString sessionId, QString wavoretServer, QString streamId)
{
    const QString url = StreamAddress(wavoretServer, sessionId, streamId, QStringLiteral("/mirrors"));
    const Requests::HttpResponse response =
        co_await Connector::SendRegularRequest(Common::HttpRequestType::GET, url, wavoretServer, QStringLiteral(""));
    // Logged before parsing, so that an answer the deserializer cannot read still shows up in the
    // log.
    ImprovedLogger::Instance().AddToLog({QStringLiteral("GetStreamMirrors"), response.JsonData});
    co_return Common::ObjectConverter::Deserialize<Types::Requests::StreamMirrors>(response.JsonData);
}

// The one report that stamps its own time, in UTC seconds from the object's clock; tag and cut
// reports carry the caller's timestamp inside their position instead.
QCoro::Task<QString> StreamRequests::ConnectionSucceeded(QString wavoretServer, QString sessionId, QString streamId,
                                                         QString mirrorUrl, QString target, QString icyHeaders)
{
    // The time is read while the body is built, before Report waits for its turn at the Connector,
    // so a queue of requests does not shift it. The headers travel under the key "header".
    const QString body = JsonBody()
                             .Text(QStringLiteral("mirrorUrl"), mirrorUrl)
                             .Text(QStringLiteral("header"), Common::Helper::ConvertFromTextToBase64(icyHeaders))
                             .Text(QStringLiteral("target"), target)
                             .Text(QStringLiteral("timestamp"), timeUtils.getCurrentUtcSeconds())
                             .ToString();
    co_return co_await Report(QStringLiteral("ConnectionSucceeded"), wavoretServer, sessionId, streamId,
                              QStringLiteral("/connectionsucceeded"), body);
}

// errorConnection goes out under "httpStatus" as text, unchecked, so it need not be a number. This
// report has neither a time nor a position.
QCoro::Task<QString> StreamRequests::ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId,
                                                      QString mirrorUrl, QString errorConnection)
{
    const QString body = JsonBody()
                             .Text(QStringLiteral("mirrorUrl"), mirrorUrl)
                             .Text(QStringLiteral("httpStatus"), errorConnection)
                             .ToString();
    co_return co_await Report(QStringLiteral("ConnectionFailed"), wavoretServer, sessionId, streamId,
                              QStringLiteral("/connectionfailed"), body);
}

// reason is passed on word for word, and mirrorUrl tells the service which of the stream's mirrors
// the connection belonged to.
QCoro::Task<QString> StreamRequests::ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId,
                                                     QString mirrorUrl, QString reason)
{
    const QString body =
        JsonBody().Text(QStringLiteral("reason"), reason).Text(QStringLiteral("mirrorUrl"), mirrorUrl).ToString();
    co_return co_await Report(QStringLiteral("ConnectionEnded"), wavoretServer, sessionId, streamId,
                              QStringLiteral("/connectionended"), body);
}

// tagstring goes into the body as plain text, unlike the headers in ConnectionSucceeded, which are
// encoded first. The position says where in the stream the new tags were met.
QCoro::Task<QString> StreamRequests::TagsChanged(QString wavoretServer, QString sessionId, QString streamId,
                                                 QString tagstring, QString characteristicSequence,
                                                 QString sequenceOffset, QString bytecount, QString timestamp)
{
    const QString body = JsonBody()
                             .Text(QStringLiteral("tagstring"), tagstring)
                             .Object(QStringLiteral("position"),
                                     Position(characteristicSequence, sequenceOffset, bytecount, timestamp))
                             .ToString();
    co_return co_await Report(QStringLiteral("TagsChanged"), wavoretServer, sessionId, streamId,
                              QStringLiteral("/tagschanged"), body);
}

// Differs from TrackCutEnd in the log title and the address suffix alone; the body is built the
// same way for both, so a change to its fields belongs in TrackCut.
QCoro::Task<QString> StreamRequests::TrackCutBegin(QString wavoretServer, QString sessionId, QString streamId,
                                                   QString songId, qint32 silenceQualityThresholdLevel, QString,
                                                   QString characteristicSequence, QString sequenceOffset,
                                                   QString bytecount, QString timestamp)
{
    co_return co_await TrackCut(QStringLiteral("TrackCutBegin"), QStringLiteral("/trackcutbegin"), wavoretServer,
                                sessionId, streamId, songId, silenceQualityThresholdLevel, characteristicSequence,
                                sequenceOffset, bytecount, timestamp);
}

QCoro::Task<QString> StreamRequests::TrackCutEnd(QString wavoretServer, QString sessionId, QString streamId,
                                                 QString songId, qint32 silenceQualityThresholdLevel, QString,
                                                 QString characteristicSequence, QString sequenceOffset,
                                                 QString bytecount, QString timestamp)
{
    co_return co_await TrackCut(QStringLiteral("TrackCutEnd"), QStringLiteral("/trackcutend"), wavoretServer,
                                sessionId, streamId, songId, silenceQualityThresholdLevel, characteristicSequence,
                                sequenceOffset, bytecount, timestamp);
}

// Common part of the two cut reports. streamId is used twice, as a segment of the address and as
// "streamUID" in the body. The threshold is the one value sent as a JSON number; the song id and
// the position's values are text.
QCoro::Task<QString> StreamRequests::TrackCut(QString operation, QString suffix, QString wavoretServer,
                                              QString sessionId, QString streamId, QString songId,
                                              qint32 silenceQualityThresholdLevel, QString characteristicSequence,
                                              QString sequenceOffset, QString bytecount, QString timestamp)
{
    const QString body = JsonBody()
                             .Text(QStringLiteral("streamUID"), streamId)
                             .Text(QStringLiteral("songID"), songId)
                             .Text(QStringLiteral("quality"), QStringLiteral("silence"))
                             .Number(QStringLiteral("silenceQualityThresholdLevel"), silenceQualityThresholdLevel)
                             .Object(QStringLiteral("position"),
                                     Position(characteristicSequence, sequenceOffset, bytecount, timestamp))
                             .ToString();
    co_return co_await Report(operation, wavoretServer, sessionId, streamId, suffix, body);
}

// Last step of every report. operation serves as the log title and does not reach the service;
// suffix must start with a slash, as StreamAddress adds none.
QCoro::Task<QString> StreamRequests::Report(QString operation, QString wavoretServer, QString sessionId,
                                            QString streamId, QString suffix, QString body)
{
    const QString url = StreamAddress(wavoretServer, sessionId, streamId, suffix);
    // Logged before sending, so the log also holds reports that the Connector then holds back or
    // that fail on the way.
    ImprovedLogger::Instance().AddToLog({operation, body});
    const Requests::HttpResponse response =
        co_await Connector::SendRegularRequest(Common::HttpRequestType::POST, url, wavoretServer, body);
    // The status is dropped here: a caller gets an error answer's text just like a success, and
    // cannot tell a held-back report from an empty answer.
    co_return response.JsonData;
}

} // namespace Wavoret::Api::BroadcastStream
