#pragma once
// Where the device is (geo-location) and which servers serve it (discovery): the first two steps of
// opening a session.

#include "model/enums/DirectoryEnums.h"
#include "model/session/DiscoveredServersModel.h"
#include "model/session/GeoDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Api::Discovery {

class DiscoveryAPI {
public:
    // The first record of the geo-location answer; null for any status other than 200 or an answer
    // that is no list of at least one record.
    QCoro::Task<std::shared_ptr<Types::Session::GeoDataModel>> GetGeoipData(Common::HttpRequestSpace space);
    // Null for any status other than 200 or an unreadable answer. An empty country code asks for "xx".
    QCoro::Task<std::shared_ptr<Types::Session::DiscoveredServersModel>> DiscoverServers(Common::HttpRequestSpace space,
                                                                                          QString countryCode,
                                                                                          QString userUid);

    // The installation's geo-location host ("GeoLocationServer"); empty when it names none.
    static QString GeoLocationHost();
};

} // namespace Wavoret::Api::Discovery
