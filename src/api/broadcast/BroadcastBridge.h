#pragma once
// The one door of the user interface's directory, favourite-list and static-content requests: picks
// the request by command or request type, sends it with the session's records and turns the answer's
// text into a BroadcastAnswer. Keeps nothing between calls.

#include "api/broadcast/DirectoryRecords.h"
#include "model/base/BroadcastAnswer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Api::Broadcast {

class BroadcastBridge {
public:
    using Answer = std::shared_ptr<Types::Base::BroadcastAnswer>;

    // By command text ("radio", "dashboard", "podcast", "search", ...); never null. An unknown
    // command, or a search of another kind than "global", "radio" or "podcast", sends nothing.
    QCoro::Task<Answer> SendRequest(Geo geoData, Servers discoveredServers, Session sessionData, QString navigationUrl,
                                    QString commandType, QString broadcastType, QString resourceType,
                                    int tileCountDivider);
    // By the record's request type; null for the requests that change something and for those that
    // show no page of this broadcast type (they are sent all the same).
    QCoro::Task<Answer> SendCommonRequest(Servers discoveredServers, Session sessionData, Geo geoData,
                                          Parameters commonParameters);
    // The list of favourite lists as an answer; the service's text of a change as a string answer;
    // null for any other type, sent nowhere.
    QCoro::Task<Answer> SendFavRequest(Servers discoveredServers, Session sessionData, Geo geoData,
                                       Parameters commonParameters);
    // The object's text without its "$types" member; empty for any type but EXTENDED.
    QCoro::Task<QString> SendStaticRequest(Servers discoveredServers, Session sessionData, Geo geoData,
                                           Parameters commonParameters);
};

} // namespace Wavoret::Api::Broadcast
