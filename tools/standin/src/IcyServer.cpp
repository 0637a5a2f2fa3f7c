/*
 * Accepts stream clients, reads one request header from each and starts an IcyConnection that
 * feeds the audio. The end of the path selects the station, while its first segment can ask for
 * special behaviour such as a redirect, a refusal or a stream that breaks off. Listeners stay in
 * the connections list in the order they were accepted. A closed one remains there for lookups
 * until enough later ones have closed.
 */
#include "IcyServer.h"

#include <QJsonArray>
#include <QTimer>

namespace {
constexpr qint64 DROP_AFTER = 200 * 1024;
// Closed listeners stay listed this many at a time, for the reports that arrive after a listener went.
constexpr qsizetype KEEP_CLOSED = 16;

// Builds one of two header styles, chosen by the station's status line. The metaint line appears
// only when the client asked for titles, since it tells the client to expect title blocks within
// the audio.
QByteArray headerFor(const StationProgram &p, int id, bool metadata) {
  QByteArray h;
  const auto meta = metadata ? "icy-metaint:" + QByteArray::number(p.metaint) + "\r\n" : QByteArray();
  if (p.statusLine == "ICY") {
    h = "ICY 200 OK\r\nicy-notice1:<BR>Test signals only<BR>\r\nicy-notice2:stand-in connection " +
        QByteArray::number(id) + "<BR>\r\nicy-name:" + p.name.toLatin1() + "\r\nicy-genre:Test\r\n" +
        "icy-url:http://example.org/" + p.streamUid.toLatin1() + "\r\ncontent-type:" + p.contentType() +
        "\r\nicy-pub:1\r\n" + meta + "icy-br:" + QByteArray::number(p.kbps) + "\r\n\r\n";
  } else {
    h = "HTTP/1.0 200 OK\r\nContent-Type: " + p.contentType() + "\r\nicy-br:" + QByteArray::number(p.kbps) +
        "\r\nicy-description:Test signals only\r\nicy-name:" + p.name.toLatin1() + "\r\nicy-pub:0\r\n" + meta +
        "icy-notice2:stand-in connection " + QByteArray::number(id) + "\r\nCache-Control: no-cache\r\n\r\n";
  }
  return h;
}
}  // namespace

IcyServer::IcyServer(const std::vector<std::unique_ptr<StationProgram>> &list, RequestLog &requestLog, QObject *parent)
    : QTcpServer(parent), programs(list), log(requestLog) {
  clock.start();
}

const StationProgram *IcyServer::program(const QString &streamUid) const {
  for (const auto &p : programs) {
    if (p->streamUid == streamUid) return p.get();
  }
  return nullptr;
}

void IcyServer::incomingConnection(qintptr descriptor) {
  auto *socket = new QTcpSocket(this);
  socket->setSocketDescriptor(descriptor);
  // The socket goes away by itself on disconnect. The listener object outlives it and holds it
  // through a QPointer, which then becomes null.
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  // A header may arrive in several pieces, so the buffer has to outlast a single readyRead call.
  // It is freed together with the socket.
  auto *head = new QByteArray;
  connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
    // Later input is read and thrown away so that it doesn't pile up in the socket.
    if (!socket->property("served").isNull()) return socket->readAll(), void();  // the request is read already
    *head += socket->readAll();
    if (head->contains("\r\n\r\n")) {
      serve(socket, head->left(head->indexOf("\r\n\r\n")));
    } else if (head->size() > 16384) {
      socket->abort();
    }
  });
  connect(socket, &QObject::destroyed, [head] { delete head; });
  // A client that hasn't completed its header within 10 seconds is cut off. With the socket as
  // context, the timer does nothing once the socket is gone.
  QTimer::singleShot(10000, socket, [socket] {
    if (socket->property("served").isNull()) socket->abort();
  });
}

void IcyServer::serve(QTcpSocket *socket, const QByteArray &head) {
  // Marks the request as read, which turns off the header timeout and makes readyRead discard
  // further input.
  socket->setProperty("served", true);
  HttpRequest request;
  const auto lines = head.split('\n');
  const auto first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  request.target = first.value(1);
  const auto question = request.target.indexOf('?');
  request.path = question < 0 ? request.target : request.target.left(question);
  request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].indexOf(':');
    if (colon > 0) request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
  }
  auto path = QString::fromLatin1(request.path).mid(1);
  const auto kind = path.section('/', 0, 0);
  const StationProgram *station = nullptr;
  for (const auto &p : programs) {
    // With mount "x/y", both "x/y" and "dropping/x/y" find the station, and only the second has a
    // kind that is acted on. If several mounts fit, the last in the list wins.
    if (path == p->mount || path.endsWith("/" + p->mount)) station = p.get();
  }
  auto finish = [socket](const QByteArray &answer) {
    socket->write(answer);
    socket->disconnectFromHost();
  };
  if (!station || request.method != "GET") {
    log.add(request, "icy", 404);
    return finish("HTTP/1.0 404 Not Found\r\n\r\n");
  }
  // The redirect target is the bare mount without the kind segment, so following it leads to the
  // stream and not to the same redirect.
  const auto here = QByteArray("http://127.0.0.1:") + QByteArray::number(serverPort()) + "/" + station->mount.toLatin1();
  if (kind == "redirect301" || kind == "redirect302") {
    log.add(request, "icy", kind.right(3).toInt());
    return finish("HTTP/1.0 " + kind.right(3).toLatin1() + (kind == "redirect301" ? " Moved Permanently" : " Found") +
                  "\r\nLocation: " + here + "\r\nContent-Length: 0\r\n\r\n");
  }
  if (kind == "forbidden") {
    log.add(request, "icy", 403);
    return finish("HTTP/1.0 403 Forbidden\r\nContent-Type: text/plain\r\n\r\nStream is not available\r\n");
  }
  if (kind == "broken") {
    // Line ends without CR: the header never completes; the connection stays silent until the client gives up.
    log.add(request, "icy", 200);
    socket->write("ICY 200 OK\nicy-metaint:16000\nicy-br:128\n\n");
    return;
  }
  log.add(request, "icy", 200);
  const bool metadata = request.header("Icy-MetaData").trimmed() == "1";
  const int id = nextId++;
  // The header must be queued first, because the IcyConnection constructor already sends audio.
  socket->write(headerFor(*station, id, metadata));
  const auto size = qMax<qint64>(1, station->loop.size());
  // Listeners join at the position the loop has reached since the server's clock started, as with
  // a live broadcast. At 16000 bytes per second, after 10 seconds and with a loop of 100000 bytes,
  // this is 160000 % 100000 = 60000.
  const qint64 startOffset = clock.elapsed() * station->byteRate() / 1000 % size;
  // Pacing and pause are passed as pointers, so a change reaches listeners that are already
  // running.
  auto *listener = new IcyConnection(id, *station, socket, startOffset, metadata, &fastPacing, &paused,
                                     kind == "dropping" ? DROP_AFTER : 0, this);
  connections.append(listener);
  connect(listener, &IcyConnection::closed, this, [this, listener] { forget(listener); });
}

void IcyServer::forget(IcyConnection *closed) {
  closedOnes.append(closed);
  while (closedOnes.size() > KEEP_CLOSED) {
    // The 17th closed listener pushes out the one that closed first. It leaves the connections
    // list before its deletion, so no lookup can return it afterwards.
    auto *oldest = closedOnes.takeFirst();
    connections.removeOne(oldest);
    oldest->deleteLater();
  }
}

IcyConnection *IcyServer::connection(int id) const {
  for (auto *c : connections) {
    if (c->id == id) return c;
  }
  return nullptr;
}

// Searches from the newest listener back, first among the open ones. Only when none is open does
// the newest closed one count, and without a match the result is null.
IcyConnection *IcyServer::latestFor(const QString &sessionId, const QString &streamUid) const {
  for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
    if ((*it)->sessionId == sessionId && (*it)->program.streamUid == streamUid && (*it)->isOpen()) return *it;
  }
  for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
    if ((*it)->sessionId == sessionId && (*it)->program.streamUid == streamUid) return *it;
  }
  return nullptr;
}

QJsonArray IcyServer::toJson() const {
  QJsonArray out;
  for (const auto *c : connections) out.append(c->toJson());
  return out;
}
