/*
 * Builds the start page's address from layout, stream filter, order and location, and returns the
 * task of DirectoryCall::Send, which gives the answer's text.
 */
#include "api/broadcast/dashboard/BroadcastDashboardRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "common/Helper.h"

namespace Wavoret::Api::Broadcast::Dashboard {

using A = DirectoryAddress;

QCoro::Task<QString> BroadcastDashboardRequests::GetHomeViewData(QString sessionId, QString wavoretServer,
                                                                 int tilecountdivider, QString country,
                                                                 QString latitude, QString longitude)
{
    // Capitalised, unlike the "true" and "false" of DirectoryAddress::LandscapeFlag, so that
    // method cannot simply replace this.
    const QString landscape =
        Common::Helper::IsLandscapeOrientation() ? QStringLiteral("True") : QStringLiteral("False");
    // Divider 3 in landscape starts the path as
    // "/dashboard/start?landscape=True&tilecountdivider=3&mp3_minq="; the filter needs its leading
    // "&" because parameters come before it.
    return DirectoryCall::Send(
        DirectoryCall::Get(QStringLiteral("BroadcastDashboardRequests : GetHomeViewData"), wavoretServer, sessionId,
                           QStringLiteral("/dashboard/start?landscape=") + landscape +
                               QStringLiteral("&tilecountdivider=") + QString::number(tilecountdivider) +
                               A::StreamFilter(true) + A::OrderPart() + A::LocationPart(country, latitude, longitude) +
                               QStringLiteral("&includeSublists=false&resource=dashboard")));
}

} // namespace Wavoret::Api::Broadcast::Dashboard
