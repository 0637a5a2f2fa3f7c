#pragma once
// A plain HTTP server on loopback that serves pictures (or any body with its headers) by path, counts
// the requests each path got, and can hold its answers back until released. Unknown paths get 404.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QTcpServer>
#include <QTcpSocket>

namespace Wavoret::Testing {

class PictureServer : public QObject {
public:
    struct Reply {
        QByteArray body;
        QByteArray status = "200 OK";
        QByteArray headers = "Content-Type: image/png";
    };

    PictureServer();

    // "http://127.0.0.1:<port>"
    QString Address() const;
    void Serve(const QString &path, Reply reply);
    int Requests(const QString &path) const { return requests.value(path); }
    // While held, requests are counted and left unanswered; releasing answers them.
    void Hold(bool held);

    static QByteArray Png(QSize size, QColor color);

private:
    void Read(QTcpSocket *socket);
    void Answer(QTcpSocket *socket, const QString &path);

    QTcpServer server;
    QHash<QString, Reply> replies;
    QHash<QString, int> requests;
    bool held = false;
    QList<QPair<QPointer<QTcpSocket>, QString>> waiting;
};

} // namespace Wavoret::Testing
