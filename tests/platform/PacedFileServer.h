#pragma once
// A loopback HTTP server for the transfer tests: serves one file slowly enough for a test to act
// mid-transfer, with or without ranges (416 for a range from the file's end on), can close the
// connection half-way or fall silent, can announce a longer file than it has, and keeps the Range
// headers it was sent.
// "/file" and everything under "/file/" is the file, "/to-file" redirects to it, "/hop/N" redirects
// to "/hop/N-1" and "/hop/0" to the file, "/to-local-file" redirects to a local file, all else 404.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <optional>

namespace Wavoret::Testing {

class PacedFileServer : public QObject {
    Q_OBJECT

public:
    // With tls, over https.
    explicit PacedFileServer(QByteArray body, const std::optional<QSslConfiguration> &tls = std::nullopt);

    QUrl Url(const QString &path) const;
    // A new body gets a new ETag.
    void SetBody(QByteArray body);
    const QByteArray &Body() const { return body; }
    // Off: every answer is 200 with the whole file, whatever the request asked.
    bool honoursRanges = true;
    // The next drops answers with the file close the connection after dropAfter bytes of it.
    int drops = 0;
    qint64 dropAfter = 0;
    // The next stalls answers with the file send stallAfter bytes of it and then nothing, open.
    int stalls = 0;
    qint64 stallAfter = 0;
    // Whole answers announce this many bytes more than the file has.
    qint64 lengthLie = 0;
    QList<QByteArray> rangesSeen;
    // Every request's path, as its request line had it.
    QList<QByteArray> pathsSeen;

private:
    void Serve(class QTcpSocket *socket, const QByteArray &head);
    QByteArray ETag() const;

    QByteArray body;
    // Before the server: its sockets drop their entries as they go.
    QHash<QObject *, QByteArray> heads;
    std::unique_ptr<QTcpServer> server;
};

} // namespace Wavoret::Testing
