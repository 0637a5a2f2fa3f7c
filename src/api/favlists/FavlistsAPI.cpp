/*
 * Translates the operations on favourite lists into calls to the directory service. Each method
 * picks a path and a body and passes them to Send, which takes the first discovered server and the
 * session id, and lets the body decide between GET and POST. The methods return the task they get
 * from there and keep no state.
 */
#include "api/favlists/FavlistsAPI.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "api/requests/JsonBody.h"

namespace Wavoret::Api::Favlists {

using Broadcast::DirectoryAddress;
using Broadcast::DirectoryCall;

namespace {

// The kind of request hangs on null versus non-null, not on empty: a null body leaves the GET as
// it is, whereas an empty but non-null text would make it a POST. The log title is "FavlistsAPI :
// " plus operation.
QCoro::Task<QString> Send(const char *operation, const FavlistsAPI::Servers &servers,
                          const FavlistsAPI::Session &session, const QString &path, const QString &body)
{
    // A null session is tolerated and gives an empty session id. The query is appended here, so
    // path must not contain a question mark of its own.
    DirectoryCall call = DirectoryCall::Get(
        QStringLiteral("FavlistsAPI : ") + QLatin1String(operation), DirectoryAddress::FirstServer(servers),
        session ? session->session_id() : QString(), path + QStringLiteral("?resource=favorites"));
    if (!body.isNull()) {
        call.type = Common::HttpRequestType::POST;
        call.body = body;
    }
    return DirectoryCall::Send(std::move(call));
}

// For uid 12 and "rename" this gives /favorites/12/rename. The uid goes through Value because it
// is a path segment; a null record counts as an empty uid.
QString ListPath(const FavlistsAPI::Parameters &parameters, const char *operation)
{
    const QString uid = parameters ? parameters->ItemUid() : QString();
    return QStringLiteral("/favorites/") + DirectoryAddress::Value(uid) + QLatin1Char('/') + QLatin1String(operation);
}

// Shared by create and rename; a null record is sent with an empty name, without an error.
QString NameBody(const FavlistsAPI::Parameters &parameters)
{
    return Requests::JsonBody().Text(QStringLiteral("name"), parameters ? parameters->Name() : QString()).ToString();
}

} // namespace

QCoro::Task<QString> FavlistsAPI::GetFavlists(Servers discoveredServers, Session sessionData, Geo, Parameters)
{
    // The null QString is what makes this one a GET.
    return Send("GetFavlists", discoveredServers, sessionData, QStringLiteral("/favorites/favlists"), QString());
}

QCoro::Task<QString> FavlistsAPI::NewFavlists(Servers discoveredServers, Session sessionData, Geo,
                                              Parameters commonParameters)
{
    return Send("NewFavlists", discoveredServers, sessionData, QStringLiteral("/favorites/new"),
                NameBody(commonParameters));
}

QCoro::Task<QString> FavlistsAPI::RenameFavlists(Servers discoveredServers, Session sessionData, Geo,
                                                 Parameters commonParameters)
{
    return Send("RenameFavlists", discoveredServers, sessionData, ListPath(commonParameters, "rename"),
                NameBody(commonParameters));
}

QCoro::Task<QString> FavlistsAPI::DeleteFavlists(Servers discoveredServers, Session sessionData, Geo,
                                                 Parameters commonParameters)
{
    // These calls have nothing to say in the body, but need a non-null one to be posted.
    return Send("DeleteFavlists", discoveredServers, sessionData, ListPath(commonParameters, "delete"),
                QStringLiteral("{}"));
}

QCoro::Task<QString> FavlistsAPI::ActivateFavlists(Servers discoveredServers, Session sessionData, Geo,
                                                   Parameters commonParameters)
{
    return Send("ActivateFavlists", discoveredServers, sessionData, ListPath(commonParameters, "activate"),
                QStringLiteral("{}"));
}

} // namespace Wavoret::Api::Favlists
