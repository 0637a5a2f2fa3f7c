// The session module without a service: the account kind, the records held in place, the sign-in
// properties, and openings or account operations with nothing to talk to.

#include "ConnectorFixture.h"
#include "QuietWavoretClient.h"
#include "common/Core.h"
#include "common/Localization.h"
#include "common/settings/LocalSettings.h"
#include "modules/session/SessionControllerModule.h"
#include "platform/FBSession.h"

#include <QSignalSpy>

namespace Wavoret::Testing {
namespace {

using Common::AuthenticationType;
using Common::Localization;
using Common::Settings::LocalSettings;
using Shared::ViewModel::Modules::Session::SessionControllerModule;
using Types::Session::SessionDataModel;

// Googletest builds a new fixture object for each test, so the module member starts with no
// session in it and no record carries over. The settings, client and login hooks used below are
// static, though, and are not renewed with the fixture.
class SessionControllerModuleTest : public ConnectorFixture {
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        transport->Answer(std::nullopt); // the service cannot be reached
    }

    SessionControllerModule module;
};

TEST_F(SessionControllerModuleTest, TheAccountKindFollowsTheFacebookPartTheStoredNameAndTheError)
{
    // One row of the table. storedNameIsUserId chooses what the settings hold as the user name:
    // the user's own uid, or a name that differs from it.
    struct Case {
        const char *name;
        bool storedNameIsUserId;
        bool real;
        QString facebookName;
        QString facebookUid;
        bool permanent;
        int errorno;
        AuthenticationType expected;
    };
    const Case cases[] = {
        {"permanent Facebook link", true, true, "Ann", "10", true, 0, AuthenticationType::PERMANENT},
        {"temporary Facebook link", false, true, "Ann", "10", false, 0, AuthenticationType::TEMPORARY},
        {"Facebook part without uid", true, true, "Ann", "", true, 0, AuthenticationType::ANONYMOUS},
        {"Facebook part of a stand-in record", false, false, "Ann", "10", false, 0, AuthenticationType::PERMANENT},
        {"anonymous account", true, true, "", "", false, 0, AuthenticationType::ANONYMOUS},
        {"refused account", false, true, "", "", false, 7, AuthenticationType::ANONYMOUS},
        {"named account", false, true, "", "", false, 0, AuthenticationType::PERMANENT},
    };
    for (const Case &c : cases) {
        // The stored name is not part of the session passed in, so it has to be in the settings
        // before GetAuthType is called for the row.
        LocalSettings::SetUserName(c.storedNameIsUserId ? LocalSettings::UserUid() : QStringLiteral("alice"));
        auto session = std::make_shared<SessionDataModel>();
        session->set_isSessionReal(c.real);
        session->facebook()->set_name(c.facebookName);
        session->facebook()->set_uid(c.facebookUid);
        session->facebook()->set_permanent(c.permanent);
        session->set_errorno(c.errorno);
        EXPECT_EQ(module.GetAuthType(session), c.expected) << c.name;
    }
}

TEST_F(SessionControllerModuleTest, AnEmptySessionIsCopiedIntoTheRecordsOthersHold)
{
    // The first call only provides the records. The test is about the second call, once others
    // hold pointers to them.
    module.SetEmptySession();
    const auto geo = module.GeoData();
    const auto servers = module.DiscoveredServers();
    const auto session = module.SessionData();
    // ASSERT stops the test here on a null record, since the lines below dereference all three.
    ASSERT_TRUE(geo && servers && session);
    // The records are moved away from their empty state first. Without this the second call could
    // do nothing at all and the checks on the values would still pass.
    geo->set_isGeoDataReal(true);
    servers->set_isServersReal(true);
    servers->set_server(std::make_shared<QList<QString>>(QList<QString>{QStringLiteral("srv.example.com")}));
    session->set_isSessionReal(true);

    // The same pointers must come back with their contents reset. Replacing the objects would
    // leave earlier holders with the old flags and the old server.
    module.SetEmptySession();
    EXPECT_EQ(module.GeoData(), geo);
    EXPECT_EQ(module.DiscoveredServers(), servers);
    EXPECT_EQ(module.SessionData(), session);
    EXPECT_FALSE(geo->isGeoDataReal());
    EXPECT_FALSE(servers->isServersReal());
    EXPECT_TRUE(servers->server()->isEmpty());
    EXPECT_FALSE(session->isSessionReal());
}

TEST_F(SessionControllerModuleTest, SignInPropertiesNotifyOnEverySet)
{
    QSignalSpy signedIn(&module, &SessionControllerModule::SignedInChanged);
    QSignalSpy userName(&module, &SessionControllerModule::UserNameChanged);
    QSignalSpy visible(&module, &SessionControllerModule::VisibleUserNameChanged);
    QSignalSpy dialog(&module, &SessionControllerModule::DialogInfoChanged);
    // The second round sets the values of the first again, so a setter that skips equal values
    // would stop at a count of 1. DialogInfo is handed its own current value even in the first
    // round, and still has to notify twice.
    for (int i = 0; i < 2; ++i) {
        module.set_SignedIn(false);
        module.set_UserName(QStringLiteral("alice"));
        module.set_VisibleUserName(QStringLiteral("alice"));
        module.set_DialogInfo(module.DialogInfo());
    }
    EXPECT_EQ(signedIn.count(), 2);
    EXPECT_EQ(userName.count(), 2);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(dialog.count(), 2);
}

// Nobody to show the busy text to, and no service: a failed opening, not a crash.
TEST_F(SessionControllerModuleTest, AnOpeningWithoutAPageOrAServiceFailsAndHoldsRequestsBack)
{
    // The client pointer is global, so a test that left one behind would change what is tested
    // here. This checks the precondition before the opening starts.
    ASSERT_EQ(Common::Core::WavoretClient(), nullptr);
    // The comparison is with a plain false: an empty optional does not equal it, so the task must
    // have finished and answered false.
    EXPECT_EQ(RunTask(module.InitializeNewSession(QString(), QString(), false)), false);
    EXPECT_EQ(module.SignInResultType(), Common::SignInTypeResult::SIGN_IN_ANONYMOUS_FAILED);
    EXPECT_TRUE(Connector::IsRegularRequestsFreezed());
}

// Before any session there is no server to ask: the operations yield nothing instead of indexing
// an empty list.
TEST_F(SessionControllerModuleTest, AccountOperationsWithoutASessionYieldNothing)
{
    // The global client points at this local object, so it has to be cleared again before the test
    // returns.
    QuietWavoretClient page;
    Common::Core::SetWavoretClient(&page);
    // The login kit hands out a token, so a missing token cannot be the reason why
    // GetFacebookCredential yields nothing.
    Platform::FBSession::UseLoginKit([](const Platform::FBPermissions &) { return QStringLiteral("token"); });
    // Round 0 runs with no session records at all, round 1 with the records from SetEmptySession,
    // whose server list exists but has no entry. Both states have to be handled before a server is
    // picked.
    for (int round = 0; round < 2; ++round) {
        // An empty optional and a null result both turn into null here, so the check accepts
        // either as "nothing".
        EXPECT_FALSE(RunTask(module.ReloadCaptcha()).value_or(nullptr)) << round;
        EXPECT_FALSE(RunTask(module.RegisterNewAccount(QStringLiteral("carol"), QStringLiteral("c@example.org"),
                                                       QStringLiteral("pw"), QStringLiteral("challenge"),
                                                       QStringLiteral("solution")))
                         .value_or(nullptr))
            << round;
        EXPECT_FALSE(RunTask(module.GetFacebookCredential()).value_or(nullptr)) << round;
        module.SetEmptySession(); // the offline start: records, but an empty server list
    }
    // Null results alone could also come from requests that failed on the wire, so this makes sure
    // that none was sent in either round.
    EXPECT_TRUE(transport->Sent().isEmpty());
    Platform::FBSession::UseLoginKit({});
    Common::Core::SetWavoretClient(nullptr);
}

TEST_F(SessionControllerModuleTest, TheModulesTextsAreInTheTable)
{
    // The texts are looked up by string key at run time, so a misspelt or dropped key would not
    // stop the build. It shows up here, with the key in the message.
    for (const char *key : {"loggingIn", "loggingOut", "anonymousSignInText", "facebookAPI_dialogueAccountInUse_Title",
                            "facebookAPI_dialogueAccountInUse_Message"}) {
        EXPECT_FALSE(Localization::GetString(QString::fromLatin1(key)).isEmpty()) << key;
    }
    EXPECT_EQ(Localization::GetString(QStringLiteral("noSuchKey")), QStringLiteral(""));
}

} // namespace
} // namespace Wavoret::Testing
