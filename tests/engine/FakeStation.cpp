/*
 * Plays a radio station and the service's report interface inside the test process, so stream
 * tests need no outside network. For each connection the request is gathered up to its blank line,
 * stored, and matched by path to a scripted answer, which goes out whole or piece by piece from a
 * timer. The static builders make the bytes for such answers: audio packs of a fixed size, each
 * with a metadata block behind it. An answer has to be registered before its request arrives,
 * because the lookup is made at that moment. The report double notes a call before it waits, so a
 * test can see a call that is still unanswered.
 */
#include "FakeStation.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace Wavoret::Testing {

FakeStation::FakeStation()
{
    // No port is given, so the system picks a free one; Url reads it back from the server.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *listener = server.nextPendingConnection()) {
            lastListener = listener;
            // A request may arrive in several parts, so the buffer is shared with the handler and
            // lives as long as its connection.
            auto received = std::make_shared<QByteArray>();
            QObject::connect(listener, &QTcpSocket::readyRead, listener, [this, listener, received] {
                received->append(listener->readAll());
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0) {
                    return;
                }
                requests.append(received->left(end + 4));
                // "GET /a HTTP/1.1" split at the spaces gives "/a". A path without a registered
                // answer yields a default one: no bytes, then close.
                const QByteArray path = received->split(' ').value(1);
                const StationAnswer answer = answers.value(QString::fromUtf8(path));
                if (answer.trickleFrom >= 0) {
                    Trickle(listener, answer);
                    return;
                }
                listener->write(answer.bytes);
                if (answer.close) {
                    // The socket still sends what is waiting in its buffer before it closes.
                    listener->disconnectFromHost();
                }
            });
            // Deleting the socket also deletes a trickle timer, which is its child, and turns
            // lastListener into null.
            QObject::connect(listener, &QTcpSocket::disconnected, listener, &QObject::deleteLater);
        }
    });
}

void FakeStation::Trickle(QTcpSocket *listener, const StationAnswer &answer)
{
    listener->write(answer.bytes.left(answer.trickleFrom));
    auto *timer = new QTimer(listener);
    auto next = std::make_shared<qsizetype>(answer.trickleFrom);
    // The answer is captured by value because the caller's copy is gone by the time the timer
    // fires.
    QObject::connect(timer, &QTimer::timeout, listener, [listener, timer, answer, next] {
        if (*next >= answer.bytes.size() && !answer.trickleForever) {
            timer->stop();
            return;
        }
        const qsizetype piece = answer.trickleBytes;
        // With 10 bytes, trickleFrom 4 and trickleBytes 4, the timer sends bytes 4 to 7, then 8
        // and 9, then filler four bytes at a time.
        listener->write(*next < answer.bytes.size() ? answer.bytes.mid(*next, piece) : QByteArray(piece, char(0x55)));
        *next += piece;
    });
    timer->start(answer.trickleEvery);
}

QString FakeStation::Url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
}

QByteArray FakeStation::TitleBlock(const QByteArray &title)
{
    QByteArray text = "StreamTitle='" + title + "';StreamUrl='';";
    // Rounds up to units of 16 bytes. The title "A - B" gives 33 bytes of text, so 3 units, 15
    // zero bytes of padding and a leading length byte of 3. That byte limits a block to 255 units.
    const int units = static_cast<int>((text.size() + 15) / 16);
    text.append(QByteArray(units * 16 - text.size(), '\0'));
    return char(units) + text;
}

QByteArray FakeStation::Packs(int count, int metaint, const QHash<int, QByteArray> &titles)
{
    QByteArray out;
    for (int n = 0; n < count; ++n) {
        QByteArray pack(metaint, char(0x55));
        // The pack number is stored low byte first, so pack 258 starts with 2, 1. This needs a
        // metaint of at least 2.
        pack[0] = char(n & 0xFF);
        pack[1] = char((n >> 8) & 0xFF);
        out += pack;
        out += titles.contains(n) ? TitleBlock(titles.value(n)) : QByteArray(1, '\0');
    }
    return out;
}

QByteArray FakeStation::Mp3Header(int metaint, const QByteArray &contentType)
{
    // The metaint announced here must be the one used to build the packs, or the reader looks for
    // metadata at the wrong offsets.
    return "ICY 200 OK\r\ncontent-type:" + contentType + "\r\nicy-br:128\r\nicy-metaint:" + QByteArray::number(metaint)
           + "\r\n\r\n";
}

QByteArray FakeStation::SilentMp3Packs(int count, int metaint)
{
    QByteArray frames;
    // Whole frames are made until there are enough bytes: 2 packs of 1000 need 5 frames (2085
    // bytes), and the last 85 are dropped. Packs are cut without regard to frame limits, so a
    // frame may continue behind a metadata byte.
    while (frames.size() < count * metaint) {
        QByteArray frame(417, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);
        frame[2] = char(0x90);
        frames += frame;
    }
    QByteArray out;
    for (int n = 0; n < count; ++n) {
        out += frames.mid(n * metaint, metaint) + '\0';
    }
    return out;
}

quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    // The port was free a moment ago and is released here; it stays closed only until some program
    // takes it.
    probe.close();
    return port;
}

void FakeStreamReports::Record(const QString &name, const QStringList &args)
{
    std::lock_guard lock(mutex);
    calls.append({name, args});
}

QList<ReportCall> FakeStreamReports::Calls(const QString &name) const
{
    std::lock_guard lock(mutex);
    QList<ReportCall> found;
    for (const ReportCall &call : calls) {
        if (call.name == name) {
            found.append(call);
        }
    }
    return found;
}

QCoro::Task<> FakeStreamReports::Hold()
{
    // Looks at the flag every 10 ms and lets the event loop run in between. ConnectionFailed and
    // ConnectionEnded do not come through here and answer at once.
    while (holding) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    }
}

QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> FakeStreamReports::GetStreamMirrors(QString sessionId,
                                                                                                 QString wavoretServer,
                                                                                                 QString streamId)
{
    // Arguments are kept in each method's own order: here the session id comes first, in the other
    // reports the server does.
    Record(QStringLiteral("GetStreamMirrors"), {sessionId, wavoretServer, streamId});
    co_await Hold();
    auto answer = std::make_shared<Types::Requests::StreamMirrors>();
    auto list = Model::NewList<QString>();
    *list = mirrors;
    answer->set_mirrors(list);
    answer->set_name(stationName);
    co_return answer;
}

QCoro::Task<QString> FakeStreamReports::ConnectionSucceeded(QString wavoretServer, QString sessionId,
                                                            QString streamId, QString mirrorUrl, QString target,
                                                            QString icyHeaders)
{
    Record(QStringLiteral("ConnectionSucceeded"), {wavoretServer, sessionId, streamId, mirrorUrl, target, icyHeaders});
    co_await Hold();
    co_return QString();
}

QCoro::Task<QString> FakeStreamReports::ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId,
                                                         QString mirrorUrl, QString errorConnection)
{
    Record(QStringLiteral("ConnectionFailed"), {wavoretServer, sessionId, streamId, mirrorUrl, errorConnection});
    co_return QString();
}

QCoro::Task<QString> FakeStreamReports::ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId,
                                                        QString mirrorUrl, QString reason)
{
    Record(QStringLiteral("ConnectionEnded"), {wavoretServer, sessionId, streamId, mirrorUrl, reason});
    co_return QString();
}

QCoro::Task<QString> FakeStreamReports::TagsChanged(QString wavoretServer, QString sessionId, QString streamId,
                                                    QString tagstring, QString characteristicSequence,
                                                    QString sequenceOffset, QString bytecount, QString timestamp)
{
    Record(QStringLiteral("TagsChanged"),
           {wavoretServer, sessionId, streamId, tagstring, characteristicSequence, sequenceOffset, bytecount, timestamp});
    co_await Hold();
    co_return QString();
}

} // namespace Wavoret::Testing
