// The session module opening sessions against the stand-in, its prosody and a real keyring. Run only
// through tests/support/with-keyring.sh inside the stand-in's start script.

#include "MessageCapture.h"
#include "QuietWavoretClient.h"
#include "StandinControl.h"
#include "StandinFixture.h"
#include "TaskRunner.h"
#include "TempHome.h" // readable texts in failure messages
#include "api/xmpp/XmppManager.h"
#include "common/Core.h"
#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/FBSession.h"
#include "platform/KeychainCredentialStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QTimeZone>
#include <QUrlQuery>

namespace Wavoret::Testing {
namespace {

using Api::Events::XmppManager;
using Common::AuthenticationType;
using Common::Localization;
using Common::SignInTypeResult;
using Common::Settings::LocalSettings;
using Shared::ViewModel::Modules::Session::SessionControllerModule;

// The text form of the fixed time that SetUp gives the pinger's clock: a space between date and
// time, three digits of milliseconds, and Z for UTC.
const QString PING_TIME = QStringLiteral("2024-03-09 15:04:05.678Z");

// Takes the place of the user interface: it notes blocking, unblocking and password prompts, and
// answers a prompt at once with a password chosen by the test.
class WatchedPage : public QuietWavoretClient {
public:
    void BlockUI(const QString &message) override { calls << QStringLiteral("block:") + message; }
    void UnblockUI() override { calls << QStringLiteral("unblock"); }
    QCoro::Task<QString> PromptPasswordInput(const QString &title, const QString &) override
    {
        prompts << title;
        // Left empty, this stands for a user who enters nothing.
        co_return enteredPassword;
    }

    // Both kinds of call share one list, so a test can check their order as well as their number.
    QStringList calls;
    QStringList prompts;
    QString enteredPassword;
};

class SessionOpeningTest : public StandinFixture {
protected:
    // Hides the base fixture's function of the same name, so GoogleTest calls this one; it passes
    // the keychain store on, and passwords in these tests go through the real keyring.
    static void SetUpTestSuite()
    {
        StandinFixture::SetUpTestSuite(std::make_shared<Platform::KeychainCredentialStore>());
    }

    void SetUp() override
    {
        // The tests overwrite the stored password, so they refuse to start unless the environment
        // says that the keyring is a throwaway one.
        ASSERT_EQ(qgetenv("WAVORET_THROWAWAY_KEYRING"), "1") << "run through tests/support/with-keyring.sh";
        StandinFixture::SetUp();
        StandinControl::Call("DELETE", "/requests");
        Common::Core::SetWavoretClient(&page);
        // every test starts from the anonymous account
        LocalSettings::SetUserName(QString());
        // Clearing goes through the keyring and is a task, so it has to finish before a test
        // stores a password of its own.
        ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QString())));
        // A short period makes the first ping arrive within a test's wait.
        module.Pinger().SetPeriod(100ms);
        // A fixed clock makes the ping's time parameter predictable to the millisecond; it has to
        // agree with PING_TIME.
        module.Pinger().UseClock([] { return QDateTime(QDate(2024, 3, 9), QTime(15, 4, 5, 678), QTimeZone::utc()); });
    }

    void TearDown() override
    {
        // The XMPP manager is a single instance shared by all tests, so a channel left open would
        // carry over into the next one.
        XmppManager::Instance().DissconnectFromXMPPServer();
        // A kit set by a test refers to that test's local variables, so it must not be called once
        // the test has ended.
        Platform::FBSession::UseLoginKit({});
        // The core was given a plain pointer to page, which is destroyed with this fixture.
        Common::Core::SetWavoretClient(nullptr);
        StandinFixture::TearDown();
    }

    bool Open(const QString &name = QString(), const QString &password = QString())
    {
        // With both arguments left empty, the module uses the stored account if there is one and
        // opens an anonymous session otherwise. False also covers a task that gave no result.
        return RunTask(module.InitializeNewSession(name, password, true)).value_or(false);
    }

    static QString StoredPassword() { return RunTask(LocalSettings::UserPassword()).value_or(QString()); }

    // The answer the next discovery gets: these servers, in this order.
    static void DiscoveryAnswers(const QStringList &servers)
    {
        const QJsonObject answer{{"isServersReal", true}, {"server", QJsonArray::fromStringList(servers)}};
        // The fault mechanism serves here to replace an answer, not to cause a failure: status 200
        // with this body looks like a normal discovery.
        StandinControl::Fault({{"kind", "status"},
                               {"path", "/3.0/discovery"},
                               {"status", 200},
                               {"body", QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))}});
    }

    static QString UserNameSent(const QJsonValue &sessionRequest)
    {
        return StandinControl::Body(sessionRequest.toObject())[QLatin1String("username")].toString();
    }

    static QStringList Hosts(const QJsonArray &requests)
    {
        QStringList hosts;
        for (const QJsonValue &request : requests) {
            hosts << StandinControl::Header(request.toObject(), QStringLiteral("Host"));
        }
        return hosts;
    }

    // The first ping of the open session that the stand-in received.
    QJsonObject FirstPing() const
    {
        // The open session's own id is in the path, so pings left over from an earlier session in
        // the same test are not taken for this one's.
        const QByteArray path = "/" + module.SessionData()->session_id().toUtf8() + "/session/ping";
        EXPECT_TRUE(WaitUntil([&] { return !StandinControl::Requests(path).isEmpty(); })) << "no ping";
        const QJsonArray pings = StandinControl::Requests(path);
        // An empty object after a failed wait lets the caller's checks fail normally instead of
        // reading the first entry of an empty array.
        return pings.isEmpty() ? QJsonObject() : pings.first().toObject();
    }

    static QString LocalhostServer()
    {
        return QStringLiteral("localhost:") + StandinServer().section(QLatin1Char(':'), 1);
    }

    // Declared before the module and therefore destroyed after it.
    WatchedPage page;
    SessionControllerModule module;
};

TEST_F(SessionOpeningTest, AnAnonymousSessionOpensTheChannelReleasesRequestsAndIsPinged)
{
    ASSERT_TRUE(Open());
    const auto session = module.SessionData();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->errorno(), 0);
    EXPECT_EQ(module.SignInResultType(), SignInTypeResult::SIGN_IN_ANONYMOUS_SUCCESS);
    EXPECT_EQ(module.AuthType(), AuthenticationType::ANONYMOUS);
    EXPECT_FALSE(module.SignedIn());
    EXPECT_FALSE(LocalSettings::IsSignedin());
    // An anonymous session uses the stored user id as its name, while the visible name is a
    // localized text.
    EXPECT_EQ(module.UserName(), LocalSettings::UserUid());
    // Checked first, because an absent text could otherwise make the comparison below pass with
    // two empty strings.
    EXPECT_FALSE(Localization::GetString(QStringLiteral("anonymousSignInText")).isEmpty());
    EXPECT_EQ(module.VisibleUserName(), Localization::GetString(QStringLiteral("anonymousSignInText")));
    EXPECT_EQ(module.GeoData()->country_code(), QStringLiteral("de"));
    EXPECT_EQ(*module.DiscoveredServers()->server(), QStringList{StandinServer()});
    EXPECT_FALSE(Api::Requests::Connector::IsRegularRequestsFreezed());
    // The whole list is compared, so a second block or a missing unblock fails too.
    EXPECT_EQ(page.calls, QStringList({QStringLiteral("block:") + Localization::GetString(QStringLiteral("loggingIn")),
                                       QStringLiteral("unblock")}));
    EXPECT_EQ(StandinControl::Requests("/3.0/session/new").size(), 1);

    // The channel is logged in as the session's account: an event sent to it arrives.
    QMutex mutex;
    // The slot below runs in whichever thread emits the signal, so the list is touched only under
    // the mutex.
    QStringList received;
    // Context of the connection. Declared after the mutex and the list, it is destroyed before
    // them, and that ends the connection while both still exist.
    QObject receiver;
    QObject::connect(&XmppManager::Instance(), &XmppManager::OnMessageStreamReceived, &receiver,
                     [&](const Api::Events::StreamEvents &events) {
                         QMutexLocker lock(&mutex);
                         for (const auto &event : events) {
                             received << event->resource();
                         }
                     }, Qt::DirectConnection);
    // The event is posted only once the channel is up; otherwise it could be sent with nobody
    // there to receive it.
    ASSERT_TRUE(WaitUntil([] { return XmppManager::Instance().IsConnected(); }));
    const QJsonObject event{{"TYPE", "jData.events.TrackEndShoutcast"}, {"resource", "for-this-session"}};
    StandinControl::Call("POST", "/events",
                         QJsonDocument(QJsonObject{{"session", session->session_id()}, {"events", QJsonArray{event}}})
                             .toJson(QJsonDocument::Compact));
    EXPECT_TRUE(WaitUntil([&] {
        QMutexLocker lock(&mutex);
        return received == QStringList{QStringLiteral("for-this-session")};
    }));

    const QJsonObject ping = FirstPing();
    EXPECT_EQ(ping[QLatin1String("path")].toString(),
              QStringLiteral("/3.0/") + session->session_id() + QStringLiteral("/session/ping"));
    const QUrlQuery query(ping[QLatin1String("query")].toString());
    // Full decoding turns percent-encoded characters back, so the value can be compared with the
    // plain text of PING_TIME.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("time"), QUrl::FullyDecoded), PING_TIME);
    EXPECT_EQ(ping[QLatin1String("status")].toInt(), 200) << "the stand-in refused the ping";
}

TEST_F(SessionOpeningTest, TheStoredAccountSignsInWithItsPasswordFromTheKeyring)
{
    LocalSettings::SetUserName(QStringLiteral("alice"));
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QStringLiteral("wonderland"))));

    // No name or password is passed, so the account has to come from the settings and its password
    // from the keyring.
    ASSERT_TRUE(Open());
    EXPECT_EQ(module.SignInResultType(), SignInTypeResult::SIGN_IN_USER_SUCCESS);
    EXPECT_EQ(module.AuthType(), AuthenticationType::PERMANENT);
    EXPECT_TRUE(module.SignedIn());
    EXPECT_TRUE(LocalSettings::IsSignedin());
    EXPECT_EQ(module.VisibleUserName(), QStringLiteral("alice"));
    const QJsonArray sessions = StandinControl::Requests("/3.0/session/new");
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(UserNameSent(sessions.first()), QStringLiteral("alice"));
    // A successful sign-in keeps the stored password, and it must not show up in the log.
    EXPECT_EQ(StoredPassword(), QStringLiteral("wonderland"));
    EXPECT_FALSE(LogText().contains(QLatin1String("wonderland")));
}

TEST_F(SessionOpeningTest, ARefusedPasswordFallsBackToOneAnonymousOpening)
{
    // a second server that must not be asked once the first has refused the credentials
    DiscoveryAnswers({StandinServer(), LocalhostServer()});
    LocalSettings::SetUserName(QStringLiteral("alice"));
    // Not the password that works for this account in the test above, so the first opening is
    // refused.
    ASSERT_TRUE(RunTask(LocalSettings::SetUserPassword(QStringLiteral("looking-glass"))));

    ASSERT_TRUE(Open());
    EXPECT_EQ(module.SignInResultType(), SignInTypeResult::SIGN_IN_ANONYMOUS_SUCCESS);
    EXPECT_FALSE(module.SignedIn());
    const QJsonArray sessions = StandinControl::Requests("/3.0/session/new");
    ASSERT_EQ(sessions.size(), 2);
    // Both attempts went to the first server: the refusal did not move on to the localhost entry,
    // and neither did the anonymous opening that followed.
    EXPECT_EQ(Hosts(sessions), QStringList({StandinServer(), StandinServer()}));
    EXPECT_EQ(UserNameSent(sessions[0]), QStringLiteral("alice"));
    EXPECT_EQ(UserNameSent(sessions[1]), LocalSettings::UserUid());
    EXPECT_EQ(StandinControl::Requests("/3.0/discovery").size(), 2) << "the anonymous opening discovers again";
    // The fallback also changes what is stored: the user id replaces "alice" and the refused
    // password is gone, so the next opening would not try them again.
    EXPECT_EQ(LocalSettings::UserName(), LocalSettings::UserUid());
    EXPECT_NE(StoredPassword(), QStringLiteral("looking-glass"));
    const QString log = LogText();
    // Exactly one message means that the refused credentials were tried once.
    EXPECT_EQ(log.count(QLatin1String("Authentication fail")), 1);
    EXPECT_FALSE(log.contains(QLatin1String("looking-glass")));
}

TEST_F(SessionOpeningTest, TheServerThatAnswersMovesToTheFrontAndIsPinged)
{
    // One row for each way the first server can fail before the second one answers.
    struct Case {
        const char *name;
        QString first;
        bool errorAnswer; // the first server answers with an error number, else it cannot be reached
    };
    const Case cases[] = {
        {"first server unreachable", QStringLiteral("127.0.0.1:1"), false},
        {"first server answers error 3", LocalhostServer(), true},
    };
    for (const Case &c : cases) {
        // Each round counts its own requests; the module itself is reused and opens a new session
        // over the previous one.
        StandinControl::Call("DELETE", "/requests");
        DiscoveryAnswers({c.first, StandinServer(), QStringLiteral("third.example.org")});
        if (c.errorAnswer) {
            // Meant for the first attempt alone: the next request for a session, sent to the
            // second server, has to succeed.
            StandinControl::Fault({{"kind", "status"}, {"path", "/3.0/session/new"}, {"status", 500}, {"errorno", 3}});
        }
        ASSERT_TRUE(Open()) << c.name;
        EXPECT_EQ(*module.DiscoveredServers()->server(),
                  QStringList({StandinServer(), c.first, QStringLiteral("third.example.org")}))
            << c.name;
        EXPECT_EQ(Hosts(StandinControl::Requests("/3.0/session/new")),
                  c.errorAnswer ? QStringList({c.first, StandinServer()}) : QStringList{StandinServer()})
            << c.name;
        EXPECT_EQ(StandinControl::Header(FirstPing(), QStringLiteral("Host")), StandinServer()) << c.name;
    }
}

TEST_F(SessionOpeningTest, AnEmptyDiscoveryAnswerOpensNoSessionAndKeepsRequestsHeldBack)
{
    // The answer is well formed but names no server, so there is nowhere to send a session
    // request.
    DiscoveryAnswers({});
    EXPECT_FALSE(Open());
    EXPECT_TRUE(StandinControl::Requests("/3.0/session/new").isEmpty());
    EXPECT_EQ(module.SignInResultType(), SignInTypeResult::SIGN_IN_ANONYMOUS_FAILED);
    EXPECT_FALSE(module.IsInitialised());
    // Regular requests are released by a successful opening; after this failure they stay held
    // back.
    EXPECT_TRUE(Api::Requests::Connector::IsRegularRequestsFreezed());
    // The page must be unblocked even though the opening failed. value() gives an empty string
    // when no call was noted, so an empty list fails the check without an out-of-range access.
    EXPECT_EQ(page.calls.value(page.calls.size() - 1), QStringLiteral("unblock"));
    EXPECT_FALSE(XmppManager::Instance().IsConnected());
}

TEST_F(SessionOpeningTest, AFacebookLoginYieldsCredentialsOnlyForALinkedAccountWithItsPassword)
{
    ASSERT_TRUE(Open());

    // Without a sign-in kit nothing is sent, and the log says why.
    {
        // Captures messages for this block only, so the count below belongs to the single call
        // made here.
        const MessageCapture messages;
        EXPECT_FALSE(RunTask(module.GetFacebookCredential()).value_or(nullptr));
        EXPECT_EQ(MessageCapture::Count(QStringLiteral("not available")), 1);
        EXPECT_TRUE(StandinControl::Requests("/facebook/update").isEmpty());
    }

    QStringList permissions;
    // Stands in for the platform's login dialog: it notes the permissions asked for and returns a
    // token at once.
    Platform::FBSession::UseLoginKit([&](const Platform::FBPermissions &asked) {
        permissions = asked;
        return std::optional<QString>(QStringLiteral("kit-token"));
    });
    struct Case {
        const char *name;
        bool linkedElsewhere; // else the link succeeds (status 200)
        QString entered;
        bool yieldsModel;
    };
    const Case cases[] = {
        {"linked to an account, password entered", true, QStringLiteral("pass word"), true},
        {"linked to an account, nothing entered", true, QString(), false},
        {"linked now", false, QStringLiteral("pass word"), false},
    };
    for (const Case &c : cases) {
        page.prompts.clear();
        page.enteredPassword = c.entered;
        if (!c.linkedElsewhere) {
            StandinControl::Fault({{"kind", "status"},
                                   {"path", "/facebook/update"},
                                   {"status", 200},
                                   {"body", R"({"type":"facebook","errorno":0,"username":"fb-user"})"}});
        }
        const auto model = RunTask(module.GetFacebookCredential()).value_or(nullptr);
        // Credentials need both an account linked elsewhere and an entered password; "linked now"
        // yields none although a password is ready, because it is never asked for.
        EXPECT_EQ(bool(model), c.yieldsModel) << c.name;
        if (model) {
            EXPECT_EQ(model->password(), c.entered) << c.name;
        }
        const QString title = Localization::GetString(QStringLiteral("facebookAPI_dialogueAccountInUse_Title"));
        // Comparing the whole list checks the prompt's title and also that it appeared once, or
        // not at all for a new link.
        EXPECT_EQ(page.prompts, c.linkedElsewhere ? QStringList{title} : QStringList()) << c.name;
    }
    EXPECT_EQ(permissions, QStringList({"public_profile", "user_friends", "email"}));
    // The last update request, from the final round, must carry the token that the kit returned.
    const QJsonObject update = StandinControl::Body(StandinControl::Requests("/facebook/update").last().toObject());
    EXPECT_EQ(update[QLatin1String("fb_access_token")].toString(), QStringLiteral("kit-token"));
}

} // namespace
} // namespace Wavoret::Testing
