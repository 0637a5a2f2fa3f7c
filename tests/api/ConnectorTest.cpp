// The connector: hold-back, the status table and its events, one request at a time, the events
// after the lock, and the signed headers and "_dc" parameter on the wire.

#include "ConnectorFixture.h"
#include "common/PoolWork.h"
#include "common/settings/LocalSettings.h"

#include <QMessageAuthenticationCode>

namespace Wavoret::Testing {
namespace {

using Common::HttpRequestSpace;
using Common::HttpRequestType;

// The https scheme means a request to this address has to be signed before it can go out, which
// the last test relies on when it takes the signing data away.
const QString URL = QStringLiteral("https://srv.example.com/3.0/sid/call");
// The status table sends this body with 404, 400 and 501, and with one service 404. Of these, the
// regular 404 alone is expected to ask for rediscovery, so the body is not enough by itself.
const QString REDISCOVERY = QStringLiteral("{\"description\":\"x\",\"erroraction\":\"rediscovery\",\"errorno\":4}");

class ConnectorTest : public ConnectorFixture {};

TEST_F(ConnectorTest, HeldBackRegularRequestsFailAtOnceWithoutTraffic)
{
    Listen();
    struct Case {
        const char *name;
        bool heldBack;
        HttpRequestSpace space;
        bool sent;
    };
    const Case cases[] = {
        {"regular", false, HttpRequestSpace::REGULAR, true},
        {"regular, held back", true, HttpRequestSpace::REGULAR, false},
        {"service, held back", true, HttpRequestSpace::SERVICE, true},
    };
    for (const Case &c : cases) {
        Connector::SetFreezeStateForRegularRequests(c.heldBack);
        // Sent() keeps growing over the cases, so the growth is what counts: 1 for a request that
        // went out, 0 for one that was refused.
        const qsizetype before = transport->Sent().size();
        const HttpResponse response = Send(c.space, HttpRequestType::GET, URL);
        EXPECT_EQ(transport->Sent().size() - before, c.sent ? 1 : 0) << c.name;
        EXPECT_EQ(response.IsOkay, c.sent) << c.name;
        EXPECT_FALSE(response.IsRediscoveryNeeded) << c.name;
        EXPECT_EQ(response.HttpStatus, c.sent ? 200 : 0) << c.name;
        EXPECT_EQ(response.JsonData, c.sent ? QStringLiteral("{}") : QStringLiteral("")) << c.name;
    }
    EXPECT_TRUE(Events().isEmpty());

    // Only a check that finds internet access lets them go again.
    connectivity->online = false;
    // The last case left the hold on. This check finds no access and must leave it on, which the
    // refused request on the next line shows by its status 0.
    EXPECT_FALSE(Connector::IsInternetConnectionActive());
    EXPECT_EQ(Send(HttpRequestSpace::REGULAR, HttpRequestType::GET, URL).HttpStatus, 0);
    connectivity->online = true;
    EXPECT_TRUE(Connector::IsInternetConnectionActive());
    EXPECT_FALSE(Connector::IsRegularRequestsFreezed());
    EXPECT_EQ(Send(HttpRequestSpace::REGULAR, HttpRequestType::GET, URL).HttpStatus, 200);
}

// Status, body, request space and connectivity decide together. A regular failure that calls for
// rediscovery raises that event and ends with the hold on. For other regular failures the
// connectivity is announced if somebody listens, and the hold ends up off when there is access.
// Failed service requests raise "unavailable" instead and end with the hold on.
TEST_F(ConnectorTest, AnswersAreClassifiedByStatusAndErrorRecord)
{
    struct Case {
        const char *name;
        HttpRequestSpace space;
        bool heldBackBefore;
        // No value stands for a transport that got no answer at all; the response then has status
        // 0 and an empty text.
        std::optional<TransportAnswer> answer;
        bool online;
        // With nobody listening to the connectivity, a regular 500 is expected to leave the hold
        // on although access is there.
        bool listenToInternetStatus;
        bool okay;
        bool rediscovery;
        QStringList events;
        bool heldBackAfter;
    };
    const auto R = HttpRequestSpace::REGULAR;
    const auto S = HttpRequestSpace::SERVICE;
    const QByteArray rediscovery = REDISCOVERY.toUtf8();
    // Two rows to compare: a regular 500 while offline gives "internet:false" and keeps the hold,
    // while a regular 501 while online gives "internet:true" and ends with the hold off, even
    // though its body asks for rediscovery.
    const Case cases[] = {
        {"200", R, false, TransportAnswer{200, "{}"}, true, true, true, false, {}, false},
        {"404 asking for rediscovery", R, false, TransportAnswer{404, rediscovery}, true, true, false, true,
         {"rediscovery"}, true},
        {"404 asking for something else", R, false, TransportAnswer{404, "{\"erroraction\":\"other\"}"}, true, true,
         false, false, {"internet:true"}, false},
        {"400 asking for rediscovery", R, false, TransportAnswer{400, rediscovery}, true, true, false, false,
         {"internet:true"}, false},
        {"500, offline", R, false, TransportAnswer{500, ""}, false, true, false, false, {"internet:false"}, true},
        {"501", R, false, TransportAnswer{501, rediscovery}, true, true, false, false, {"internet:true"}, false},
        {"502 with no body", R, false, TransportAnswer{502, ""}, true, true, false, true, {"rediscovery"}, true},
        {"503 with a page", R, false, TransportAnswer{503, "<html></html>"}, true, true, false, true,
         {"rediscovery"}, true},
        {"no answer, offline", R, false, std::nullopt, false, true, false, false, {"internet:false"}, true},
        {"500, nobody listens to the connectivity", R, false, TransportAnswer{500, ""}, true, false, false, false, {},
         true},
        {"service 404 asking for rediscovery while held back", S, true, TransportAnswer{404, rediscovery}, true, true,
         false, false, {"unavailable"}, true},
        {"service 503", S, false, TransportAnswer{503, ""}, true, true, false, true, {"unavailable"}, true},
        {"service 200 while held back", S, true, TransportAnswer{200, "{}"}, true, true, true, false, {}, true},
    };
    for (const Case &c : cases) {
        // The event list is compared in full for each case, so listening starts anew here; reading
        // Events() does not empty it, as the connectivity test shows.
        Listen(c.listenToInternetStatus);
        Connector::SetFreezeStateForRegularRequests(c.heldBackBefore);
        connectivity->online = c.online;
        transport->Answer(c.answer);
        const HttpResponse response = Send(c.space, HttpRequestType::POST, URL, QStringLiteral("{}"));
        EXPECT_EQ(response.IsOkay, c.okay) << c.name;
        EXPECT_EQ(response.IsRediscoveryNeeded, c.rediscovery) << c.name;
        EXPECT_EQ(response.HttpStatus, c.answer ? c.answer->status : 0) << c.name;
        EXPECT_EQ(response.JsonData, c.answer ? QString::fromUtf8(c.answer->body) : QStringLiteral("")) << c.name;
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_EQ(Connector::IsRegularRequestsFreezed(), c.heldBackAfter) << c.name;
    }
}

// A handler that waits for a request of its own, as a dialog's nested loop would: it must not wait
// for the lock of the request that raised the event.
TEST_F(ConnectorTest, HandlerMaySendAtOnceAndEventsKeepTheirOrder)
{
    Listen();
    transport->delay = 5ms;  // the second request waits for the lock
    transport->Answer([](const OutgoingRequest &request) -> std::optional<TransportAnswer> {
        if (request.url.contains(QLatin1String("/first"))) {
            return TransportAnswer{500, ""};
        }
        if (request.url.contains(QLatin1String("/second"))) {
            return TransportAnswer{502, ""};
        }
        return TransportAnswer{200, "{}"};
    });
    bool inlineDone = false;
    QObject::connect(&Connector::Instance(), &Connector::OnInternetStatusWasChanged, listener, [&] {
        // The captures live in this closure, not in the coroutine's frame, so the closure must
        // outlast the request. The wait below keeps the handler's frame, and the closure with it,
        // in place meanwhile.
        auto inlineRequest = [&]() -> QCoro::Task<> {
            // This has to be a service request: by the time it goes out, the 502 for "/second" has
            // set the hold, which would refuse a regular one at once.
            co_await Connector::SendRequest(HttpRequestSpace::SERVICE, HttpRequestType::GET, URL + "/inline",
                                            QStringLiteral("srv.example.com"), QStringLiteral(""));
            inlineDone = true;
        };
        inlineRequest();
        EXPECT_TRUE(WaitUntil([&] { return inlineDone; }, 5s)) << "the handler's own request never went out";
    });

    const auto first = Connector::SendRequest(HttpRequestSpace::REGULAR, HttpRequestType::GET, URL + "/first",
                                              QStringLiteral("srv.example.com"), QStringLiteral(""));
    const auto second = Connector::SendRequest(HttpRequestSpace::REGULAR, HttpRequestType::GET, URL + "/second",
                                               QStringLiteral("srv.example.com"), QStringLiteral(""));
    ASSERT_TRUE(WaitUntil([&] { return first.isReady() && second.isReady() && inlineDone; }, 10s));

    QStringList order;
    for (const OutgoingRequest &request : transport->Sent()) {
        // Cuts ".../call/first?_dc=..." after its last slash and then before the question mark,
        // which leaves "first".
        order << request.url.section(QLatin1Char('/'), -1).section(QLatin1Char('?'), 0, 0);
    }
    // "second" was already waiting for the lock when the event for "first" led to "inline", so the
    // handler's request comes last.
    EXPECT_EQ(order, QStringList({"first", "second", "inline"}));
    EXPECT_EQ(Events(), QStringList({"internet:true", "rediscovery"}));
}

// Connectivity that comes and goes while no request fails is announced too, by the connectivity in use only.
TEST_F(ConnectorTest, ConnectivityChangesAreAnnouncedByTheConnectivityInUse)
{
    Listen();
    Q_EMIT connectivity->InternetAccessChanged(false);
    Q_EMIT connectivity->InternetAccessChanged(true);
    EXPECT_EQ(Events(), QStringList({"internet:false", "internet:true"}));

    // The old object is kept so that it can still emit after the swap. Its signal must then add
    // nothing to the list, while the same signal from the new one adds one entry.
    const auto replaced = connectivity;
    connectivity = std::make_shared<SwitchableConnectivity>();
    Connector::UseConnectivity(connectivity);
    Q_EMIT replaced->InternetAccessChanged(false);
    Q_EMIT connectivity->InternetAccessChanged(false);
    EXPECT_EQ(Events(), QStringList({"internet:false", "internet:true", "internet:false"}));
}

TEST_F(ConnectorTest, RequestsFromManyThreadsGoOutOneAtATimeEachAfterThePreviousEvents)
{
    Listen();
    std::mutex timelineMutex;
    QStringList timeline;
    const auto mark = [&](const QString &what) {
        std::lock_guard lk(timelineMutex);
        timeline << what;
    };
    QObject::connect(&Connector::Instance(), &Connector::OnInternetStatusWasChanged, listener,
                     [&] { mark(QStringLiteral("event")); });
    transport->onSend = [&](const OutgoingRequest &) { mark(QStringLiteral("send")); };
    transport->delay = 5ms;
    // Every answer is a failure that raises an event and names the request it belongs to.
    transport->Answer([](const OutgoingRequest &request) -> std::optional<TransportAnswer> {
        const QString n = request.url.section(QLatin1Char('/'), -1).section(QLatin1Char('?'), 0, 0);
        return TransportAnswer{500, "{\"n\":" + n.toUtf8() + "}"};
    });

    constexpr int COUNT = 8;
    std::mutex resultsMutex;
    QHash<int, QString> results;
    // The number is a parameter, so the coroutine has its own copy, while the results, their mutex
    // and this closure are used by reference. The wait further down keeps them alive until the
    // eight results are in.
    const auto request = [&](int n) -> QCoro::Task<> {
        const HttpResponse response = co_await Connector::SendRequest(
            HttpRequestSpace::REGULAR, HttpRequestType::GET, URL + "/" + QString::number(n),
            QStringLiteral("srv.example.com"), QStringLiteral(""));
        std::lock_guard lk(resultsMutex);
        results.insert(n, response.JsonData);
    };
    for (int n = 0; n < COUNT; ++n) {
        // Numbers 0 and 4 start on the main thread and the other six through the pool, so both
        // kinds compete for the lock.
        if (n % 4 == 0) {
            request(n);  // from the main thread
        } else {
            Common::PoolWork::StartTask(QStringLiteral("request"), [&request, n] { return request(n); });
        }
    }
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard lk(resultsMutex);
        return results.size() == COUNT;
    }));

    EXPECT_EQ(transport->maxInFlight, 1);
    // Sixteen entries, send and event in turn. A request that went out before the previous event
    // was delivered would put two sends next to each other.
    QStringList expected;
    for (int n = 0; n < COUNT; ++n) {
        expected << QStringLiteral("send") << QStringLiteral("event");
    }
    EXPECT_EQ(timeline, expected);
    // The answers carry the number of their request, so a response handed to the wrong caller
    // would show here, for instance {"n":3} under key 5.
    for (int n = 0; n < COUNT; ++n) {
        EXPECT_EQ(results.value(n), QStringLiteral("{\"n\":%1}").arg(n)) << "request " << n;
    }
}

TEST_F(ConnectorTest, HeadersAndCacheParameterAtAFixedMoment)
{
    const QString utcSeconds = QString::number(FixedMoment().toSecsSinceEpoch());
    // Local time is expected two hours ahead of UTC. "_dc" carries the local seconds and the
    // timestamp header the UTC seconds, so mixing up the two clocks changes the result.
    const QString localSeconds = QString::number(FixedMoment().toSecsSinceEpoch() + 7200);
    struct Case {
        const char *name;
        HttpRequestType type;
        QString url;
        QString data;
        QString sentPathAndQuery;
        QString scheme = QStringLiteral("https");
    };
    // "_dc" is joined with "?" when the address has no query and with "&" when it has one. Escapes
    // already present, such as %20, stay as they are, and so does the capital "HTTP".
    const Case cases[] = {
        {"GET without a query", HttpRequestType::GET, "https://srv.example.com/3.0/sid/radio",
         QStringLiteral(""), "/3.0/sid/radio?_dc=" + localSeconds},
        {"GET with a query", HttpRequestType::GET, "https://srv.example.com/3.0/sid/radio?resource=a%20b&x=1",
         QStringLiteral(""), "/3.0/sid/radio?resource=a%20b&x=1&_dc=" + localSeconds},
        {"POST", HttpRequestType::POST, "https://srv.example.com/3.0/sid/favor", "{\"name\":\"Café\"}",
         "/3.0/sid/favor?_dc=" + localSeconds},
        // in the clear: neither the user id nor a signature
        {"GET over plain HTTP", HttpRequestType::GET, "http://srv.example.com/?v=0&format=json", QStringLiteral(""),
         "/?v=0&format=json&_dc=" + localSeconds, QStringLiteral("http")},
        {"POST over plain HTTP", HttpRequestType::POST, "HTTP://srv.example.com/3.0/sid/dialog", "{}",
         "/3.0/sid/dialog?_dc=" + localSeconds, QStringLiteral("HTTP")},
    };
    const QString uid = Common::Settings::LocalSettings::UserUid();
    for (const Case &c : cases) {
        Send(HttpRequestSpace::SERVICE, c.type, c.url, c.data);
        ASSERT_FALSE(transport->Sent().isEmpty());
        const OutgoingRequest sent = transport->Sent().last();
        EXPECT_EQ(sent.method, c.type) << c.name;
        EXPECT_EQ(sent.url, c.scheme + "://srv.example.com" + c.sentPathAndQuery) << c.name;

        // HMAC-SHA1 with the base64-decoded key over path and query, UTC seconds and user id,
        // joined without separators, then base64 again. "_dc" is part of the signed text; scheme
        // and host are not.
        const QByteArray signature = QMessageAuthenticationCode::hash((c.sentPathAndQuery + utcSeconds + uid).toUtf8(),
                                                                      QByteArray::fromBase64(SIGNING_KEY.toLatin1()),
                                                                      QCryptographicHash::Sha1)
                                         .toBase64();
        // The lists are compared in order: Host comes first, Content-Type last, and the signed
        // headers stand between them.
        QList<std::pair<QByteArray, QByteArray>> expected{{"Host", "srv.example.com"}};
        if (c.scheme == QLatin1String("https")) {
            expected.append({{"X-VTK-Timestamp", utcSeconds.toLatin1()},
                             {"X-VTK-UID", uid.toLatin1()},
                             {"Authorization", "QRX WEB0001:" + signature}});
        }
        if (c.type == HttpRequestType::POST) {
            expected.append(std::pair<QByteArray, QByteArray>("Content-Type", "text/plain; charset=utf-8"));
        }
        EXPECT_EQ(sent.headers, expected) << c.name;
        EXPECT_EQ(sent.body, c.type == HttpRequestType::POST ? c.data.toUtf8() : QByteArray()) << c.name;
    }
}

TEST_F(ConnectorTest, RequestThatCannotBeSignedIsNotSent)
{
    Platform::InstallationConfig::SetCurrent(Platform::InstallationConfig());
    Listen();
    const HttpResponse response = Send(HttpRequestSpace::REGULAR, HttpRequestType::GET, URL);
    EXPECT_TRUE(transport->Sent().isEmpty());
    EXPECT_EQ(response.HttpStatus, 0);
    // With an empty configuration the request ends like a regular one without an answer: the
    // connectivity is checked, found online and announced.
    EXPECT_EQ(Events(), QStringList({"internet:true"}));
}

} // namespace
} // namespace Wavoret::Testing
