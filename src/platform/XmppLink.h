#pragma once
// XmppClient's libstrophe side: one context and at most one connection, driven by socket notifiers
// on the socket libstrophe opens and a slow timer for its timed handlers. Lives on the client's thread.

#include "XmppClient.h"

#include <QObject>
#include <QString>

#include <strophe.h>

class QSocketNotifier;
class QTimer;

namespace Wavoret::Platform {

class XmppLink : public QObject {
    Q_OBJECT

public:
    struct Account {
        QString jid;
        QString password;
        QString host;
        quint16 port = 0;
    };

    XmppLink();
    ~XmppLink() override;

    // Both end the current connection first, without a signal.
    void Open(quint64 attempt, const Account &account);
    void Close();

signals:
    void Connected(quint64 attempt);
    void Ended(quint64 attempt, Wavoret::Platform::XmppClient::End end);
    void MessageReceived(quint64 attempt, const QString &body, const QString &sender);
    void LogWritten(Wavoret::Platform::XmppClient::LogLevel level, const QString &text);

private:
    static void OnLog(void *self, xmpp_log_level_t level, const char *area, const char *message);
    static int OnSocket(xmpp_conn_t *conn, void *socket);
    static int OnCertificateFailure(const xmpp_tlscert_t *certificate, const char *error);
    static void OnConnection(xmpp_conn_t *conn, xmpp_conn_event_t event, int error,
                             xmpp_stream_error_t *streamError, void *self);
    static int OnMessage(xmpp_conn_t *conn, xmpp_stanza_t *stanza, void *self);

    void Watch(int fd);
    void Unwatch();
    void Drive();
    bool SocketHasBytes() const;
    void Finish(int error, const xmpp_stream_error_t *streamError);
    void Release();

    xmpp_log_t logger;
    xmpp_ctx_t *ctx;
    xmpp_conn_t *conn = nullptr;
    quint64 attempt = 0;
    QString ownJid;
    int socket = -1;
    bool tcpConnecting = false;
    bool loggedIn = false;
    bool ended = false;
    bool authenticationFailed = false;
    bool tlsFailed = false;
    QSocketNotifier *reader = nullptr;
    QSocketNotifier *writer = nullptr;
    QTimer *ticker;
};

} // namespace Wavoret::Platform
