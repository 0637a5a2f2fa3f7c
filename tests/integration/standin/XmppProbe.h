#pragma once
// A bare libstrophe login for the tests: logs in over TLS (certificate checked against SSL_CERT_FILE's CA) and
// collects the bodies of the messages that arrive.
#include <QByteArray>
#include <QList>
#include <strophe.h>

class XmppProbe {
 public:
  XmppProbe();
  ~XmppProbe();

  // Runs the connection until it is up or refused, or the limit passes.
  bool login(const QByteArray &jid, const QByteArray &password, int limitMs = 8000);
  // Runs it until a message body holding `needle` arrived; returns that body, or empty.
  QByteArray waitForBody(const QByteArray &needle, int limitMs);
  QList<QByteArray> bodies;

 private:
  static void onConnection(xmpp_conn_t *, xmpp_conn_event_t, int, xmpp_stream_error_t *, void *self);
  static int onMessage(xmpp_conn_t *, xmpp_stanza_t *, void *self);
  xmpp_ctx_t *ctx;
  xmpp_conn_t *conn = nullptr;
  int state = 0;  // 0 connecting, 1 up, -1 refused
};
