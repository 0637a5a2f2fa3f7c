#pragma once
// The directory requests driven by a request record: views, paging, refresh, favourites, the
// blacklist, pins, item states and the recorded streams. Each gives the answer's text whatever its
// status, the empty text when nothing came back or nothing was sent.

#include "api/broadcast/DirectoryRecords.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast {

class BroadcastCommonRequests {
public:
    using Request = QCoro::Task<QString>;

    Request GetRadioView(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request GetPodcastView(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request GetEpisodeView(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request SpawnView(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    // Sent in the request space the record names.
    Request UpdateState(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request UpdateRecording(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request PinToHome(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request UnpinFromHome(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request PinToHomeAllPage(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request UnpinFromHomeAllPage(Servers discoveredServers, Session sessionData, Geo geoData,
                                 Parameters commonParameters);
    Request NavigateNext(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request NavigatePrevious(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    // The podcast form for PODCAST, the station form for every other type.
    Request NavigateBack(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request Favor(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request Unfavor(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    // Both leave "radio" in the record's Resource.
    Request SetListAsFavor(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request SetListAsUnfavor(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request AddToBlacklist(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request RemoveFromBlacklist(Servers discoveredServers, Session sessionData, Geo geoData,
                                Parameters commonParameters);
    // Chooses by broadcast type; a type without a refresh sends nothing.
    Request Refresh(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request RefreshRadio(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request RefreshPodcast(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
    Request RefreshGlobal(Servers discoveredServers, Session sessionData, Geo geoData, Parameters commonParameters);
};

} // namespace Wavoret::Api::Broadcast
