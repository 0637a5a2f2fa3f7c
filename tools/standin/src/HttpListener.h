#pragma once
// Listens on a loopback port (0 = any free one) and serves every connection with one handler.
#include "HttpConnection.h"

#include <QTcpServer>

class HttpListener : public QTcpServer {
  Q_OBJECT
 public:
  HttpListener(HttpHandler handler, std::optional<QSslConfiguration> tls, QObject *parent = nullptr);
  bool listenLoopback(quint16 port = 0);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  HttpHandler handler;
  std::optional<QSslConfiguration> tls;
};
