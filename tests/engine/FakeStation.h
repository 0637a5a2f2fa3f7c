#pragma once
// A station on loopback for the connection and reader tests: each path answers with scripted bytes,
// and every request is kept as received. Also the stand-in for the service's stream reports.

#include "engine/connection/IStreamReports.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <chrono>
#include <mutex>

namespace Wavoret::Testing {

struct StationAnswer {
    QByteArray bytes;         // header and body, written at once
    bool close = true;        // close after writing; otherwise stay open and silent
    // A station that trickles: bytes from this offset on go out trickleBytes at a time, one piece
    // every trickleEvery, endlessly (a filler once the bytes are out) unless trickleForever is unset.
    qsizetype trickleFrom = -1;
    std::chrono::milliseconds trickleEvery{50};
    qsizetype trickleBytes = 1;
    bool trickleForever = true;
};

class FakeStation {
public:
    FakeStation();
    QString Url(const QString &path) const;
    void Answer(const QString &path, StationAnswer answer) { answers.insert(path, std::move(answer)); }
    QList<QByteArray> Requests() const { return requests; }
    QTcpSocket *LastListener() const { return lastListener; }

    // "icy-metaint" packs of counting bytes (pack n starts with n), each followed by its metadata
    // block: titles[n] when set (a StreamTitle block padded to 16 bytes), else an empty one.
    static QByteArray Packs(int count, int metaint, const QHash<int, QByteArray> &titles = {});
    static QByteArray TitleBlock(const QByteArray &title);
    // A station's ICY header, and packs of silent MPEG-1 Layer III frames at 128 kbit/s, each
    // followed by an empty metadata block: a stream the recorder takes.
    static QByteArray Mp3Header(int metaint, const QByteArray &contentType = "audio/mpeg");
    static QByteArray SilentMp3Packs(int count, int metaint);

private:
    static void Trickle(QTcpSocket *listener, const StationAnswer &answer);

    QTcpServer server;
    QHash<QString, StationAnswer> answers;
    QList<QByteArray> requests;
    QPointer<QTcpSocket> lastListener;
};

// A port on which nothing listens.
quint16 ClosedPort();

struct ReportCall {
    QString name;
    QStringList args;
};

class FakeStreamReports : public Controller::Stream::IStreamReports {
public:
    QStringList mirrors;
    QString stationName = QStringLiteral("Test FM");
    // While set, every call is noted at once but answered only when it is cleared (a slow service).
    std::atomic<bool> holding = false;

    QList<ReportCall> Calls(const QString &name) const;

    QCoro::Task<std::shared_ptr<Types::Requests::StreamMirrors>> GetStreamMirrors(QString sessionId,
                                                                                  QString wavoretServer,
                                                                                  QString streamId) override;
    QCoro::Task<QString> ConnectionSucceeded(QString wavoretServer, QString sessionId, QString streamId,
                                             QString mirrorUrl, QString target, QString icyHeaders) override;
    QCoro::Task<QString> ConnectionFailed(QString wavoretServer, QString sessionId, QString streamId,
                                          QString mirrorUrl, QString errorConnection) override;
    QCoro::Task<QString> ConnectionEnded(QString wavoretServer, QString sessionId, QString streamId,
                                         QString mirrorUrl, QString reason) override;
    QCoro::Task<QString> TagsChanged(QString wavoretServer, QString sessionId, QString streamId, QString tagstring,
                                     QString characteristicSequence, QString sequenceOffset, QString bytecount,
                                     QString timestamp) override;

private:
    void Record(const QString &name, const QStringList &args);
    QCoro::Task<> Hold();
    mutable std::mutex mutex;
    QList<ReportCall> calls;
};

} // namespace Wavoret::Testing
