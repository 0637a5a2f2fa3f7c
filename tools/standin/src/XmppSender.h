#pragma once
// The stand-in's own XMPP account: logs in to prosody over TLS with libstrophe, driven from the Qt event loop,
// and sends the server events as message bodies. Messages given before the login are sent after it.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <strophe.h>

class XmppSender : public QObject {
  Q_OBJECT
 public:
  XmppSender(QString jid, QString password, QString host, quint16 port, QObject *parent = nullptr);
  ~XmppSender() override;

  void start();
  void send(const QString &to, const QByteArray &body);
  bool isOnline() const { return online; }
  int sentCount() const { return sent; }

 private:
  static int onSocket(xmpp_conn_t *conn, void *sock);
  static void onConnection(xmpp_conn_t *conn, xmpp_conn_event_t status, int error, xmpp_stream_error_t *stream,
                           void *self);
  void pump();
  void flush();

  QString jid, password, host;
  quint16 port;
  xmpp_ctx_t *ctx = nullptr;
  xmpp_conn_t *conn = nullptr;
  QPointer<QSocketNotifier> reader, writer;
  QTimer ticker;
  bool online = false;
  bool connecting = false;
  int sent = 0;
  QList<QPair<QString, QByteArray>> queue;
  static QHash<xmpp_conn_t *, XmppSender *> owners;  // libstrophe's socket callback carries no user data
};
