/*
 * Fetches one content object by item id with a session-scoped GET to the first discovered server
 * and gives back the JSON text of the answer.
 */
#include "api/broadcast/BroadcastStaticRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"

namespace Wavoret::Api::Broadcast {

QCoro::Task<std::optional<QString>> BroadcastStaticRequests::GetObject(Servers discoveredServers, Session sessionData,
                                                                       Geo, Parameters commonParameters)
{
    // A missing parameter record is treated like an empty item id; callers can tell this empty
    // text from nullopt, which marks a failed answer.
    if (!commonParameters || commonParameters->ItemUid().isEmpty())
        co_return QStringLiteral("");
    // Without a session record the session id is empty. Item id "a/b" with Extended set ends the
    // path as "a%2Fb?extended=1".
    DirectoryCall call = DirectoryCall::Get(
        QStringLiteral("BroadcastStaticRequests : GetObject"), DirectoryAddress::FirstServer(discoveredServers),
        sessionData ? sessionData->session_id() : QString(),
        QStringLiteral("/staticinfo/getobject/") + DirectoryAddress::Value(commonParameters->ItemUid()) +
            QStringLiteral("?extended=") + (commonParameters->Extended() ? QLatin1Char('1') : QLatin1Char('0')));
    const Requests::HttpResponse response = co_await DirectoryCall::SendForResponse(std::move(call));
    // An answer can be okay and still hold an error record, so both tests are needed.
    if (!response.IsOkay || response.IsCustomErrorsPresents())
        co_return std::nullopt;
    co_return response.JsonData;
}

} // namespace Wavoret::Api::Broadcast
