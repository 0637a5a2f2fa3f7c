#pragma once
// The start page (dashboard) of the directory.

#include <QCoro/QCoroTask>
#include <QString>

namespace Wavoret::Api::Broadcast::Dashboard {

class BroadcastDashboardRequests {
public:
    // The divider is sent in both layouts; the orientation as "True" or "False".
    QCoro::Task<QString> GetHomeViewData(QString sessionId, QString wavoretServer, int tilecountdivider,
                                         QString country, QString latitude, QString longitude);
};

} // namespace Wavoret::Api::Broadcast::Dashboard
