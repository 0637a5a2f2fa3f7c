#pragma once
// Static content objects of the service (an artist's page and the like), by item id.

#include "api/broadcast/DirectoryRecords.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace Wavoret::Api::Broadcast {

class BroadcastStaticRequests {
public:
    // The empty text for an empty item id (nothing sent); nothing unless the answer is okay and
    // holds no error record.
    QCoro::Task<std::optional<QString>> GetObject(Servers discoveredServers, Session sessionData, Geo geoData,
                                                  Parameters commonParameters);
};

} // namespace Wavoret::Api::Broadcast
