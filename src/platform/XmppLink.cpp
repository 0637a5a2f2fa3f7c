#include "XmppLink.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/ioctl.h>

#include <mutex>

namespace Wavoret::Platform {

namespace {

using Level = XmppClient::LogLevel;

// A pass of libstrophe reads at most 4 KiB. Passes follow each other while the socket holds bytes;
// then OpenSSL may still hold the decrypted rest of one record (at most 16 KiB), which no notifier
// sees: three more passes read it and a last one sends what the passes queued.
constexpr int MaxSocketPasses = 16;
constexpr int TailPasses = 4;
// Connect time-outs and libstrophe's other timed handlers are only checked during a pass.
constexpr int TickMs = 1000;

// The callbacks without user data (socket options, certificate failures) find their link here:
// libstrophe calls them only inside calls that a link makes on its own thread.
thread_local XmppLink *activeLink = nullptr;

class ActiveScope {
public:
    explicit ActiveScope(XmppLink *link) : previous(activeLink) { activeLink = link; }
    ~ActiveScope() { activeLink = previous; }
    ActiveScope(const ActiveScope &) = delete;
    ActiveScope &operator=(const ActiveScope &) = delete;

private:
    XmppLink *previous;
};

QString TakeText(const xmpp_ctx_t *ctx, char *text)
{
    QString result = QString::fromUtf8(text);
    xmpp_free(ctx, text);
    return result;
}

// The condition element of a stream error, e.g. "system-shutdown".
QString Condition(const xmpp_stream_error_t *streamError)
{
    for (xmpp_stanza_t *child = streamError->stanza ? xmpp_stanza_get_children(streamError->stanza) : nullptr;
         child; child = xmpp_stanza_get_next(child)) {
        const char *name = xmpp_stanza_get_name(child);
        if (name && qstrcmp(name, "text") != 0) {
            return QString::fromUtf8(name);
        }
    }
    return QStringLiteral("unknown");
}

} // namespace

XmppLink::XmppLink() : logger{&XmppLink::OnLog, this}, ticker(new QTimer(this))
{
    static std::once_flag initialized;
    std::call_once(initialized, [] { xmpp_initialize(); });
    ctx = xmpp_ctx_new(nullptr, &logger);
    ticker->setInterval(TickMs);
    connect(ticker, &QTimer::timeout, this, &XmppLink::Drive);
}

XmppLink::~XmppLink()
{
    Release();
    xmpp_ctx_free(ctx);
}

void XmppLink::Open(quint64 newAttempt, const Account &account)
{
    Release();
    attempt = newAttempt;
    ownJid = account.jid.section(QLatin1Char('/'), 0, 0);
    loggedIn = ended = authenticationFailed = tlsFailed = false;

    ActiveScope scope(this);
    conn = xmpp_conn_new(ctx);
    // TLS before anything else and no way around it: without the flag libstrophe logs in over a
    // plain connection when the server offers no TLS. Verification stays on (no TRUST flag). Of the
    // mechanisms offered, libstrophe tries SCRAM first.
    xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn, account.jid.toUtf8().constData());
    xmpp_conn_set_pass(conn, account.password.toUtf8().constData());
    xmpp_conn_set_sockopt_callback(conn, &XmppLink::OnSocket);
    xmpp_conn_set_certfail_handler(conn, &XmppLink::OnCertificateFailure);
    emit LogWritten(Level::Info, QStringLiteral("XMPP connecting to %1:%2").arg(account.host).arg(account.port));
    ticker->start();
    const int started = xmpp_connect_client(conn, account.host.toUtf8().constData(), account.port,
                                            &XmppLink::OnConnection, this);
    if (started != XMPP_EOK && !ended) {
        Finish(0, nullptr);
    }
    Drive();
}

void XmppLink::Close()
{
    if (conn && !ended) {
        ActiveScope scope(this);
        xmpp_disconnect(conn);
        xmpp_run_once(ctx, 0); // sends the stream's end
    }
    Release();
}

void XmppLink::OnLog(void *self, xmpp_log_level_t level, const char *area, const char *message)
{
    // Debug output quotes every stanza sent and received, the authentication exchange included.
    if (level == XMPP_LEVEL_DEBUG) {
        return;
    }
    auto *link = static_cast<XmppLink *>(self);
    const QString text = QString::fromUtf8(message);
    if (qstrcmp(area, "auth") == 0 && text.startsWith(QLatin1String("Cannot authenticate"))) {
        link->authenticationFailed = true;
    } else if (text.startsWith(QLatin1String("TLS is not supported"))) {
        link->tlsFailed = true;
    }
    const Level ours = level == XMPP_LEVEL_ERROR ? Level::Error
                       : level == XMPP_LEVEL_WARN ? Level::Warning
                                                  : Level::Info;
    emit link->LogWritten(ours, QStringLiteral("XMPP %1: %2").arg(QString::fromUtf8(area), text));
}

int XmppLink::OnSocket(xmpp_conn_t *conn, void *socket)
{
    if (activeLink && activeLink->conn == conn) {
        activeLink->Watch(*static_cast<int *>(socket));
    }
    return xmpp_sockopt_cb_keepalive(conn, socket);
}

int XmppLink::OnCertificateFailure(const xmpp_tlscert_t *, const char *error)
{
    if (activeLink) {
        activeLink->tlsFailed = true;
        const QString reason = QString::fromUtf8(error);
        emit activeLink->LogWritten(Level::Error, QStringLiteral("XMPP server certificate rejected: %1").arg(reason));
    }
    return 0;
}

void XmppLink::OnConnection(xmpp_conn_t *conn, xmpp_conn_event_t event, int error,
                            xmpp_stream_error_t *streamError, void *self)
{
    auto *link = static_cast<XmppLink *>(self);
    if (conn != link->conn || link->ended) {
        return; // a connection being released
    }
    if (event == XMPP_CONN_CONNECT) {
        link->loggedIn = true;
        xmpp_handler_add(conn, &XmppLink::OnMessage, nullptr, "message", nullptr, link);
        xmpp_stanza_t *presence = xmpp_presence_new(link->ctx);
        xmpp_send(conn, presence);
        xmpp_stanza_release(presence);
        emit link->LogWritten(Level::Info, QStringLiteral("XMPP logged in"));
        emit link->Connected(link->attempt);
    } else if (event == XMPP_CONN_DISCONNECT || event == XMPP_CONN_FAIL) {
        link->Finish(error, streamError);
    }
}

int XmppLink::OnMessage(xmpp_conn_t *, xmpp_stanza_t *stanza, void *self)
{
    auto *link = static_cast<XmppLink *>(self);
    const char *type = xmpp_stanza_get_type(stanza);
    xmpp_stanza_t *body = xmpp_stanza_get_child_by_name(stanza, "body");
    if (body && qstrcmp(type, "error") != 0) {
        const char *from = xmpp_stanza_get_from(stanza);
        const QString sender = from ? TakeText(link->ctx, xmpp_jid_bare(link->ctx, from)) : link->ownJid;
        emit link->MessageReceived(link->attempt, TakeText(link->ctx, xmpp_stanza_get_text(body)), sender);
    }
    return 1; // stay installed
}

void XmppLink::Watch(int fd)
{
    Unwatch();
    socket = fd;
    tcpConnecting = true;
    reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    writer = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(reader, &QSocketNotifier::activated, this, &XmppLink::Drive);
    connect(writer, &QSocketNotifier::activated, this, [this] {
        tcpConnecting = false; // the pass below takes the connect's outcome
        Drive();
    });
}

void XmppLink::Unwatch()
{
    // Possibly called while one of them is being activated: disabled now, deleted later.
    for (QSocketNotifier *notifier : {reader, writer}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    reader = writer = nullptr;
    socket = -1;
}

void XmppLink::Drive()
{
    if (!conn) {
        return;
    }
    ActiveScope scope(this);
    for (int pass = 0; pass < MaxSocketPasses && !ended && SocketHasBytes(); ++pass) {
        xmpp_run_once(ctx, 0);
    }
    for (int pass = 0; pass < TailPasses && !ended; ++pass) {
        xmpp_run_once(ctx, 0);
    }
    if (ended) {
        Release(); // outside libstrophe's callbacks, where releasing is safe
    } else if (writer) {
        writer->setEnabled(tcpConnecting || xmpp_conn_send_queue_len(conn) > 0);
    }
}

bool XmppLink::SocketHasBytes() const
{
    int bytes = 0;
    return socket >= 0 && ioctl(socket, FIONREAD, &bytes) == 0 && bytes > 0;
}

void XmppLink::Finish(int error, const xmpp_stream_error_t *streamError)
{
    ended = true;
    Unwatch(); // libstrophe has closed the socket
    XmppClient::End end = XmppClient::End::ConnectionFailed;
    QString text;
    if (authenticationFailed) {
        end = XmppClient::End::AuthenticationFailed;
        text = QStringLiteral("XMPP authentication failed");
    } else if (tlsFailed) {
        end = XmppClient::End::TlsFailed;
        text = QStringLiteral("XMPP connection without verified TLS refused");
    } else if (loggedIn) {
        end = XmppClient::End::Closed;
        text = QStringLiteral("XMPP connection closed");
    } else {
        text = QStringLiteral("XMPP connection failed");
    }
    if (streamError) {
        text += QStringLiteral(", stream error %1").arg(Condition(streamError));
    }
    if (error != 0) {
        text += QStringLiteral(", error %1").arg(error);
    }
    emit LogWritten(end == XmppClient::End::Closed ? Level::Warning : Level::Error, text);
    emit Ended(attempt, end);
}

void XmppLink::Release()
{
    ticker->stop();
    Unwatch();
    if (conn) {
        ActiveScope scope(this);
        ended = true; // what libstrophe reports while releasing is not passed on
        xmpp_conn_release(conn);
        conn = nullptr;
    }
}

} // namespace Wavoret::Platform
