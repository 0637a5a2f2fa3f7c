#pragma once
// The user's named favourite lists on the service: read them, create, rename, delete and activate
// one. Each gives the answer's text whatever its status, the empty text when nothing came back.

#include "api/broadcast/DirectoryRecords.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Favlists {

class FavlistsAPI {
public:
    using Servers = Broadcast::Servers;
    using Session = Broadcast::Session;
    using Geo = Broadcast::Geo;
    using Parameters = Broadcast::Parameters;

    // The record's ItemUid names the list, Name the (new) name; geoData is not used.
    QCoro::Task<QString> GetFavlists(Servers discoveredServers, Session sessionData, Geo geoData,
                                     Parameters commonParameters);
    QCoro::Task<QString> NewFavlists(Servers discoveredServers, Session sessionData, Geo geoData,
                                     Parameters commonParameters);
    QCoro::Task<QString> RenameFavlists(Servers discoveredServers, Session sessionData, Geo geoData,
                                        Parameters commonParameters);
    QCoro::Task<QString> DeleteFavlists(Servers discoveredServers, Session sessionData, Geo geoData,
                                        Parameters commonParameters);
    QCoro::Task<QString> ActivateFavlists(Servers discoveredServers, Session sessionData, Geo geoData,
                                          Parameters commonParameters);
};

} // namespace Wavoret::Api::Favlists
