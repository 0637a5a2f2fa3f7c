#include "NetworkConnectivity.h"

#include "common/logs/ImprovedLogger.h"

#include <QNetworkInformation>

#include <atomic>

namespace Wavoret::Api::Requests {

namespace {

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

} // namespace

bool NetworkConnectivity::HasInternetAccess()
{
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return ReachableForLackOfKnowledge(QStringLiteral("no network information backend"));
    }
    switch (QNetworkInformation::instance()->reachability()) {
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Unknown:
        return ReachableForLackOfKnowledge(QNetworkInformation::instance()->backendName() +
                                           QStringLiteral(" cannot tell the reachability"));
    default:
        return false;
    }
}

} // namespace Wavoret::Api::Requests
