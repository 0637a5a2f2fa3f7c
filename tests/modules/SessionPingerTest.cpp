// The session ping over a fake wire: its address, its period and what stops or replaces it.

#include "ConnectorFixture.h"
#include "modules/session/SessionPinger.h"

namespace Wavoret::Testing {
namespace {

using Shared::ViewModel::Modules::Session::SessionPinger;

// The pinger belongs to the derived class, so it is destroyed before the members of the base
// fixture.
class SessionPingerTest : public ConnectorFixture {
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        // With a period this short several pings fit into a test. The fixed clock below gives them
        // the same time, so that their addresses can be compared whole.
        pinger.SetPeriod(30ms);
        // an afternoon hour: a 12-hour clock would write 03
        pinger.UseClock([] { return QDateTime(QDate(2024, 3, 9), QTime(16, 4, 5, 678), QTimeZone(3600)); });
    }

    // The addresses pinged so far, without the cache-busting parameter.
    QStringList Pinged()
    {
        QStringList urls;
        for (const OutgoingRequest &request : transport->Sent()) {
            // Cutting at the parameter leaves the part that is equal from ping to ping. An address
            // without the parameter would come back unchanged.
            urls << request.url.section(QStringLiteral("&_dc="), 0, 0);
        }
        return urls;
    }

    SessionPinger pinger;
};

TEST_F(SessionPingerTest, PingsTheSessionEveryPeriodWithTheUtcTimeEscaped)
{
    pinger.StartPinger(QStringLiteral("id/1"), QStringLiteral("srv.example.com"));
    // Two pings are needed to show that the pinger repeats, and the calls to mid and first below
    // rely on them.
    ASSERT_TRUE(WaitUntil([this] { return transport->Sent().size() >= 2; }));
    // The clock says 16:04:05.678 at an offset of 3600 seconds, which is 15:04:05.678 in UTC. The
    // slash of "id/1" becomes %2F, so the id stays one path segment.
    const QString expected =
        QStringLiteral("https://srv.example.com/3.0/id%2F1/session/ping?time=2024-03-09%2015%3A04%3A05.678Z");
    // More pings may have arrived since the wait ended, so just the first two are compared.
    EXPECT_EQ(Pinged().mid(0, 2), QStringList({expected, expected}));
    const OutgoingRequest first = transport->Sent().first();
    EXPECT_EQ(first.method, Common::HttpRequestType::GET);
    EXPECT_TRUE(first.body.isEmpty());
    EXPECT_TRUE(first.headers.contains(std::pair<QByteArray, QByteArray>("Host", "srv.example.com")));
}

TEST_F(SessionPingerTest, TheFirstPingWaitsOnePeriod)
{
    pinger.SetPeriod(std::chrono::minutes(5));
    pinger.StartPinger(QStringLiteral("id1"), QStringLiteral("srv.example.com"));
    // The condition is never true, so this is a plain wait of 200 ms, far below the five minutes
    // set above.
    WaitUntil([] { return false; }, 200ms);
    EXPECT_TRUE(transport->Sent().isEmpty());
}

TEST_F(SessionPingerTest, ANewStartReplacesTheSessionAndAStopEndsThePings)
{
    pinger.StartPinger(QStringLiteral("old"), QStringLiteral("srv.example.com"));
    // The old session must have pinged before it is replaced, or the test would not show a running
    // pinger changing over.
    ASSERT_TRUE(WaitUntil([this] { return !transport->Sent().isEmpty(); }));
    pinger.StartPinger(QStringLiteral("new"), QStringLiteral("other.example.com"));
    const QLatin1String renewed("https://other.example.com/3.0/new/");
    ASSERT_TRUE(WaitUntil([&] { return Pinged().last().startsWith(renewed); }));

    pinger.StopPinger();
    WaitUntil([] { return false; }, 50ms); // a ping already on its way may still arrive
    const qsizetype stopped = transport->Sent().size();
    // At a period of 30 ms, about six more pings would fit into this wait if the stop had no
    // effect.
    WaitUntil([] { return false; }, 200ms);
    EXPECT_EQ(transport->Sent().size(), stopped);
    EXPECT_FALSE(Pinged().filter(QStringLiteral("/new/")).isEmpty());
    // The id and the host have to change together: the old id must not be sent to the new server.
    EXPECT_EQ(Pinged().filter(QStringLiteral("other.example.com/3.0/old/")), QStringList());
}

} // namespace
} // namespace Wavoret::Testing
