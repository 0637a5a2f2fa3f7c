#pragma once
// The view models' one door to the directory, favourite-list and static-content requests: the
// broadcast bridge with the three records of the open session. The session module changes those
// records in place, so one activation serves every later session.

#include "api/broadcast/BroadcastBridge.h"

namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}

namespace Wavoret::Shared::ViewModel::Modules::Request {

class RequestControllerModule {
public:
    using Answer = Api::Broadcast::BroadcastBridge::Answer;
    using Servers = Api::Broadcast::Servers;
    using Session = Api::Broadcast::Session;
    using Geo = Api::Broadcast::Geo;
    using Parameters = Api::Broadcast::Parameters;

    // Takes the session module's records (they may still be null before the first session).
    void ActivateModule(const Modules::Session::SessionControllerModule &sessionController);

    QCoro::Task<Answer> SendItemRequest(QString navigationUrl, QString commandType, QString broadcastType,
                                        QString resourceType, int tileCountDivider);
    QCoro::Task<Answer> SendCommonRequest(Servers discoveredServers, Session sessionData, Geo geodata,
                                          Parameters commonParameters);
    QCoro::Task<Answer> SendFavRequest(Servers discoveredServers, Session sessionData, Geo geodata,
                                       Parameters commonParameters);
    QCoro::Task<QString> SendStaticRequest(Servers discoveredServers, Session sessionData, Geo geodata,
                                           Parameters commonParameters);

private:
    Api::Broadcast::BroadcastBridge broadcastBridge;
    Geo geoData;
    Session sessionData;
    Servers discoveredServers;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Request
