// The server-event channel against the stand-in's XMPP server: a session's account logs in and
// receives its events, a rejected password is logged as such, only the service is heard, and a
// server that goes away is tried again after growing pauses.

#include "StandinControl.h"
#include "StandinFixture.h"
#include "TaskRunner.h"
#include "api/xmpp/XmppManager.h"
#include "common/logs/ImprovedLogger.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>

#include <csignal>

#include <strophe.h>

namespace Wavoret::Testing {
namespace {

using Api::Events::EventList;
using Api::Events::XmppManager;
using namespace Types::Xmpp;

// Another account of the same server, which sends one chat message.
void SendAs(const QString &jid, const QString &password, const QString &to, const QString &body)
{
    struct Run {
        xmpp_ctx_t *ctx;
        int state = 0; // 0 connecting, 1 up, -1 refused
    } run{xmpp_ctx_new(nullptr, nullptr)};
    xmpp_conn_t *conn = xmpp_conn_new(run.ctx);
    xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn, jid.toUtf8().constData());
    xmpp_conn_set_pass(conn, password.toUtf8().constData());
    const auto handler = [](xmpp_conn_t *, xmpp_conn_event_t status, int, xmpp_stream_error_t *, void *data) {
        static_cast<Run *>(data)->state = status == XMPP_CONN_CONNECT ? 1 : -1;
    };
    ASSERT_EQ(xmpp_connect_client(conn, "127.0.0.1", qgetenv("WAVORET_XMPP_PORT").toUShort(), handler, &run), XMPP_EOK);
    QElapsedTimer clock;
    clock.start();
    while (run.state == 0 && clock.elapsed() < 8000)
        xmpp_run_once(run.ctx, 20);
    ASSERT_EQ(run.state, 1) << "no login as " << jid.toStdString();
    xmpp_stanza_t *message = xmpp_message_new(run.ctx, "chat", to.toUtf8().constData(), nullptr);
    xmpp_message_set_body(message, body.toUtf8().constData());
    xmpp_send(conn, message);
    xmpp_stanza_release(message);
    clock.restart();
    while (clock.elapsed() < 500)
        xmpp_run_once(run.ctx, 20);
    xmpp_disconnect(conn);
    while (run.state == 1 && clock.elapsed() < 2000)
        xmpp_run_once(run.ctx, 20);
    xmpp_conn_release(conn);
    xmpp_ctx_free(run.ctx);
}

void PostEvents(const QString &session, const QJsonArray &events)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromLatin1(qgetenv("WAVORET_STANDIN_CONTROL")) + QStringLiteral("/events")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = manager.post(
        request, QJsonDocument(QJsonObject{{"session", session}, {"events", events}}).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(WaitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->readAll().toStdString();
    delete reply;
}

// The stand-in's prosody, for the tests of a server that goes away: started again from its own
// configuration, on the same port. One that a test started is stopped by the tests as well.
class Prosody {
public:
    static void Stop()
    {
        if (restarted) {
            restarted->terminate();
            restarted->waitForFinished(5000);
            restarted.reset();
        } else {
            const pid_t pid = static_cast<pid_t>(qEnvironmentVariableIntValue("WAVORET_PROSODY_PID"));
            ASSERT_GT(pid, 0);
            ASSERT_EQ(::kill(pid, SIGTERM), 0);
        }
        ASSERT_TRUE(WaitUntil([] { return !Answers(); }));
    }

    static void Start()
    {
        restarted = std::make_unique<QProcess>();
        restarted->start(QStringLiteral("prosody"), {QStringLiteral("--config"),
                                                     qEnvironmentVariable("WAVORET_PROSODY_CONFIG"), QStringLiteral("-F")});
        ASSERT_TRUE(restarted->waitForStarted());
    }

private:
    static bool Answers()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(qEnvironmentVariableIntValue("WAVORET_XMPP_PORT")));
        return socket.waitForConnected(500);
    }

    static inline std::unique_ptr<QProcess> restarted;
};

class XmppChannelTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        Common::Logs::ImprovedLogger::Instance().SetIsAdvancedLog(true);
        XmppManager &manager = XmppManager::Instance();
        manager.SetReconnectTry(0);
        manager.UseReconnectPauses({50ms, 100ms, 200ms});
        // raised on the client's thread
        const auto watch = [this](auto signal, const char *name) {
            QObject::connect(&XmppManager::Instance(), signal, &receiver, [this, name](const auto &events) {
                QString entry = QLatin1String(name);
                for (const auto &event : events)
                    entry += QLatin1Char(' ') + QString::number(int(event->EventType())) + QLatin1Char('/') +
                             event->resource();
                QMutexLocker lock(&mutex);
                raised << entry;
            }, Qt::DirectConnection);
        };
        watch(&XmppManager::OnMessageStreamReceived, "stream");
        watch(&XmppManager::OnMessageFavlistInsertItemReceived, "insert");
    }

    void TearDown() override
    {
        XmppManager::Instance().DissconnectFromXMPPServer();
        StandinFixture::TearDown();
    }

    QStringList Raised()
    {
        QMutexLocker lock(&mutex);
        return raised;
    }

    // Logins so far; the log is shared by the tests, so they count entries.
    static qsizetype Logins() { return LogText().count(QStringLiteral("the connection was installed")); }
    static bool LoggedIn(qsizetype before)
    {
        return WaitUntil([before] { return Logins() > before; });
    }

    QObject receiver;
    QMutex mutex;
    QStringList raised;
};

TEST_F(XmppChannelTest, TheSessionAccountReceivesItsEventsInOrderAndOnlyFromTheService)
{
    const OpenedSession first = OpenAnonymousSession();
    const OpenedSession other = OpenAnonymousSession();
    ASSERT_FALSE(first.Id().isEmpty() || other.Id().isEmpty());
    const qsizetype before = Logins();
    XmppManager::Instance().ConnectToXMPPServer(first.session->jid(), first.Id());
    ASSERT_TRUE(LoggedIn(before));

    // a valid event message, but from a user of the same server
    const QString forged = QStringLiteral(R"({"TYPES":{"2":"jData.events.TrackBeginShoutcast"},"sequenceNumber":5,)"
                                          R"("events":[{"TYPE":2,"songID":"forged","resource":"forged"}]})");
    SendAs(other.session->jid(), other.Id(), first.session->jid(), forged);
    PostEvents(first.Id(), QJsonArray{
        QJsonObject{{"TYPE", "jData.events.List.InsertItems"}, {"functionality", "favorites"}, {"resource", "lists"}},
        QJsonObject{{"TYPE", "jData.events.TrackBeginShoutcast"}, {"songID", "c9-1"}, {"resource", "a & <b>"}},
    });
    EXPECT_TRUE(WaitUntil([this] { return Raised().size() >= 2; }));
    EXPECT_EQ(Raised().join(QStringLiteral(" | ")), QStringLiteral("stream 2/a & <b> | insert 10/lists"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("message from another sender dropped")));
    EXPECT_FALSE(LogText().contains(first.Id()) || LogText().contains(other.Id()));
}

TEST_F(XmppChannelTest, AConnectionTheServerEndsIsMadeAgain)
{
    const OpenedSession session = OpenAnonymousSession();
    ASSERT_FALSE(session.Id().isEmpty());
    const QString account = session.session->jid() + QStringLiteral("/channel");
    const qsizetype before = Logins();
    const qsizetype ended = LogText().count(QStringLiteral("the connection was Disconnected"));
    XmppManager::Instance().ConnectToXMPPServer(account, session.Id());
    ASSERT_TRUE(LoggedIn(before));

    // a second login with the same resource makes the server end the first
    SendAs(account, session.Id(), QStringLiteral("localhost"), QStringLiteral("{}"));
    ASSERT_TRUE(LoggedIn(before + 1));
    EXPECT_EQ(XmppManager::Instance().ReconnectTry(), 0);
    EXPECT_EQ(LogText().count(QStringLiteral("the connection was Disconnected")), ended + 1);
    PostEvents(session.Id(), QJsonArray{QJsonObject{{"TYPE", "jData.events.TrackEndShoutcast"}, {"resource", "again"}}});
    EXPECT_TRUE(WaitUntil([this] { return Raised() == QStringList{"stream 3/again"}; }));
}

TEST_F(XmppChannelTest, ARejectedPasswordIsLoggedAsAnAuthenticationFailure)
{
    const OpenedSession session = OpenAnonymousSession();
    ASSERT_FALSE(session.Id().isEmpty());
    XmppManager &manager = XmppManager::Instance();
    manager.ConnectToXMPPServer(session.session->jid(), QStringLiteral("not-the-session-id"));
    EXPECT_TRUE(WaitUntil([&] { return manager.ReconnectTry() == 3 && !manager.IsConnected(); }));
    EXPECT_TRUE(WaitUntil([] { return LogText().contains(QStringLiteral("XMPP authentication failed")); }));
    EXPECT_TRUE(LogText().contains(QStringLiteral("authentication failed: the server did not accept")));
}

// A reconnect of the old session must not replace the connection of the new one.
TEST_F(XmppChannelTest, ANewSessionDropsTheReconnectThatIsWaiting)
{
    const OpenedSession first = OpenAnonymousSession();
    const OpenedSession second = OpenAnonymousSession();
    ASSERT_FALSE(first.Id().isEmpty() || second.Id().isEmpty());
    XmppManager &manager = XmppManager::Instance();
    manager.UseReconnectPauses({2s, 2s, 2s});
    const QString account = first.session->jid() + QStringLiteral("/channel");
    const qsizetype before = Logins();
    manager.ConnectToXMPPServer(account, first.Id());
    ASSERT_TRUE(LoggedIn(before));

    // a second login with the same resource makes the server end the first; the reconnect waits
    SendAs(account, first.Id(), QStringLiteral("localhost"), QStringLiteral("{}"));
    ASSERT_TRUE(WaitUntil([&] { return manager.ReconnectTry() == 1 && !manager.IsConnected(); }));
    manager.ConnectToXMPPServer(second.session->jid(), second.Id());
    ASSERT_TRUE(LoggedIn(before + 1));
    WaitUntil([] { return false; }, 3s);
    EXPECT_EQ(Logins(), before + 2) << "the old session's reconnect ran";
    EXPECT_TRUE(manager.IsConnected());
    EXPECT_EQ(manager.ReconnectTry(), 0);
}

// Near the end: the stand-in's own sender does not log in again, so no events follow the restart.
TEST_F(XmppChannelTest, AServerThatRestartsIsReachedByTheLaterTries)
{
    const OpenedSession session = OpenAnonymousSession();
    ASSERT_FALSE(session.Id().isEmpty());
    XmppManager &manager = XmppManager::Instance();
    manager.UseReconnectPauses({1s, 3s, 9s});
    const qsizetype before = Logins();
    manager.ConnectToXMPPServer(session.session->jid(), session.Id());
    ASSERT_TRUE(LoggedIn(before));

    // away for a few seconds, longer than the first pause
    Prosody::Stop();
    ASSERT_TRUE(WaitUntil([&] { return manager.ReconnectTry() >= 1 && !manager.IsConnected(); }));
    WaitUntil([] { return false; }, 2s);
    Prosody::Start();
    EXPECT_TRUE(LoggedIn(before + 1)) << "the channel stayed down";
    EXPECT_TRUE(manager.IsConnected());
    EXPECT_EQ(manager.ReconnectTry(), 0);
}

// Kept last: it takes the server away, and only the server it starts again serves what follows.
TEST_F(XmppChannelTest, AServerThatGoesAwayIsTriedThreeTimesThenLeftAlone)
{
    const OpenedSession session = OpenAnonymousSession();
    ASSERT_FALSE(session.Id().isEmpty());
    XmppManager &manager = XmppManager::Instance();
    const qsizetype before = Logins();
    manager.ConnectToXMPPServer(session.session->jid(), session.Id());
    ASSERT_TRUE(LoggedIn(before));

    Prosody::Stop();
    EXPECT_TRUE(WaitUntil([&] { return manager.ReconnectTry() == 3 && !manager.IsConnected(); }));
    WaitUntil([] { return false; }, std::chrono::milliseconds(1500));
    EXPECT_EQ(manager.ReconnectTry(), 3) << "it went on trying";
    EXPECT_FALSE(manager.IsConnected());

    // with the server back, a new connect from the clean state logs in again
    Prosody::Start();
    const qsizetype again = Logins();
    bool loggedIn = false;
    for (int attempt = 0; attempt < 20 && !loggedIn; ++attempt) {
        manager.SetReconnectTry(0);
        manager.ConnectToXMPPServer(session.session->jid(), session.Id());
        loggedIn = WaitUntil([again] { return Logins() > again; }, std::chrono::milliseconds(1000));
    }
    EXPECT_TRUE(loggedIn);
    manager.DissconnectFromXMPPServer();
    Prosody::Stop();
}

} // namespace
} // namespace Wavoret::Testing
