#pragma once
// One directory request on its way: the session-scoped address is built from the server and the
// session id, sent through the connector, and the answer's text comes back whatever its status.
// Without a server nothing is sent: the caller gets the empty text and the log an entry.

#include "api/requests/HttpResponse.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast {

struct DirectoryCall {
    // "Class : Operation", the head of its log entries
    QString name;
    QString server;
    QString sessionId;
    // after the session prefix
    QString path;
    Common::HttpRequestType type = Common::HttpRequestType::GET;
    QString body = QStringLiteral("");
    Common::HttpRequestSpace space = Common::HttpRequestSpace::REGULAR;

    // A GET in the REGULAR space.
    static DirectoryCall Get(QString name, QString server, QString sessionId, QString path);

    static QCoro::Task<QString> Send(DirectoryCall call);
    static QCoro::Task<Requests::HttpResponse> SendForResponse(DirectoryCall call);
    // The empty text, for the requests that are not sent.
    static QCoro::Task<QString> Nothing();
    // Logs call.name + " : Error" with the reason and gives the empty text.
    static QCoro::Task<QString> Refuse(QString name, QString reason);
};

} // namespace Wavoret::Api::Broadcast
