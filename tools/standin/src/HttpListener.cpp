/*
 * Wraps each accepted descriptor in an HttpConnection owned by the listener, so destroying the
 * listener also ends the connections it still has.
 */
#include "HttpListener.h"

HttpListener::HttpListener(HttpHandler handlerFn, std::optional<QSslConfiguration> tlsConfig, QObject *parent)
    : QTcpServer(parent), handler(std::move(handlerFn)), tls(std::move(tlsConfig)) {}

bool HttpListener::listenLoopback(quint16 port) { return listen(QHostAddress::LocalHost, port); }

void HttpListener::incomingConnection(qintptr descriptor) {
  new HttpConnection(descriptor, tls ? &*tls : nullptr, handler, this);
}
