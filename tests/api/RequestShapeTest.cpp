// What each discovery, session, account and stream request puts on the wire: method, address,
// host and body, with outside input escaped in bodies and percent-encoded in addresses.

#include "ConnectorFixture.h"
#include "api/broadcaststream/StreamRequests.h"
#include "api/discovery/DiscoveryAPI.h"
#include "api/session/SessionAPI.h"
#include "api/user/FacebookAPI.h"
#include "api/user/UserAPI.h"
#include "common/Core.h"
#include "common/DeviceInfo.h"
#include "common/settings/LocalSettings.h"

namespace Wavoret::Testing {
namespace {

using Common::HttpRequestSpace;
using Common::HttpRequestType;
using Common::Settings::LocalSettings;

// Runs the API classes against the fixture's transport, which keeps each sent request, so that a
// test can compare the finished request with literal text.
class RequestShapeTest : public ConnectorFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the configuration and settings below are laid over
        // its state.
        ConnectorFixture::SetUp();
        // The line added to the common installation text names the host that the geo-location case
        // expects in its address and Host header.
        const QString installation = WriteFile(folder.filePath("geo-installation.ini"),
                                               InstallationText() + "GeoLocationServer=geo.example.net\n");
        qputenv("WAVORET_CONFIG", installation.toLocal8Bit());
        Common::Core::SetWavoretVersion("1.2.3.4");
        LocalSettings::SetLanguage("de");
    }
};

// One request, its answer left aside.
using Call = std::function<QCoro::Task<>()>;

// The cases run in table order on one set of settings and one transport, so a setting changed by
// one case is still in force for those after it.
TEST_F(RequestShapeTest, EachRequestHasItsMethodAddressHostAndBody)
{
    const QString uid = LocalSettings::UserUid();
    // The "timestamp" of a succeeded connection is this plain number of seconds, sent as a string;
    // the "_dc" value further down is the same number plus 7200.
    const QString seconds = QString::number(FixedMoment().toSecsSinceEpoch());
    // Handed to the API objects whose bodies hold a time. "_dc" follows the fixed moment in the
    // other cases too, so it does not depend on this object.
    const Common::TimeUtils clock(&FixedMoment);
    using namespace Api;
    struct Case {
        const char *name;
        // Makes the coroutine only when called. A coroutine lambda reaches its captures, here the
        // clock, through the closure object, so the closure must outlive the run; the table keeps
        // it until the test ends.
        Call call;
        HttpRequestType method;
        QString url;  // without "_dc"
        QString host;
        QString body;
    };
    const Case cases[] = {
        {"geo-location",
         []() -> QCoro::Task<> { co_await Discovery::DiscoveryAPI().GetGeoipData(HttpRequestSpace::SERVICE); },
         HttpRequestType::GET, "http://geo.example.net/?v=0&format=json&response=city&lang=de&querymode=ip",
         "geo.example.net", ""},
        {"discovery without a country",
         []() -> QCoro::Task<> {
             // An empty country becomes "xx", both at the front of the host name and as the
             // location in the body.
             co_await Discovery::DiscoveryAPI().DiscoverServers(HttpRequestSpace::SERVICE, "", "u\"1");
         },
         HttpRequestType::POST, "https://xx.discovery.example.org/3.0/discovery", "xx.discovery.example.org",
         R"({"wavoret_kind":"DidivUZE","wavoret_version":"1.2.3.4","clientuuid":"u\u00221","location":"xx"})"},
        {"new session",
         [clock]() -> QCoro::Task<> {
             Session::SessionAPI api(clock);
             // The null last argument is the earlier session's id: the body then has no
             // "old_session_id" key at all, not an empty one.
             co_await api.NewSession(HttpRequestSpace::SERVICE, "a\"b\\", "p'w", "uu", "mm", "srv:1", QString());
         },
         HttpRequestType::POST, "https://srv:1/3.0/session/new", "srv:1",
         R"({"username":"a\u0022b\u005c","password":"p\u0027w","language":"de","wavoret_kind":"DidivUZE",)"
         R"("wavoret_version":"1.2.3.4","user_uuid":"uu","machine_uuid":"mm","time":"2017-05-09 12:03:07.250Z",)"
         R"("skin":{"iconset":"dark"}})"},
        {"new session after another, light skin",
         [clock]() -> QCoro::Task<> {
             // Runs only when this case is called, so the case above still gets the dark icon set.
             // The style stays set afterwards, which does no harm as no later body has a skin.
             LocalSettings::SetAppThemeStyle("Light");
             Session::SessionAPI api(clock);
             co_await api.NewSession(HttpRequestSpace::SERVICE, "n", "p", "uu", "mm", "srv:1", "old");
         },
         HttpRequestType::POST, "https://srv:1/3.0/session/new", "srv:1",
         R"({"username":"n","password":"p","language":"de","wavoret_kind":"DidivUZE","wavoret_version":"1.2.3.4",)"
         R"("user_uuid":"uu","machine_uuid":"mm","time":"2017-05-09 12:03:07.250Z","old_session_id":"old",)"
         R"("skin":{"iconset":"light"}})"},
        {"captcha, odd session id",
         []() -> QCoro::Task<> { co_await User::UserAPI().GetCaptcha("srv:1", "a/b?c"); },
         HttpRequestType::GET, "https://srv:1/3.0/a%2Fb%3Fc/user/captcha", "srv:1", ""},
        {"registration",
         []() -> QCoro::Task<> {
             co_await User::UserAPI().RegisterNewAccount("srv:1", "sid", "u\"", "e\"@x", "p\\", "ch\n", "so'");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/user/register", "srv:1",
         R"({"username":"u\u0022","email":"e\u0022@x","password":"p\u005c","captcha_challenge":"ch\n",)"
         R"("captcha_solution":"so\u0027"})"},
        {"client information",
         []() -> QCoro::Task<> { co_await User::UserAPI().SendClientInfo("srv:1", "sid"); },
         HttpRequestType::POST, "https://srv:1/3.0/sid/dialog/clientinfo", "srv:1",
         R"({"Etail":{"EmailAddress":"","FirstName":"","LastName":""},"NotifierAutostart":true,"StoreID":"",)"
         R"("System":{"Systemname":"Windows","Systemversion":")" + Common::DeviceInfo::SystemVersion() +
             R"("},"TraySeesClient":false,"affiliateid":"","wavoret_kind":"DidivUZE","wavoret_version":"1.2.3.4",)"
             R"("devices":null,"language":"de","machine_uuid":")" + LocalSettings::MachineUid() +
             R"(","partnerid":0,"reason":0,"user_uuid":")" + uid + R"(","username":")" + uid + R"(","view":0})"},
        {"facebook link",
         []() -> QCoro::Task<> { co_await User::FacebookAPI().Update("t\"", true, "srv:1", "sid"); },
         HttpRequestType::POST, "https://srv:1/3.0/sid/facebook/update", "srv:1",
         R"({"fb_access_token":"t\u0022","remap":"true"})"},
        {"mirrors, odd stream id",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             // This call takes the session id before the host, the other stream calls the host
             // first. Both are strings, so the compiler would not notice a swap.
             co_await api.GetStreamMirrors("sid", "srv:1", "st x");
         },
         HttpRequestType::GET, "https://srv:1/3.0/sid/broadcaststream/st%20x/mirrors", "srv:1", ""},
        {"connection succeeded",
         [clock]() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api(clock);
             // The header text is sent in Base64, so its line breaks and colon need no escaping;
             // the mirror address is escaped like other text.
             co_await api.ConnectionSucceeded("srv:1", "sid", "st", "http://m/\"q\"", "t",
                                              "ICY 200 OK\r\nicy-name: x\r\n");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/connectionsucceeded", "srv:1",
         R"({"mirrorUrl":"http://m/\u0022q\u0022","header":"SUNZIDIwMCBPSw0KaWN5LW5hbWU6IHgNCg==","target":"t",)"
         R"("timestamp":")" + seconds + R"("})"},
        {"connection failed",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             co_await api.ConnectionFailed("srv:1", "sid", "st", "m", "404");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/connectionfailed", "srv:1",
         R"({"mirrorUrl":"m","httpStatus":"404"})"},
        {"connection ended",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             co_await api.ConnectionEnded("srv:1", "sid", "st", "m", "r\\x");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/connectionended", "srv:1",
         R"({"reason":"r\u005cx","mirrorUrl":"m"})"},
        {"title changed",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             // The tag text is passed on as given, and offset and byte count stay strings inside
             // the nested position object.
             co_await api.TagsChanged("srv:1", "sid", "st", "dA==", "cs", "0", "123", "z");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/tagschanged", "srv:1",
         R"({"tagstring":"dA==","position":{"characteristicSequence":"cs","sequenceOffset":"0","bytecount":"123",)"
         R"("timestamp":"z"}})"},
        {"track cut begin, any quality",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             // The quality given is "loud", yet the body says "silence": the argument has no
             // influence on what is sent. The threshold level goes out as a bare number.
             co_await api.TrackCutBegin("srv:1", "sid", "st", "c1-2", 1119, "loud", "cs", "0", "9", "z");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/trackcutbegin", "srv:1",
         R"({"streamUID":"st","songID":"c1-2","quality":"silence","silenceQualityThresholdLevel":1119,)"
         R"("position":{"characteristicSequence":"cs","sequenceOffset":"0","bytecount":"9","timestamp":"z"}})"},
        {"track cut end, negative level",
         []() -> QCoro::Task<> {
             BroadcastStream::StreamRequests api;
             co_await api.TrackCutEnd("srv:1", "sid", "st", "c1-2", -5, "silence", "cs", "0", "9", "z");
         },
         HttpRequestType::POST, "https://srv:1/3.0/sid/broadcaststream/st/trackcutend", "srv:1",
         R"({"streamUID":"st","songID":"c1-2","quality":"silence","silenceQualityThresholdLevel":-5,)"
         R"("position":{"characteristicSequence":"cs","sequenceOffset":"0","bytecount":"9","timestamp":"z"}})"},
    };
    const QString dc = QStringLiteral("_dc=") + QString::number(FixedMoment().toSecsSinceEpoch() + 7200);
    for (const Case &c : cases) {
        // The transport is not emptied between cases, so a case is judged by how far the count
        // grows.
        const qsizetype before = transport->Sent().size();
        ASSERT_TRUE(RunTask(c.call())) << c.name;
        // Exactly one request per call; the check also makes sure that last() below has an element
        // to return and that it belongs to this case.
        ASSERT_EQ(transport->Sent().size(), before + 1) << c.name;
        const OutgoingRequest sent = transport->Sent().last();
        EXPECT_EQ(sent.method, c.method) << c.name;
        // "_dc" comes last: after "&" for the geo-location address, which already has a query, and
        // after "?" for the others.
        EXPECT_EQ(sent.url, c.url + (c.url.contains(QLatin1Char('?')) ? "&" : "?") + dc) << c.name;
        // Host has to be the first header. With no headers at all, value(0) gives an empty pair,
        // and the comparison fails without reading past the end.
        EXPECT_EQ(sent.headers.value(0), std::make_pair(QByteArray("Host"), c.host.toUtf8())) << c.name;
        // Compared as text and not as parsed JSON, so the order of the keys and the form of each
        // escape count as well.
        EXPECT_EQ(QString::fromUtf8(sent.body), c.body) << c.name;
    }
}

} // namespace
} // namespace Wavoret::Testing
