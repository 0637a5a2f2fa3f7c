/*
 * Logs in to the XMPP server on the local machine and queues message bodies for the tests. Nothing
 * runs in the background: login() and waitForBody() drive libstrophe in turns of 20 ms, and its
 * callbacks then set the state and fill the queue. Call login() before waiting for a body.
 */
#include "XmppProbe.h"

#include <QElapsedTimer>

XmppProbe::XmppProbe() {
  xmpp_initialize();
  ctx = xmpp_ctx_new(nullptr, nullptr);
}

XmppProbe::~XmppProbe() {
  if (conn) {
    xmpp_disconnect(conn);
    xmpp_conn_release(conn);
  }
  xmpp_ctx_free(ctx);
}

void XmppProbe::onConnection(xmpp_conn_t *c, xmpp_conn_event_t status, int, xmpp_stream_error_t *, void *data) {
  auto *self = static_cast<XmppProbe *>(data);
  // Every event but a connect, a later disconnect included, sets -1.
  self->state = status == XMPP_CONN_CONNECT ? 1 : -1;
  if (self->state == 1) {
    xmpp_handler_add(c, &XmppProbe::onMessage, nullptr, "message", nullptr, self);
    xmpp_stanza_t *presence = xmpp_presence_new(self->ctx);
    xmpp_send(c, presence);
    xmpp_stanza_release(presence);
  }
}

int XmppProbe::onMessage(xmpp_conn_t *, xmpp_stanza_t *stanza, void *data) {
  char *body = xmpp_message_get_body(stanza);
  if (body) {
    static_cast<XmppProbe *>(data)->bodies.append(QByteArray(body));
    xmpp_free(static_cast<XmppProbe *>(data)->ctx, body);
  }
  // Returning 1 keeps the handler registered; 0 would remove it after the first message.
  return 1;
}

bool XmppProbe::login(const QByteArray &jid, const QByteArray &password, int limitMs) {
  conn = xmpp_conn_new(ctx);
  xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
  xmpp_conn_set_jid(conn, jid.constData());
  xmpp_conn_set_pass(conn, password.constData());
  const auto port = qgetenv("WAVORET_XMPP_PORT").toUShort();
  if (xmpp_connect_client(conn, "127.0.0.1", port, &XmppProbe::onConnection, this) != XMPP_EOK) return false;
  QElapsedTimer clock;
  clock.start();
  while (state == 0 && clock.elapsed() < limitMs) xmpp_run_once(ctx, 20);
  return state == 1;
}

QByteArray XmppProbe::waitForBody(const QByteArray &needle, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (true) {
    for (qsizetype i = 0; i < bodies.size(); ++i) {
      if (bodies[i].contains(needle)) return bodies.takeAt(i);  // each body is handed out once
    }
    // Checked after the queue, so a body that has already arrived is returned even when the limit
    // has passed or the connection is gone.
    if (clock.elapsed() >= limitMs || state != 1) return {};
    xmpp_run_once(ctx, 20);
  }
}
