#pragma once
// One client connection of the HTTP listener: reads requests (keep-alive, Content-Length bodies), hands each to
// the handler and writes its answer, also after a delay or as a dropped connection.
#include "HttpMessage.h"

#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <functional>

using HttpHandler = std::function<HttpResponse(const HttpRequest &)>;

class HttpConnection : public QObject {
  Q_OBJECT
 public:
  // tls may be null: then the connection stays plain. With tls the first byte decides, so one port serves
  // both the HTTPS calls and the two plain-HTTP calls that go to the same host and port.
  HttpConnection(qintptr descriptor, const QSslConfiguration *tls, HttpHandler handler, QObject *parent);

 private:
  void onReadyRead();
  bool parseOne();
  void respond(const HttpRequest &request, const HttpResponse &response);
  void write(const HttpResponse &response, bool keepAlive);

  QSslSocket *socket;
  HttpHandler handler;
  std::optional<QSslConfiguration> tls;
  bool decided = false;
  bool busy = false;  // an answer is pending: further requests wait in the buffer
  QByteArray buffer;
};
