// Discovery, sessions (anonymous, signed in, refused) and the account requests, over real HTTPS to
// the stand-in with its throw-away CA trusted from SSL_CERT_FILE.

#include "StandinFixture.h"
#include "api/discovery/DiscoveryAPI.h"
#include "api/session/SessionAPI.h"
#include "api/user/FacebookAPI.h"
#include "api/user/UserAPI.h"
#include "QuietWavoretClient.h"
#include "common/Core.h"
#include "common/settings/LocalSettings.h"

#include <QSslConfiguration>

namespace Wavoret::Testing {
namespace {

using Common::HttpRequestSpace;
using Common::Settings::LocalSettings;

// Notes each user name the page is told to show, so a test can check how often it was told as well
// as what.
class SessionShown : public QuietWavoretClient {
public:
    void UpdateSessionUI(const QString &username, const QString &,
                         const std::shared_ptr<Types::Session::SessionDataModel> &) override
    {
        shown << username;
    }
    QStringList shown;
};

class SessionRequestsTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        // Set before any session is opened, since the page is told of a session while the request
        // is being handled.
        Common::Core::SetWavoretClient(&page);
    }
    void TearDown() override
    {
        // The page is a member of the fixture and dies with it, so Core has to let go of the
        // pointer first.
        Common::Core::SetWavoretClient(nullptr);
        StandinFixture::TearDown();
    }
    SessionShown page;
};

TEST_F(SessionRequestsTest, DiscoveryAndAnAnonymousSession)
{
    const OpenedSession opened = OpenAnonymousSession();
    ASSERT_FALSE(opened.Id().isEmpty());
    EXPECT_EQ(opened.server, StandinServer());
    EXPECT_TRUE(opened.session->jid().endsWith(QLatin1String("@localhost")));
    // One entry and no more: an anonymous session is shown once, under the user's uid.
    EXPECT_EQ(page.shown, QStringList({LocalSettings::UserUid()}));

    const QJsonArray geo = StandinControl::Requests("/");
    ASSERT_FALSE(geo.isEmpty());
    EXPECT_EQ(geo.first()[QLatin1String("kind")].toString(), QStringLiteral("http"));

    const QJsonArray discovery = StandinControl::Requests("/3.0/discovery");
    ASSERT_FALSE(discovery.isEmpty());
    const QJsonObject sent = discovery.last().toObject();
    EXPECT_EQ(sent[QLatin1String("kind")].toString(), QStringLiteral("https"));
    // Order counts here, letter case does not, as HeaderNames lowers the names. Headers after the
    // fourth are left open.
    EXPECT_EQ(StandinControl::HeaderNames(sent).mid(0, 4),
              QStringList({"host", "x-vtk-timestamp", "x-vtk-uid", "authorization"}));
    // The host is the lower-case country code, a dot and the override, so the country found by the
    // first request decides where the second one goes.
    EXPECT_EQ(StandinControl::Header(sent, QStringLiteral("Host")),
              QStringLiteral("de.") + QString::fromLatin1(qgetenv("WAVORET_DISCOVERY_OVERRIDE")));
    EXPECT_EQ(StandinControl::Body(sent)[QLatin1String("location")].toString(), QStringLiteral("de"));
    EXPECT_TRUE(sent[QLatin1String("query")].toString().startsWith(QLatin1String("_dc=")));

    // The CA came in next to the system's roots; verification stayed on.
    EXPECT_GT(QSslConfiguration::defaultConfiguration().caCertificates().size(),
              QSslConfiguration::systemCaCertificates().size());

    // The session id is the event channel's password: the answer is logged without it.
    const QString log = LogText();
    // Shows that the answer was logged at all; without this, the missing id below would prove
    // nothing.
    EXPECT_TRUE(log.contains(QLatin1String("InitialDataCaller : NewSession()")));
    EXPECT_TRUE(log.contains(QLatin1String("@localhost")));
    EXPECT_FALSE(log.contains(opened.Id()));
}

TEST_F(SessionRequestsTest, SignedInSessionsAndARefusedPassword)
{
    // Its id goes along with each sign-in as the session to be replaced, which the last check
    // finds again as old_session_id.
    const OpenedSession anonymous = OpenAnonymousSession();
    struct Case {
        const char *name;
        QString user;
        QString password;
        int errorno;
    };
    const Case cases[] = {
        {"fixture account", "alice", "wonderland", 0},
        {"name and password that need escaping", "bob \"the\" builder", "can\\we", 0},
        {"wrong password", "alice", "looking-glass", 7},
    };
    for (const Case &c : cases) {
        // The anonymous session and each earlier case have left their names here, so every case
        // starts from an empty list.
        page.shown.clear();
        Api::Session::SessionAPI sessions;
        const auto session = RunTask(sessions.NewSession(HttpRequestSpace::SERVICE, c.user, c.password,
                                                         LocalSettings::UserUid(), LocalSettings::MachineUid(),
                                                         anonymous.server, anonymous.Id()))
                                 .value_or(nullptr);
        // A refusal is not a null session: the object arrives and carries the error number, 7 for
        // the wrong password.
        ASSERT_TRUE(session) << c.name;
        EXPECT_EQ(session->errorno(), c.errorno) << c.name;
        // A refused sign-in is the session module's to handle: the page hears nothing of it.
        EXPECT_EQ(page.shown, c.errorno == 0 ? QStringList({c.user}) : QStringList()) << c.name;
    }
    EXPECT_TRUE(LogText().contains(QLatin1String("\"errorno\":7")));
    // The last request is the refused one only because the wrong password stands last in the
    // table; a new case belongs before it.
    const QJsonObject refused = StandinControl::Requests("/3.0/session/new").last().toObject();
    EXPECT_EQ(StandinControl::Body(refused)[QLatin1String("old_session_id")].toString(), anonymous.Id());
}

TEST_F(SessionRequestsTest, ClientInformationGoesOverHttpsAndAccountRequestsAreAnswered)
{
    const OpenedSession opened = OpenAnonymousSession();
    ASSERT_FALSE(opened.Id().isEmpty());
    Api::User::UserAPI user;

    const auto dialogs = RunTask(user.SendClientInfo(opened.server, opened.Id())).value_or(nullptr);
    EXPECT_TRUE(dialogs);
    const QJsonArray clientInfo = StandinControl::Requests("/dialog/clientinfo");
    ASSERT_FALSE(clientInfo.isEmpty());
    EXPECT_EQ(clientInfo.last()[QLatin1String("kind")].toString(), QStringLiteral("https"));
    EXPECT_EQ(StandinControl::Body(clientInfo.last().toObject())[QLatin1String("user_uuid")].toString(),
              LocalSettings::UserUid());

    const auto captcha = RunTask(user.GetCaptcha(opened.server, opened.Id())).value_or(nullptr);
    ASSERT_TRUE(captcha);
    EXPECT_FALSE(captcha->captcha_challenge().isEmpty());
    // The password ends in a backslash, which would swallow the closing quote of its JSON string
    // if it were not escaped. The challenge just received is handed back unchanged.
    const auto registered = RunTask(user.RegisterNewAccount(opened.server, opened.Id(), QStringLiteral("carol \"c\""),
                                                            QStringLiteral("carol@example.org"), QStringLiteral("sec'ret\\"),
                                                            captcha->captcha_challenge(), QStringLiteral("wavoret")))
                                .value_or(nullptr);
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->errorno(), 0);

    Api::User::FacebookAPI facebook;
    const auto linked = RunTask(facebook.Update(QStringLiteral("token"), false, opened.server, opened.Id()));
    ASSERT_TRUE(linked);
    // An HTTP error keeps its body: the status and the service's own error number both reach the
    // caller.
    EXPECT_EQ(linked->HttpStatus, 400);
    EXPECT_TRUE(linked->JsonData.contains(QLatin1String("\"errorno\":6")));
}

} // namespace
} // namespace Wavoret::Testing
