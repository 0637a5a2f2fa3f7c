#pragma once
// The station views: the radio home and browse pages, the recording page, a station's track history,
// frequently playing artists, shows and podcasts and similar stations, and the stations that play an
// artist. Each gives the answer's text whatever its status, the empty text when nothing came back.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast::Radio {

class BroadcastRadioRequests {
public:
    // An empty navigation path sends nothing.
    QCoro::Task<QString> GetHomeViewData(QString sessionId, QString wavoretServer, QString country,
                                         QString navigationUrl, QString latitude, QString longitude,
                                         QString resourceType, int tilecountdivider);
    // country, latitude and longitude are not sent.
    QCoro::Task<QString> GetRecordingViewData(QString sessionId, QString wavoretServer, QString country,
                                              QString latitude, QString longitude, int tilecountdivider);
    QCoro::Task<QString> GetTrackHistory(QString sessionId, QString wavoretServer, QString streamUID);
    QCoro::Task<QString> GetFrequentlyPlayingArtists(QString sessionId, QString wavoretServer, QString streamUID);
    QCoro::Task<QString> GetShowsAndPodcasts(QString sessionId, QString wavoretServer, QString country,
                                             QString streamUID);
    QCoro::Task<QString> GetSimilarStations(QString sessionId, QString wavoretServer, QString country,
                                            QString streamUID);
    QCoro::Task<QString> GetStationsMatchingArtist(QString sessionId, QString wavoretServer, QString artistUID,
                                                   QString country, QString latitude, QString longitude,
                                                   int tilecountdivider);
};

} // namespace Wavoret::Api::Broadcast::Radio
