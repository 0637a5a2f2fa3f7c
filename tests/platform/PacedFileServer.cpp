/*
 * Answers HTTP requests on the loopback address from one body in memory, sending it in timed
 * pieces. The constructor's handlers gather each socket's request until its blank line and then
 * call Serve, which picks an answer by path and starts a timer that feeds the payload to that
 * socket. The public fault settings are read while an answer is built, so they must be set before
 * the request arrives. Each connection gets one answer.
 */
#include "PacedFileServer.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace Wavoret::Testing {

namespace {
// At 16 KiB every 5 ms, a body of 1 MiB takes 64 ticks, about a third of a second.
constexpr qint64 BytesPerTick = 16 * 1024;
constexpr int TickMs = 5;
} // namespace

PacedFileServer::PacedFileServer(QByteArray body, const std::optional<QSslConfiguration> &tls)
    : body(std::move(body))
{
    if (tls) {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(*tls);
        server = std::move(secure);
    } else {
        server = std::make_unique<QTcpServer>();
    }
    // No port is given, so the system picks a free one; Url reads it back from the server.
    server->listen(QHostAddress::LocalHost);
    // A QSslServer hands its sockets out once they are encrypted.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // destroyed comes from the QObject destructor, when the socket part is already gone,
            // so the pointer may serve only as a key here.
            connect(socket, &QObject::destroyed, this, [this, socket] { heads.remove(socket); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                QByteArray &head = heads[socket];
                // A request can arrive in several reads. Completeness is noted before the new
                // bytes are added, so Serve runs once, on the read that brings the blank line, and
                // not again for later bytes.
                const bool complete = head.contains("\r\n\r\n");
                head += socket->readAll();
                if (!complete && head.contains("\r\n\r\n")) {
                    Serve(socket, head);
                }
            });
        }
    });
}

QUrl PacedFileServer::Url(const QString &path) const
{
    const bool secure = qobject_cast<QSslServer *>(server.get()) != nullptr;
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(secure ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(server->serverPort())
                    .arg(path));
}

void PacedFileServer::SetBody(QByteArray newBody)
{
    // An answer under way holds its own payload and goes on with the old bytes.
    body = std::move(newBody);
}

QByteArray PacedFileServer::ETag() const
{
    return '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() + '"';
}

void PacedFileServer::Serve(QTcpSocket *socket, const QByteArray &head)
{
    // Splitting at the line feed leaves a carriage return on each line, which trimmed takes off
    // the header values below.
    const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
    // "GET /file HTTP/1.1" gives "/file"; a line without a second word gives an empty path, which
    // ends in the 404.
    const QByteArray path = lines.value(0).split(' ').value(1);
    QByteArray range;
    QByteArray ifRange;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (name == "range") {
            range = line.mid(colon + 1).trimmed();
        } else if (name == "if-range") {
            ifRange = line.mid(colon + 1).trimmed();
        }
    }

    pathsSeen.append(path);

    QByteArray answer;
    QByteArray payload;
    bool silent = false;
    if (path == "/to-file" || path == "/to-local-file" || path.startsWith("/hop/")) {
        // "/hop/2" leads through "/hop/1" and "/hop/0" to "/file", three redirects in all.
        const int hop = path.startsWith("/hop/") ? path.mid(5).toInt() : 0;
        const QByteArray target = path == "/to-local-file" ? QByteArray("file:///etc/hostname")
            : hop > 0 ? Url(QStringLiteral("/hop/%1").arg(hop - 1)).toEncoded()
                      : Url(QStringLiteral("/file")).toEncoded();
        answer = "HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n";
    } else if (path != "/file" && !path.startsWith("/file/")) {
        payload = "no such file";
        answer = "HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(payload.size()) + "\r\n";
    } else {
        if (!range.isEmpty()) {
            rangesSeen.append(range);
        }
        // Only an open range such as "bytes=100-" is honoured. One with an end, or a list, is
        // still recorded but gets the whole file with 200.
        static const QRegularExpression form(QStringLiteral(R"(^bytes=(\d+)-$)"));
        const auto match = form.match(QString::fromLatin1(range));
        // An If-Range tag from before a SetBody with other bytes no longer matches, so the client
        // gets the new body whole and cannot join parts of two versions.
        const bool partial = honoursRanges && match.hasMatch() && (ifRange.isEmpty() || ifRange == ETag());
        const qint64 from = partial ? match.captured(1).toLongLong() : 0;
        const QByteArray size = QByteArray::number(body.size());
        // With a body of 100 bytes, a range from 99 gets one byte as "bytes 99-99/100", and one
        // from 100 gets 416.
        if (partial && from >= body.size()) {
            answer = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + size + "\r\n";
        } else {
            payload = body.mid(from);
            answer = partial ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from)
                                   + '-' + QByteArray::number(body.size() - 1) + '/' + size + "\r\n"
                             : QByteArray("HTTP/1.1 200 OK\r\n");
        }
        const qint64 announced = payload.size() + (partial ? 0 : lengthLie);
        answer += "ETag: " + ETag() + "\r\nContent-Length: " + QByteArray::number(announced) + "\r\n";
        // Drops are used up before stalls, and an answer without payload uses up neither.
        if (drops > 0 && !payload.isEmpty()) {
            --drops;
            payload.truncate(dropAfter);  // after the length was announced
        } else if (stalls > 0 && !payload.isEmpty()) {
            --stalls;
            payload.truncate(stallAfter);
            silent = true;
        }
    }
    socket->write(answer + "Connection: close\r\n\r\n");

    // The timer belongs to the socket and goes with it, so a client that leaves early ends the
    // pacing.
    auto *pacer = new QTimer(socket);
    auto sent = std::make_shared<qint64>(0);
    connect(pacer, &QTimer::timeout, socket, [socket, pacer, payload, sent, silent] {
        // The count moves in full steps and can pass the end: 40000 bytes go out as 16384, 16384
        // and 7232 while it reaches 49152. A stalled answer stops the timer here but leaves the
        // connection open.
        if (*sent >= payload.size()) {
            pacer->stop();
            if (!silent) {
                socket->disconnectFromHost();
            }
            return;
        }
        socket->write(payload.mid(*sent, BytesPerTick));
        *sent += BytesPerTick;
    });
    pacer->start(TickMs);
}

} // namespace Wavoret::Testing
