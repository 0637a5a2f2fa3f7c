// How the discovery, session, account and stream requests read what comes back: the records they
// give, when they give none, and what they hand on to the page and keep out of the log.

#include "ConnectorFixture.h"
#include "api/broadcaststream/StreamRequests.h"
#include "api/discovery/DiscoveryAPI.h"
#include "api/session/SessionAPI.h"
#include "api/session/SessionAnswer.h"
#include "QuietWavoretClient.h"
#include "common/Core.h"
#include "common/logs/LogSecrets.h"
#include "common/settings/LocalSettings.h"

namespace Wavoret::Testing {
namespace {

using Common::HttpRequestSpace;
using Common::Settings::LocalSettings;
using Types::Session::SessionDataModel;

// Notes each session update as name/password, so that a test can compare the whole list of calls,
// and keeps the record it was given to check that it is the same object.
class RecordingClient : public QuietWavoretClient {
public:
    void UpdateSessionUI(const QString &username, const QString &password,
                         const std::shared_ptr<SessionDataModel> &sessionData) override
    {
        updates << username + QLatin1Char('/') + password;
        lastSession = sessionData;
    }

    QStringList updates;
    std::shared_ptr<SessionDataModel> lastSession;
};

// Adds a geolocation server to the installation settings and registers the recording client for
// the length of each test.
class AnswerReadingTest : public ConnectorFixture {
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        qputenv("WAVORET_CONFIG", WriteFile(folder.filePath("geo-installation.ini"),
                                            InstallationText() + "GeoLocationServer=geo.example.net\n")
                                      .toLocal8Bit());
        Common::Core::SetWavoretClient(&client);
    }
    void TearDown() override
    {
        // Core was given a pointer to a member of this fixture, so it is withdrawn before the
        // fixture goes.
        Common::Core::SetWavoretClient(nullptr);
        ConnectorFixture::TearDown();
    }

    // One answer can serve several requests: the discovery test sends two after a single call.
    void AnswerWith(qint32 status, const QByteArray &body) { transport->Answer(TransportAnswer{status, body}); }

    template<typename T>
    std::shared_ptr<T> Run(QCoro::Task<std::shared_ptr<T>> task)
    {
        // A task that yields no result and one that yields a null record both come out as null
        // here.
        return RunTask(std::move(task)).value_or(nullptr);
    }

    RecordingClient client;
};

// A record needs both status 200 and a list with an element; each of the other cases breaks one of
// these conditions.
TEST_F(AnswerReadingTest, GeoLocationGivesTheFirstRecordOfAList)
{
    struct Case {
        const char *name;
        qint32 status;
        QByteArray body;
        QString country;  // null: no record
    };
    const Case cases[] = {
        {"two records", 200, R"([{"country_code":"DE"},{"country_code":"FR"}])", "DE"},
        {"an empty list", 200, "[]", {}},
        {"no list", 200, R"({"country_code":"DE"})", {}},
        {"a list, but not 200", 500, R"([{"country_code":"DE"}])", {}},
    };
    for (const Case &c : cases) {
        AnswerWith(c.status, c.body);
        const auto geo = Run(Api::Discovery::DiscoveryAPI().GetGeoipData(HttpRequestSpace::SERVICE));
        // A missing record is read as a null text, which equals the null country of its case.
        EXPECT_EQ(geo ? geo->country_code() : QString(), c.country) << c.name;
    }
}

// Checks the server override in the resulting list and the discovery override in the address that
// was requested.
TEST_F(AnswerReadingTest, DiscoveryHonoursBothOverrides)
{
    LocalSettings::SetOverrideDiscoveryServer(QStringLiteral("other.example.org"));
    LocalSettings::SetOverrideWavoretServer(QStringLiteral("a:1"));
    AnswerWith(200, R"({"isServersReal":true,"server":["a:1","b:2"]})");
    const auto servers =
        Run(Api::Discovery::DiscoveryAPI().DiscoverServers(HttpRequestSpace::SERVICE, QStringLiteral("de"), USER_UID));
    ASSERT_TRUE(servers);
    // The override is put in front and the answered list stays whole, so a:1, which is in both,
    // appears twice.
    EXPECT_EQ(*servers->server(), QStringList({"a:1", "a:1", "b:2"}));
    // The country code becomes a subdomain of the overriding host, while DiscoveryServer below
    // gives the host without it.
    EXPECT_TRUE(transport->Sent().last().url.startsWith(QLatin1String("https://de.other.example.org/3.0/discovery?")));
    EXPECT_EQ(LocalSettings::DiscoveryServer(), QStringLiteral("other.example.org"));

    // A blank override counts as none: the same answer now gives just its own two servers.
    LocalSettings::SetOverrideWavoretServer(QStringLiteral(" "));
    const auto plain =
        Run(Api::Discovery::DiscoveryAPI().DiscoverServers(HttpRequestSpace::SERVICE, QStringLiteral("de"), USER_UID));
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain->server(), QStringList({"a:1", "b:2"}));

    // The body would be a valid record, so it is the status that leaves the result empty.
    AnswerWith(404, R"({"isServersReal":true,"server":["a:1"]})");
    EXPECT_FALSE(
        Run(Api::Discovery::DiscoveryAPI().DiscoverServers(HttpRequestSpace::SERVICE, QStringLiteral("de"), USER_UID)));
}

// Separates two outcomes: a refused or failed answer can still give the caller a record with its
// errorno, but only the opened session is passed to the client.
TEST_F(AnswerReadingTest, SessionAnswerReachesThePageOnlyWhenItOpenedASession)
{
    struct Case {
        const char *name;
        qint32 status;
        QByteArray body;
        int errorno;  // -1: no record
        bool shown;
    };
    const Case cases[] = {
        {"opened", 200, R"({"errorno":0,"jid":"j@x","session_id":"s3cr3t-id","timeout":300})", 0, true},
        {"credentials refused", 200, R"({"errorno":7,"description":"authentication failed","session_id":""})", 7,
         false},
        {"error status", 500, R"({"errorno":3,"description":"down"})", 3, false},
        {"no answer", 200, "", -1, false},
    };
    for (const Case &c : cases) {
        // The client outlives the single case, so the updates of the case before must go first.
        client.updates.clear();
        AnswerWith(c.status, c.body);
        Api::Session::SessionAPI api;
        const auto session = Run(api.NewSession(HttpRequestSpace::SERVICE, QStringLiteral("name"), QStringLiteral("pw"),
                                                USER_UID, USER_UID, QStringLiteral("srv:1"), QString()));
        // -1 marks a missing record, which keeps it apart from errorno 0, the opened session.
        EXPECT_EQ(session ? session->errorno() : -1, c.errorno) << c.name;
        EXPECT_EQ(client.updates, c.shown ? QStringList({"name/pw"}) : QStringList()) << c.name;
        if (c.shown) {
            // Compares pointers: the client must get the very record that the caller gets, not a
            // copy.
            EXPECT_EQ(client.lastSession, session) << c.name;
        }
    }
    // The session id is the event channel's password: it never reaches the log.
    EXPECT_EQ(Common::Logs::LogSecrets::Mask(QStringLiteral("id s3cr3t-id")), QStringLiteral("id ***"));
    // The whole session_id member is removed, not just its value, and the other members stay.
    EXPECT_EQ(Api::Session::SessionAnswer::Loggable(R"({"errorno":0,"session_id":"s3cr3t-id","timeout":300})"),
              QStringLiteral(R"({"errorno":0,"timeout":300})"));
}

// Unlike the discovery request, this one turns a 404 with a readable body into a record, though
// one without mirrors. Only a request that is held back gives no record at all.
TEST_F(AnswerReadingTest, MirrorsOfAnErrorAnswerAreMissing)
{
    Api::BroadcastStream::StreamRequests requests;
    AnswerWith(404, R"({"description":"no such stream","erroraction":"","errorno":404})");
    const auto mirrors = Run(requests.GetStreamMirrors("sid", "srv:1", "st"));
    ASSERT_TRUE(mirrors);
    EXPECT_FALSE(mirrors->mirrors());

    // Held back: nothing goes out and nothing is read.
    Connector::SetFreezeStateForRegularRequests(true);
    // The count is taken after the freeze, so the comparison below covers just the held request.
    const qsizetype before = transport->Sent().size();
    // The 404 answer set above is still in place and gave a record before, so the missing record
    // comes from the freeze.
    EXPECT_FALSE(Run(requests.GetStreamMirrors("sid", "srv:1", "st")));
    EXPECT_EQ(transport->Sent().size(), before);
}

} // namespace
} // namespace Wavoret::Testing
