/*
 * Runs libstrophe without its own loop: socket notifiers and a 100 ms timer call pump, which lets
 * the library read, write and call back. send appends to a queue that flush empties while online,
 * so messages keep their order across a lost connection. onConnection sets the online state and,
 * after a loss, schedules start again.
 */
#include "XmppSender.h"

#include <QDebug>

QHash<xmpp_conn_t *, XmppSender *> XmppSender::owners;

XmppSender::XmppSender(QString account, QString pw, QString server, quint16 serverPort, QObject *parent)
    : QObject(parent), jid(std::move(account)), password(std::move(pw)), host(std::move(server)), port(serverPort) {
  xmpp_initialize();
  ctx = xmpp_ctx_new(nullptr, xmpp_get_default_logger(XMPP_LEVEL_WARN));
  connect(&ticker, &QTimer::timeout, this, &XmppSender::pump);  // libstrophe's timed handlers
}

XmppSender::~XmppSender() {
  if (conn) {
    owners.remove(conn);
    xmpp_conn_release(conn);
  }
  // The connection belongs to the context, so it is released first.
  xmpp_ctx_free(ctx);
}

void XmppSender::start() {
  // start is also the retry path, so what is left of the previous attempt is cleared first.
  if (conn) {
    owners.remove(conn);
    xmpp_conn_release(conn);
  }
  delete reader;
  delete writer;
  conn = xmpp_conn_new(ctx);
  // Must precede the connect call, during which libstrophe may already call onSocket, which finds
  // its object only through this table.
  owners.insert(conn, this);
  xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
  xmpp_conn_set_jid(conn, jid.toUtf8().constData());
  xmpp_conn_set_pass(conn, password.toUtf8().constData());
  xmpp_conn_set_sockopt_callback(conn, &XmppSender::onSocket);
  connecting = true;
  if (xmpp_connect_client(conn, host.toUtf8().constData(), port, &XmppSender::onConnection, this) != XMPP_EOK) {
    connecting = false;
    QTimer::singleShot(1000, this, &XmppSender::start);
    return;
  }
  ticker.start(100);
  pump();
}

int XmppSender::onSocket(xmpp_conn_t *conn, void *sock) {
  auto *self = owners.value(conn);
  const int fd = *static_cast<int *>(sock);
  if (self) {
    // A connect may try several sockets in turn; the notifiers must watch the latest one.
    delete self->reader;
    delete self->writer;
    self->reader = new QSocketNotifier(fd, QSocketNotifier::Read, self);
    self->writer = new QSocketNotifier(fd, QSocketNotifier::Write, self);  // completes the non-blocking connect
    connect(self->reader, &QSocketNotifier::activated, self, &XmppSender::pump);
    connect(self->writer, &QSocketNotifier::activated, self, &XmppSender::pump);
  }
  return xmpp_sockopt_cb_keepalive(conn, sock);
}

void XmppSender::onConnection(xmpp_conn_t *, xmpp_conn_event_t status, int error, xmpp_stream_error_t *, void *data) {
  auto *self = static_cast<XmppSender *>(data);
  self->connecting = false;
  const bool nowOnline = status == XMPP_CONN_CONNECT;
  if (nowOnline) {
    xmpp_stanza_t *presence = xmpp_presence_new(self->ctx);
    xmpp_send(self->conn, presence);
    xmpp_stanza_release(presence);
  } else {
    qWarning() << "standin: xmpp sender disconnected, error" << error;
    // The restart waits for the timer because start releases the connection whose handler is
    // running now.
    QTimer::singleShot(1000, self, &XmppSender::start);
  }
  // Set before flush, whose loop runs only while online.
  self->online = nowOnline;
  if (nowOnline) self->flush();
}

void XmppSender::send(const QString &to, const QByteArray &body) {
  queue.append({to, body});
  if (online) flush();
}

void XmppSender::flush() {
  while (online && !queue.isEmpty()) {
    const auto [to, body] = queue.takeFirst();
    xmpp_stanza_t *message = xmpp_message_new(ctx, "normal", to.toUtf8().constData(), nullptr);
    xmpp_message_set_body(message, body.constData());
    xmpp_send(conn, message);
    // xmpp_send has already written the stanza out as text, so it can be released here. The sent
    // count means handed to libstrophe, not delivered.
    xmpp_stanza_release(message);
    ++sent;
  }
  // Never run libstrophe from inside its own handlers.
  QMetaObject::invokeMethod(this, &XmppSender::pump, Qt::QueuedConnection);
}

void XmppSender::pump() {
  // The second run sends what the first one queued.
  xmpp_run_once(ctx, 0);
  xmpp_run_once(ctx, 0);
  // An idle connected socket is nearly always writable, so an enabled write notifier would fire
  // without pause. It stays on only during the connect and while data waits.
  if (writer && conn) writer->setEnabled(connecting || xmpp_conn_send_queue_len(conn) > 0);
}
