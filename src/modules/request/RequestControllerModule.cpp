/*
 * Passes requests on to the broadcast bridge and returns its answers unchanged. ActivateModule
 * takes over the session module's three records, and only SendItemRequest uses them; the other
 * three methods work with the records their caller hands in. So SendItemRequest needs an
 * activation first, while the others do not depend on one. Arguments are taken by value, which
 * lets each coroutine own them while it waits for the bridge.
 */
#include "RequestControllerModule.h"

#include "modules/session/SessionControllerModule.h"

namespace Wavoret::Shared::ViewModel::Modules::Request {

void RequestControllerModule::ActivateModule(const Modules::Session::SessionControllerModule &sessionController)
{
    // Only the handles are taken, so a session module that put new record objects in place of
    // these would need another activation.
    geoData = sessionController.GeoData();
    sessionData = sessionController.SessionData();
    discoveredServers = sessionController.DiscoveredServers();
}

QCoro::Task<RequestControllerModule::Answer> RequestControllerModule::SendItemRequest(QString navigationUrl,
                                                                                     QString commandType,
                                                                                     QString broadcastType,
                                                                                     QString resourceType,
                                                                                     int tileCountDivider)
{
    // The geo data leads here, whereas the calls below pass servers, session, geo; mind the order
    // when adding a call.
    co_return co_await broadcastBridge.SendRequest(geoData, discoveredServers, sessionData, navigationUrl, commandType,
                                                   broadcastType, resourceType, tileCountDivider);
}

QCoro::Task<RequestControllerModule::Answer> RequestControllerModule::SendCommonRequest(Servers discoveredServers,
                                                                                       Session sessionData,
                                                                                       Geo geodata,
                                                                                       Parameters commonParameters)
{
    // The parameters discoveredServers and sessionData hide the members of the same names, and
    // geodata differs from the member geoData only in one letter's case. What goes out is the
    // caller's set, not the stored one.
    co_return co_await broadcastBridge.SendCommonRequest(discoveredServers, sessionData, geodata, commonParameters);
}

QCoro::Task<RequestControllerModule::Answer> RequestControllerModule::SendFavRequest(Servers discoveredServers,
                                                                                    Session sessionData, Geo geodata,
                                                                                    Parameters commonParameters)
{
    co_return co_await broadcastBridge.SendFavRequest(discoveredServers, sessionData, geodata, commonParameters);
}

QCoro::Task<QString> RequestControllerModule::SendStaticRequest(Servers discoveredServers, Session sessionData,
                                                                Geo geodata, Parameters commonParameters)
{
    // Yields plain text rather than an Answer.
    co_return co_await broadcastBridge.SendStaticRequest(discoveredServers, sessionData, geodata, commonParameters);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Request
