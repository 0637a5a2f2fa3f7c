/*
 * Collects bytes from a socket that is either plain or TLS, cuts complete requests out of them and
 * writes the handler's answers back in order. onReadyRead fills the buffer, parseOne takes one
 * request from it, and respond finishes that request at once or after a delay. The busy flag ties
 * these together: it is set before the handler runs and cleared once the answer is written, so no
 * second request starts in between. The connection deletes itself when the socket disconnects or
 * fails.
 */
#include "HttpConnection.h"

#include <QSocketNotifier>
#include <QTimer>
#include <sys/socket.h>

namespace {
constexpr qsizetype MAX_HEADER = 64 * 1024;
constexpr qsizetype MAX_BODY = 8 * 1024 * 1024;

// A status missing here still gets a non-empty reason, so the status line stays well formed.
QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}
}  // namespace

HttpConnection::HttpConnection(qintptr descriptor, const QSslConfiguration *tlsConfig, HttpHandler handlerFn,
                               QObject *parent)
    : QObject(parent), socket(new QSslSocket(this)), handler(std::move(handlerFn)) {
  if (tlsConfig) tls = *tlsConfig;
  connect(socket, &QSslSocket::readyRead, this, &HttpConnection::onReadyRead);
  connect(socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
  connect(socket, &QSslSocket::errorOccurred, this, [this] { socket->abort(); deleteLater(); });
  if (!tls) {
    decided = true;
    socket->setSocketDescriptor(descriptor);
    return;
  }
  // Look at the first byte without taking it: a TLS record starts with 22 (handshake).
  auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this, notifier, descriptor] {
    // The notifier must stop before the socket takes the descriptor over, or both would watch it
    // for reading.
    notifier->setEnabled(false);
    notifier->deleteLater();
    char first = 0;
    // MSG_PEEK leaves the byte in the kernel, so the TLS handshake or the plain request is later
    // read whole.
    const auto got = ::recv(int(descriptor), &first, 1, MSG_PEEK);
    socket->setSocketDescriptor(descriptor);
    decided = true;
    if (got == 1 && first == 0x16) {
      socket->setSslConfiguration(*tls);
      socket->startServerEncryption();
    } else if (got <= 0) {
      socket->abort();
      deleteLater();
    } else {
      // If the socket has read nothing yet, this call finds no request and the readyRead signal
      // brings the bytes later.
      onReadyRead();
    }
  });
}

void HttpConnection::onReadyRead() {
  if (!decided) return;
  buffer += socket->readAll();
  while (!busy && parseOne()) {
  }
}

bool HttpConnection::parseOne() {
  const auto headerEnd = buffer.indexOf("\r\n\r\n");
  if (headerEnd < 0) {
    // The limit applies only while the blank line is still missing.
    if (buffer.size() > MAX_HEADER) socket->abort();
    return false;
  }
  HttpRequest request;
  request.secure = socket->isEncrypted();
  const auto lines = buffer.left(headerEnd).split('\n');
  const auto requestLine = lines.value(0).trimmed().split(' ');
  if (requestLine.size() < 3) {
    socket->abort();
    return false;
  }
  request.method = requestLine[0];
  request.target = requestLine[1];
  const auto question = request.target.indexOf('?');
  request.path = question < 0 ? request.target : request.target.left(question);
  request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].indexOf(':');
    if (colon <= 0) continue;
    request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
  }
  bool ok = true;
  // A request without Content-Length has no body. Text that isn't a number clears ok, and the
  // connection is dropped.
  const auto length = request.header("Content-Length").isEmpty() ? 0 : request.header("Content-Length").toLongLong(&ok);
  if (!ok || length < 0 || length > MAX_BODY) {
    socket->abort();
    return false;
  }
  // Nothing is taken from the buffer yet, so the header is parsed again when more bytes arrive.
  // With the blank line at 100 and a length of 20, the request is complete at 124 bytes.
  if (buffer.size() < headerEnd + 4 + length) return false;
  request.body = buffer.mid(headerEnd + 4, length);
  buffer.remove(0, headerEnd + 4 + length);
  // Set before respond, because an answer without delay clears the flag inside that call.
  busy = true;
  respond(request, handler(request));
  return true;
}

void HttpConnection::respond(const HttpRequest &request, const HttpResponse &response) {
  const bool keepAlive = request.header("Connection").compare("close", Qt::CaseInsensitive) != 0;
  // Becomes null if the connection is destroyed before finish runs.
  QPointer<HttpConnection> self(this);
  auto finish = [self, response, keepAlive] {
    if (!self) return;
    if (response.abort) {
      self->socket->abort();
      self->deleteLater();
      return;
    }
    self->write(response, keepAlive);
    self->busy = false;
    // Requests that came in during the wait are already in the buffer, and no new readyRead may
    // follow for them.
    if (keepAlive) self->onReadyRead();
  };
  if (response.delayMs > 0) {
    QTimer::singleShot(response.delayMs, Qt::PreciseTimer, this, finish);
  } else {
    finish();
  }
}

void HttpConnection::write(const HttpResponse &response, bool keepAlive) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
  if (!response.contentType.isEmpty()) head += "Content-Type: " + response.contentType + "\r\n";
  for (const auto &[key, value] : response.headers) head += key + ": " + value + "\r\n";
  // On a kept connection this length is how the client finds the end of the answer.
  head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  socket->write(head + response.body);
  // Closes only after the bytes still waiting have been written, unlike abort.
  if (!keepAlive) socket->disconnectFromHost();
}
