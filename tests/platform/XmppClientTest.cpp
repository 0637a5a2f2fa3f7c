// XmppClient against a real prosody; with-prosody.sh starts one per test (hosts and accounts there).

#include "platform/XmppClient.h"

#include "TaskRunner.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <strophe.h>

#include <csignal>
#include <vector>

namespace Wavoret::Platform {
namespace {

using End = XmppClient::End;
using State = XmppClient::State;
using Testing::WaitUntil;
using ::testing::ElementsAre;
using ::testing::Pair;

const QString Receiver = QStringLiteral("receiver@wavoret.test");
const QString Sender = QStringLiteral("sender@wavoret.test");
const QString WrongPassword = QStringLiteral("not-the-session-id");

// Logs in as another account and sends raw stanzas; returns once that stream is closed. libstrophe
// is already initialised by the client under test.
bool SendAs(const QString &jid, const QString &password, quint16 port, const QByteArray &stanzas)
{
    // The handler gets a pointer to this local, which holds because xmpp_run returns before the
    // function does.
    struct Outbox {
        QByteArray stanzas;
        bool sent = false;
    } outbox{stanzas};
    xmpp_ctx_t *ctx = xmpp_ctx_new(nullptr, nullptr);
    xmpp_conn_t *conn = xmpp_conn_new(ctx);
    // Without TLS the login fails, rather than the password going out in the clear.
    xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn, jid.toUtf8().constData());
    xmpp_conn_set_pass(conn, password.toUtf8().constData());
    // libstrophe takes a plain C function, so the lambda captures nothing and finds its state
    // through the user data pointer.
    auto handler = [](xmpp_conn_t *c, xmpp_conn_event_t event, int, xmpp_stream_error_t *, void *data) {
        auto *box = static_cast<Outbox *>(data);
        // The stanzas go out as soon as the login is done, followed by the request to close. The
        // close then arrives as another event, which stops the loop in the other branch. A failed
        // login goes straight there, so sent stays false.
        if (event == XMPP_CONN_CONNECT) {
            xmpp_send_raw(c, box->stanzas.constData(), box->stanzas.size());
            box->sent = true;
            xmpp_disconnect(c);
        } else {
            xmpp_stop(xmpp_conn_get_context(c));
        }
    };
    if (xmpp_connect_client(conn, "127.0.0.1", port, handler, &outbox) == XMPP_EOK) {
        xmpp_run(ctx);
    }
    // The connection uses the context, so it is released first.
    xmpp_conn_release(conn);
    xmpp_ctx_free(ctx);
    return outbox.sent;
}

// Runs a command in the server's admin shell; its output, or a null text when that failed.
QString ServerShell(const QString &command)
{
    QProcess shell;
    shell.start(QStringLiteral("prosodyctl"), {QStringLiteral("--config"),
                                               qEnvironmentVariable("WAVORET_PROSODY_CONFIG"),
                                               QStringLiteral("shell"), command});
    // waitForFinished is also false when the program could not be started, so a missing prosodyctl
    // ends here too.
    if (!shell.waitForFinished() || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(shell.readAllStandardOutput());
}

int ServerSessions()
{
    const QString out = ServerShell(QStringLiteral("c2s:count()"));
    const qsizetype at = out.indexOf(QLatin1String("Total: "));
    // The 7 is the length of "Total: ", so "Total: 2 " gives 2. Without that text, as after a
    // failed command, the answer is -1, which a wait for zero sessions cannot mistake for success.
    return at < 0 ? -1 : out.mid(at + 7).section(QLatin1Char(' '), 0, 0).toInt();
}

// Sets a variable for as long as the object lives. A null value leaves the variable as it was, so
// a test can create one whether or not it has something to replace. The name is kept as a pointer
// and must outlive the object, as a literal does.
class EnvOverride {
public:
    EnvOverride(const char *name, const QByteArray &value) : name(name), old(qgetenv(name))
    {
        if (!value.isNull()) {
            qputenv(name, value);
        }
    }
    ~EnvOverride() { qputenv(name, old); }

private:
    const char *name;
    QByteArray old;
};

// Records what the client reports. The receiver of the connections is context, which lives on the
// test's thread, so a signal from the client's thread is queued and handled when the test runs its
// event loop. The records therefore need no lock, but they change only during waits such as
// WaitUntil.
class XmppClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = quint16(qEnvironmentVariableIntValue("WAVORET_XMPP_PORT"));
        password = qEnvironmentVariable("WAVORET_XMPP_PASSWORD");
        ASSERT_NE(port, 0) << "run through tests/platform/with-prosody.sh";
        // The signals come from the client's thread; recorded here, on the test's.
        QObject::connect(&client, &XmppClient::Connected, &context, [this] { ++connected; });
        QObject::connect(&client, &XmppClient::Disconnected, &context, [this](End end) { ends.push_back(end); });
        QObject::connect(&client, &XmppClient::MessageReceived, &context,
                         [this](const QString &body, const QString &from) { messages.emplace_back(body, from); });
        QObject::connect(&client, &XmppClient::LogWritten, &context,
                         [this](XmppClient::LogLevel, const QString &text) { logs << text; });
    }

    // Runs after every test of this fixture and those derived from it, failed logins included, so
    // no path may write a password to the log.
    void TearDown() override
    {
        for (const QString &secret : {password, WrongPassword}) {
            EXPECT_FALSE(logs.join(QLatin1Char('\n')).contains(secret)) << logs.join(QLatin1Char('\n')).toStdString();
        }
    }

    void LogIn()
    {
        ASSERT_TRUE(client.Connect(Receiver, password, QStringLiteral("127.0.0.1"), port));
        // Waits for either outcome, so that a refused login shows its log at once instead of after
        // the full timeout.
        ASSERT_TRUE(WaitUntil([this] { return connected > 0 || !ends.empty(); }))
            << logs.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(connected, 1) << logs.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(client.CurrentState(), State::Connected);
    }

    quint16 port = 0;
    QString password;
    XmppClient client;
    QObject context;
    int connected = 0;
    std::vector<End> ends;
    std::vector<std::pair<QString, QString>> messages;
    QStringList logs;
};

TEST_F(XmppClientTest, ReceivesBodiesWithEntitiesResolvedAndTheBareSender)
{
    LogIn();
    // 70000 characters exceed 64 KiB, so the body must be put together whole and reported once.
    // The entity at its end shows that decoding still works there.
    const QString big = QString(70000, QLatin1Char('x'));
    // The first message carries only a chat state and no body, so it must not be reported.
    const QByteArray stanzas = "<message to='receiver@wavoret.test' type='chat'><active "
                               "xmlns='http://jabber.org/protocol/chatstates'/></message>"
                               "<message to='receiver@wavoret.test' type='chat'><body>{\"text\":\"a &lt; b "
                               "&amp;&amp; c &gt; d\",\"q\":\"&quot;x&quot; &apos;y&apos; &#x263A;\"}</body></message>"
                               "<message to='receiver@wavoret.test'><body>"
                               + big.toUtf8() + " &amp; end</body></message>";
    ASSERT_TRUE(SendAs(Sender, password, port, stanzas));

    ASSERT_TRUE(WaitUntil([this] { return messages.size() >= 2; }));
    // Exactly two entries, in the order sent, with the sender lacking any resource. The first body
    // is no longer valid JSON once its quotes are resolved, which shows that the client hands the
    // text on without parsing it.
    EXPECT_THAT(messages, ElementsAre(Pair(QString::fromUtf8(R"({"text":"a < b && c > d","q":""x" 'y' ☺"})"), Sender),
                                      Pair(big + QStringLiteral(" & end"), Sender)));
}

TEST_F(XmppClientTest, ReplacesTheOldConnectionAndEndsSilentlyOnRequest)
{
    LogIn();
    ASSERT_TRUE(client.Connect(Receiver, password, QStringLiteral("127.0.0.1"), port));
    EXPECT_EQ(client.CurrentState(), State::Connecting);
    ASSERT_TRUE(WaitUntil([this] { return connected == 2; }));
    // One session, not two: the server has lost the old connection as well.
    EXPECT_TRUE(WaitUntil([] { return ServerSessions() == 1; }));

    client.Disconnect();
    EXPECT_EQ(client.CurrentState(), State::Disconnected);
    EXPECT_TRUE(WaitUntil([] { return ServerSessions() == 0; }));
    // Gives a late signal time to arrive before the check that neither the replacement nor the
    // Disconnect was reported as an end.
    QTest::qWait(200);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(client.CurrentState(), State::Disconnected);
}

TEST_F(XmppClientTest, RefusesAccountsWithoutNodeOrDomain)
{
    // In turn: nothing, a domain alone, an empty node, an empty domain, a second at sign, and an
    // at sign that stands only in the resource, after the slash. Connect refuses them at once, so
    // there is no signal to wait for.
    for (const char *jid : {"", "wavoret.test", "@wavoret.test", "receiver@", "receiver@wavoret.test@x", "/r@x"}) {
        EXPECT_FALSE(client.Connect(QString::fromUtf8(jid), password, QStringLiteral("127.0.0.1"), port)) << jid;
    }
    EXPECT_EQ(client.CurrentState(), State::Disconnected);
}

// One way for a login to fail, with the end and the piece of log text it must produce. Each case
// departs in one respect from a login that works.
struct FailureCase {
    const char *name;
    const char *jid;
    bool wrongPassword;
    bool refusedPort;
    // The name of an environment variable, not a path: its value is what goes into SSL_CERT_FILE.
    const char *trustedCaVariable; // replaces SSL_CERT_FILE when set
    End end;
    const char *logged;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside FailureCase; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class XmppClientFailureTest : public XmppClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(XmppClientFailureTest, ReportsWhyNoSessionCameUp)
{
    const FailureCase &c = GetParam();
    quint16 target = port;
    if (c.refusedPort) {
        // The probe closes at the end of this block, so nothing listens on its port and the
        // connection is refused.
        QTcpServer probe; // a free port, closed again at once
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        target = probe.serverPort();
    }
    // Must come before Connect and live until the end of the test, so that the changed trust holds
    // for the whole attempt.
    EnvOverride trust("SSL_CERT_FILE", c.trustedCaVariable ? qgetenv(c.trustedCaVariable) : QByteArray());

    // True only means that the attempt began; the failure itself comes later as a signal.
    ASSERT_TRUE(client.Connect(QString::fromUtf8(c.jid), c.wrongPassword ? WrongPassword : password,
                               QStringLiteral("127.0.0.1"), target));
    ASSERT_TRUE(WaitUntil([this] { return !ends.empty(); }));
    // Leaves time for a second Disconnected, which the check for exactly one end would then catch.
    QTest::qWait(100);
    EXPECT_THAT(ends, ElementsAre(c.end)) << logs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(client.CurrentState(), State::Disconnected);
    EXPECT_TRUE(logs.join(QLatin1Char('\n')).contains(QLatin1String(c.logged)))
        << logs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmppClientFailureTest,
    ::testing::Values(
        FailureCase{"WrongPassword", "receiver@wavoret.test", true, false, nullptr, End::AuthenticationFailed,
                    "Cannot authenticate with known methods"},
        FailureCase{"Refused", "receiver@wavoret.test", false, true, nullptr, End::ConnectionFailed,
                    "XMPP connection failed"},
        FailureCase{"UntrustedCa", "receiver@wavoret.test", false, false, "WAVORET_XMPP_OTHER_CA", End::TlsFailed,
                    "certificate rejected"},
        FailureCase{"CertificateForAnotherName", "user@mismatch.test", false, false, nullptr, End::TlsFailed,
                    "certificate rejected"},
        FailureCase{"NoTlsOffered", "user@plain.test", false, false, nullptr, End::TlsFailed, "TLS is not supported"}),
    [](const auto &info) { return std::string(info.param.name); });

// The parameter chooses who ends the session: true stops the whole server, false has it close this
// one session through its admin shell.
class XmppClientServerEndTest : public XmppClientTest, public ::testing::WithParamInterface<bool> {};

TEST_P(XmppClientServerEndTest, ReportsTheSessionClosed)
{
    LogIn();
    if (GetParam()) {
        ASSERT_EQ(::kill(qEnvironmentVariableIntValue("WAVORET_PROSODY_PID"), SIGTERM), 0);
    } else {
        ASSERT_FALSE(ServerShell(QStringLiteral("c2s:close('receiver@wavoret.test')")).isNull());
    }
    ASSERT_TRUE(WaitUntil([this] { return !ends.empty(); }));
    // Both ways must look the same to the user of the client: one end, reported as Closed.
    EXPECT_THAT(ends, ElementsAre(End::Closed));
    EXPECT_EQ(client.CurrentState(), State::Disconnected);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmppClientServerEndTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "ServerStops" : "SessionKicked"; });

} // namespace
} // namespace Wavoret::Platform
