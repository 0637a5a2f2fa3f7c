#pragma once
// The global search over stations, podcasts and artists, for the dashboard, the station page and
// the podcast page. The query arrives percent-encoded and goes out as it came.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast::Other {

class GlobalSearch {
public:
    // resourceType "dashboard", "radio" or "podcast"; any other sends nothing and gives the empty text.
    QCoro::Task<QString> SearchView(QString sessionId, QString wavoretServer, QString country, QString latitude,
                                    QString longitude, int tilecountdivider, QString query, QString resourceType);

    static QString GetUrlForDashboardSearch(const QString &sessionId, const QString &wavoretServer,
                                            const QString &country, const QString &latitude, const QString &longitude,
                                            int tilecountdivider, const QString &query);
    static QString GetUrlForRadioSearch(const QString &sessionId, const QString &wavoretServer, const QString &country,
                                        const QString &latitude, const QString &longitude, int tilecountdivider,
                                        const QString &query);
    static QString GetUrlForPodcastSearch(const QString &sessionId, const QString &wavoretServer,
                                          const QString &country, const QString &latitude, const QString &longitude,
                                          int tilecountdivider, const QString &query);

    // How many results are asked for, per tile of the divider.
    static constexpr int DASHBOARD_RADIO_MULTIPLIER = 2;
    static constexpr int DASHBOARD_PODCAST_MULTIPLIER = 1;
    static constexpr int RADIO_RADIO_MULTIPLIER = 10;
    static constexpr int PODCAST_PODCAST_MULTIPLIER = 10;

private:
    // The addresses after the session prefix.
    static QString DashboardPath(const QString &country, const QString &latitude, const QString &longitude,
                                 int tilecountdivider, const QString &query);
    static QString RadioPath(const QString &country, const QString &latitude, const QString &longitude,
                             int tilecountdivider, const QString &query);
    static QString PodcastPath(const QString &country, const QString &latitude, const QString &longitude,
                               int tilecountdivider, const QString &query);
};

} // namespace Wavoret::Api::Broadcast::Other
