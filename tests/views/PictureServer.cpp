/*
 * Answers HTTP requests on the local host from a table of replies, so that tests can load pictures
 * without a network. A request is counted by its path, then answered at once or queued while the
 * server is held, and the connection is closed after the answer. Everything runs on signals, so
 * the test has to keep the event loop going.
 */
#include "PictureServer.h"

#include <QBuffer>
#include <QImage>

#include <utility>

namespace Wavoret::Testing {

PictureServer::PictureServer()
{
    server.listen(QHostAddress::LocalHost);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString PictureServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

void PictureServer::Serve(const QString &path, Reply reply)
{
    replies.insert(path, std::move(reply));
}

void PictureServer::Hold(bool hold)
{
    held = hold;
    if (!held) {
        // The queue is emptied before the first answer goes out, so nothing is answered twice. A
        // null socket is passed over.
        for (const auto &[socket, path] : std::exchange(waiting, {})) {
            if (socket) {
                Answer(socket, path);
            }
        }
    }
}

QByteArray PictureServer::Png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void PictureServer::Read(QTcpSocket *socket)
{
    // Data may arrive in pieces: nothing happens until the request line is complete, and the
    // property keeps later pieces from being counted as another request.
    if (!socket->canReadLine() || socket->property("answered").toBool()) {
        return;
    }
    socket->setProperty("answered", true);
    // "GET /path HTTP/1.1"; the rest of the request does not matter here.
    const QString path = QString::fromLatin1(socket->readLine().split(' ').value(1));
    ++requests[path];
    if (held) {
        waiting.append({socket, path});
        return;
    }
    Answer(socket, path);
}

void PictureServer::Answer(QTcpSocket *socket, const QString &path)
{
    const Reply reply = replies.value(path, Reply{"not here", "404 Not Found"});
    socket->write("HTTP/1.1 " + reply.status + "\r\n" + reply.headers + "\r\nContent-Length: " +
                  QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
    socket->write(reply.body);
    socket->disconnectFromHost();
}

} // namespace Wavoret::Testing
