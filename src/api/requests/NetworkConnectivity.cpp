/*
 * Answers whether there is internet access and signals when that answer flips. Both the direct
 * query and the change handler go through HasInternetAccess, so they judge a state alike.
 */
#include "NetworkConnectivity.h"

#include "common/logs/ImprovedLogger.h"

#include <QNetworkInformation>

#include <atomic>

namespace Wavoret::Api::Requests {

namespace {

// Process-wide, so that the log gets one entry about missing knowledge and not one for each query.
std::atomic<bool> toldUnknown{false};

bool ReachableForLackOfKnowledge(const QString &why)
{
    if (!toldUnknown.exchange(true)) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("Connector : IsInternetConnectionActive : no connectivity information"),
             why + QStringLiteral("; the network counts as reachable")});
    }
    return true;
}

// instance() is null until a backend has been loaded, so loading is tried again on each call that
// still finds none.
QNetworkInformation *Information()
{
    if (!QNetworkInformation::instance()) {
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    return QNetworkInformation::instance();
}

} // namespace

NetworkConnectivity::NetworkConnectivity()
{
    if (QNetworkInformation *information = Information()) {
        // The starting value is taken before connecting, so the first signal is compared with a
        // real state.
        reported = HasInternetAccess();
        connect(information, &QNetworkInformation::reachabilityChanged, this, [this] {
            const bool now = HasInternetAccess();
            if (now != reported) {
                reported = now;
                Q_EMIT InternetAccessChanged(now);
            }
        });
    }
}

bool NetworkConnectivity::HasInternetAccess()
{
    QNetworkInformation *information = Information();
    if (!information) {
        return ReachableForLackOfKnowledge(QStringLiteral("no network information backend"));
    }
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Unknown:
        return ReachableForLackOfKnowledge(information->backendName() +
                                           QStringLiteral(" cannot tell the reachability"));
    // Disconnected, Local and Site all end here: a reachable local network is not internet access.
    default:
        return false;
    }
}

} // namespace Wavoret::Api::Requests
