/*
 * Looks up the device's location and the servers responsible for it, each with one request in the
 * space the caller names. Both methods log a 200 answer, parse it and turn failures into a null
 * pointer, so callers test one thing. DiscoverServers does not call GetGeoipData; the caller
 * carries the country code from one to the other. Overrides from the local settings can replace
 * the discovery server and put a service server ahead of the discovered ones.
 */
#include "DiscoveryAPI.h"

#include "api/requests/Connector.h"
#include "api/requests/JsonBody.h"
#include "api/requests/ServiceAddress.h"
#include "common/Core.h"
#include "common/ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "platform/InstallationConfig.h"

#include <QSettings>

namespace Wavoret::Api::Discovery {

using Common::Logs::ImprovedLogger;
using Common::Settings::LocalSettings;
using Requests::Connector;
using Requests::HttpResponse;
using Requests::JsonBody;
using Types::Session::DiscoveredServersModel;
using Types::Session::GeoDataModel;

// Reads the installation file anew on each call. Trimming makes a value of blanks count as no host
// and keeps stray spaces out of the address.
QString DiscoveryAPI::GeoLocationHost()
{
    const QSettings installation(Platform::InstallationConfig::FindFile(), QSettings::IniFormat);
    return installation.value(QStringLiteral("GeoLocationServer")).toString().trimmed();
}

QCoro::Task<std::shared_ptr<GeoDataModel>> DiscoveryAPI::GetGeoipData(Common::HttpRequestSpace space)
{
    const QString title = QStringLiteral("InitialDataCaller : GetGeoipData()");
    const QString host = GeoLocationHost();
    // This exit is logged here because no request is made; a status other than 200 further down
    // returns null without an entry from this method.
    if (host.isEmpty()) {
        ImprovedLogger::Instance().AddToLog(
            {title + QStringLiteral(" : Error"), QStringLiteral("the installation names no geo-location host")});
        co_return std::shared_ptr<GeoDataModel>();
    }
    // The geo-location service is only reachable over plain HTTP; the call carries no credential.
    const QString url =
        QStringLiteral("http://") + host + QStringLiteral("/?v=0&format=json&response=city&lang=de&querymode=ip");
    const HttpResponse response =
        co_await Connector::SendRequest(space, Common::HttpRequestType::GET, url, host, QStringLiteral(""));
    if (response.HttpStatus != 200) {
        co_return std::shared_ptr<GeoDataModel>();
    }
    ImprovedLogger::Instance().AddToLog({title, response.JsonData});
    const auto list = Common::ObjectConverter::DeserializeList<GeoDataModel>(response.JsonData);
    // Must come before first(), which may not be called on an empty list.
    if (list.error || list.value.isEmpty()) {
        co_return std::shared_ptr<GeoDataModel>();
    }
    co_return list.value.first();
}

// countryCode is used twice, as the first label of the host name and as "location" in the body, so
// the "xx" fallback shows up in both.
QCoro::Task<std::shared_ptr<DiscoveredServersModel>> DiscoveryAPI::DiscoverServers(Common::HttpRequestSpace space,
                                                                                   QString countryCode, QString userUid)
{
    if (countryCode.isEmpty()) {
        countryCode = QStringLiteral("xx");
    }
    // The override is written into the setting, not just used for this call, and has to be stored
    // before the host is put together below, which reads the setting back.
    const QString overrideServer = LocalSettings::OverrideDiscoveryServer();
    if (!overrideServer.isEmpty()) {
        LocalSettings::SetDiscoveryServer(overrideServer);
    }
    // With "de" the host starts with "de.", with an empty code it starts with "xx.", followed by
    // the configured discovery server.
    const QString host =
        Requests::ServiceAddress::PathValue(countryCode) + QLatin1Char('.') + LocalSettings::DiscoveryServer();
    const QString url = Requests::ServiceAddress::Unscoped(host, QStringLiteral("discovery"));
    const QString body = JsonBody()
                             .Text(QStringLiteral("wavoret_kind"), QStringLiteral("DidivUZE"))
                             .Text(QStringLiteral("wavoret_version"), Common::Core::WavoretVersion())
                             .Text(QStringLiteral("clientuuid"), userUid)
                             .Text(QStringLiteral("location"), countryCode)
                             .ToString();
    // A space other than REGULAR gets through even while the Connector is holding regular requests
    // back.
    const HttpResponse response = co_await Connector::SendRequest(space, Common::HttpRequestType::POST, url, host, body);
    if (response.HttpStatus != 200) {
        co_return std::shared_ptr<DiscoveredServersModel>();
    }
    ImprovedLogger::Instance().AddToLog({QStringLiteral("InitialDataCaller : DiscoveryServers()"), response.JsonData});
    auto servers = Common::ObjectConverter::Deserialize<DiscoveredServersModel>(response.JsonData);
    if (!servers) {
        co_return std::shared_ptr<DiscoveredServersModel>();
    }
    const QString overrideService = LocalSettings::OverrideWavoretServer();
    if (!overrideService.trimmed().isEmpty()) {
        // An answer without a server list leaves this pointer null; an empty list is put in so
        // that the override alone can serve.
        if (!servers->server()) {
            servers->set_server(std::make_shared<QList<QString>>());
        }
        // Goes to the front and keeps the discovered servers behind it: a, b becomes override, a,
        // b.
        servers->server()->prepend(overrideService);
    }
    co_return servers;
}

} // namespace Wavoret::Api::Discovery
