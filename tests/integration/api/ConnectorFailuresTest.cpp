// The connector against a failing service: a gateway error asks for rediscovery, a service that is
// down holds ordinary requests back until connectivity is seen again, and a certificate that does
// not fit the host fails the request like any other failure.

#include "StandinFixture.h"
#include "api/broadcaststream/StreamRequests.h"
#include "api/discovery/DiscoveryAPI.h"
#include "common/settings/LocalSettings.h"

#include <QTcpServer>

namespace Wavoret::Testing {
namespace {

using Api::Requests::Connector;

class ConnectorFailuresTest : public StandinFixture {
protected:
    // Sends one connection report and gives back its text. "not finished" stands in when RunTask
    // yields no value, so a task that never ended is not mistaken for the empty answer that the
    // tests below expect from a request held back.
    QString Report(const OpenedSession &opened, const QString &server, const QString &reason)
    {
        Api::BroadcastStream::StreamRequests requests;
        return RunTask(requests.ConnectionEnded(server, opened.Id(), QStringLiteral("st-02"), QStringLiteral("m"), reason))
            .value_or(QStringLiteral("not finished"));
    }
    static qsizetype Received(const QString &reason)
    {
        qsizetype count = 0;
        for (const QJsonValue &request : StandinControl::Requests("/connectionended")) {
            count += StandinControl::Body(request.toObject())[QLatin1String("reason")].toString() == reason ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ConnectorFailuresTest, GatewayErrorAsksForRediscoveryAndHoldsBack)
{
    const OpenedSession opened = OpenAnonymousSession();
    ASSERT_FALSE(opened.Id().isEmpty());
    StandinControl::Fault({{"kind", "status"}, {"status", 502}, {"path", "/mirrors"}});
    Api::BroadcastStream::StreamRequests requests;
    const auto mirrors = RunTask(requests.GetStreamMirrors(opened.Id(), opened.server, QStringLiteral("st-02")));
    // Two checks in one: the task finished, and the pointer it gave is not null. It is fatal
    // because the next line dereferences both.
    ASSERT_TRUE(mirrors && *mirrors);  // the error record, read as it came
    EXPECT_FALSE((*mirrors)->mirrors());
    EXPECT_EQ(events, QStringList({"rediscovery"}));
    EXPECT_TRUE(Connector::IsRegularRequestsFreezed());

    // This goes to /connectionended, not to the path given in the fault, so an empty answer points
    // to the hold. The count of 0 below confirms that nothing was sent.
    EXPECT_EQ(Report(opened, opened.server, QStringLiteral("after the gateway error")), QStringLiteral(""));
    EXPECT_EQ(Received(QStringLiteral("after the gateway error")), 0);
}

TEST_F(ConnectorFailuresTest, ServiceDownHoldsBackUntilConnectivityIsSeenAgain)
{
    const OpenedSession opened = OpenAnonymousSession();
    ASSERT_FALSE(opened.Id().isEmpty());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port has to be read before close(), which resets it. Listening and closing yields a
    // local port that was just free, so a connection to it should be refused.
    const QString down = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    connectivity->online = false;
    EXPECT_EQ(Report(opened, down, QStringLiteral("to a server that is down")), QStringLiteral(""));
    EXPECT_EQ(events, QStringList({"internet:false"}));
    // The address is the working server again, so only the hold can keep this report back.
    EXPECT_EQ(Report(opened, opened.server, QStringLiteral("while held back")), QStringLiteral(""));
    EXPECT_EQ(Received(QStringLiteral("while held back")), 0);

    connectivity->online = true;
    // Part of the sequence as well as a check: the test shows release after the flag is set and
    // the connector is asked, not after the flag alone.
    EXPECT_TRUE(Connector::IsInternetConnectionActive());
    EXPECT_FALSE(Report(opened, opened.server, QStringLiteral("released")).isEmpty());
    // "not finished" would also pass as a non-empty answer, so it is this count that shows the
    // report arrived, and arrived once.
    EXPECT_EQ(Received(QStringLiteral("released")), 1);
}

TEST_F(ConnectorFailuresTest, CertificateThatDoesNotFitIsAFailedRequest)
{
    // Earlier discoveries may already be on record, so growth is compared instead of zero. A
    // failed TLS handshake ends before any HTTP request is sent.
    const qsizetype before = StandinControl::Requests("/3.0/discovery").size();
    Api::Discovery::DiscoveryAPI discovery;
    // zz.localhost reaches the stand-in, whose certificate does not name it.
    EXPECT_FALSE(RunTask(discovery.DiscoverServers(Common::HttpRequestSpace::SERVICE, QStringLiteral("zz"),
                                                   Common::Settings::LocalSettings::UserUid()))
                     .value_or(nullptr));
    EXPECT_EQ(events, QStringList({"unavailable"}));
    EXPECT_EQ(StandinControl::Requests("/3.0/discovery").size(), before);
}

} // namespace
} // namespace Wavoret::Testing
