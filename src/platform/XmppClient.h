#pragma once
// An XMPP client connection for receiving message bodies: TLS with a verified server certificate is
// required, the password is never logged. libstrophe runs on a thread of the client's own, driven by
// that thread's event loop, so its name lookups and TLS handshakes never hold up the caller.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

namespace Wavoret::Platform {

class XmppLink;

class XmppClient : public QObject {
    Q_OBJECT

public:
    enum class State { Disconnected, Connecting, Connected };
    Q_ENUM(State)

    // Why a connection ended that the caller did not end itself.
    enum class End {
        Closed,               // a session was up: the server closed it or the link broke
        ConnectionFailed,     // no session: unreachable, refused, timed out, or the stream refused
        TlsFailed,            // no verified TLS: the certificate was rejected or TLS was not offered
        AuthenticationFailed, // the server did not accept the account and password
    };
    Q_ENUM(End)

    enum class LogLevel { Info, Warning, Error };
    Q_ENUM(LogLevel)

    explicit XmppClient(QObject *parent = nullptr);
    // Ends the connection silently. Not from a handler of the client's own signals.
    ~XmppClient() override;
    // Ends the client's thread for good: nothing is reported any more. For the end of the program.
    void Stop();

    // Ends any previous connection silently, then connects as jid ("node@domain", optionally with a
    // "/resource") to host:port and announces presence once logged in. The server's certificate must
    // name the jid's domain and chain to the system trust store (OpenSSL's, so SSL_CERT_FILE and
    // SSL_CERT_DIR apply). Returns false, without touching the current connection, for a jid without
    // a node or a domain. Callable from any thread, also from the handlers of this client's signals.
    bool Connect(const QString &jid, const QString &password, const QString &host, quint16 port = 5222);
    // Closes the stream and the connection; no Disconnected follows. Callable from any thread.
    void Disconnect();

    State CurrentState() const;

signals:
    // The signals are emitted on the client's own thread, from inside libstrophe: a handler returns
    // without running an event loop. Only those of the latest Connect are emitted.
    // Logged in, resource bound, presence sent.
    void Connected();
    // Once per Connect, unless Disconnect or a new Connect came first; the state is Disconnected.
    void Disconnected(Wavoret::Platform::XmppClient::End end);
    // A message with a body: its text with XML entities resolved, and the sender's bare jid (the
    // account's own when the stanza names no sender). Error messages are not passed on.
    void MessageReceived(const QString &body, const QString &sender);
    // What libstrophe and this client have to say, debug output excluded (it quotes stanzas, the
    // authentication exchange among them).
    void LogWritten(Wavoret::Platform::XmppClient::LogLevel level, const QString &text);

private:
    // Runs on the client's thread for events of attempt; false for a superseded attempt.
    bool Enter(quint64 attempt, State state);

    mutable QMutex mutex; // guards attempt and state
    quint64 attempt = 0;  // raised by every Connect and Disconnect
    State state = State::Disconnected;
    QThread thread;
    XmppLink *link; // lives on thread, deleted there when it finishes
};

} // namespace Wavoret::Platform
