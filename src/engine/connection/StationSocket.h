#pragma once
// A TCP connection to a station that coroutines await: connect, write, and reads that take only the
// bytes asked for, so whatever follows stays in the socket for the next reader. Qt's HTTP stack
// cannot be used: it refuses the "ICY 200 OK" status line.
//
// A read is filled inside the socket's own notifications, and the socket wakes only once the rest
// of it has arrived: the awaiting coroutine resumes once per read, not once per network segment.
//
// Connect, Write and ReadByte (the response header) run on the thread that created it. At the
// first ReadExactly the connection moves to one of the station threads, which fill the reads from
// then on; each read resumes its coroutine where it awaited. One operation at a time. Made through
// Create(): each running operation keeps it alive, and it is deleted on its own thread's event loop.

#include "common/ResumeContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>

namespace Wavoret::Controller::Stream {

class StationSocket : public QObject, public std::enable_shared_from_this<StationSocket> {
    Q_OBJECT

public:
    static std::shared_ptr<StationSocket> Create();

    // Host lookup included; false on failure, on Close() and after the limit.
    QCoro::Task<bool> Connect(QString host, quint16 port, std::chrono::milliseconds limit);
    // Queues the bytes and starts sending them; false when the socket refused them.
    bool Write(const QByteArray &bytes);
    // One byte; nothing when the connection ends, fails or is closed, or the deadline passes.
    QCoro::Task<std::optional<char>> ReadByte(std::chrono::steady_clock::time_point deadline);
    // Exactly count bytes into out; false when the connection ends, fails or is closed first, or the
    // deadline passes: a station that trickles is given up as surely as a silent one.
    QCoro::Task<bool> ReadExactly(char *out, qint64 count, std::chrono::steady_clock::time_point deadline);
    // Drops the connection; running and later operations fail at once. Any thread.
    void Close();

private:
    StationSocket();

    // Suspends until the socket has news, Close() is called or ms pass (negative: no limit);
    // yields true when the time ran out.
    struct Activity {
        StationSocket *socket;
        int ms;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        bool await_resume() const noexcept { return socket->timedOut; }
    };

    // One read under way: filled as the bytes come on the socket's thread, its coroutine resumed
    // where it awaited once the read is done. The awaiting side touches it only before and after.
    struct Read {
        char *out;
        qint64 count;
        std::chrono::steady_clock::time_point deadline;
        qint64 got = 0;
        bool done = false;
        bool ok = false;
        bool suspended = false;
        bool remote = false;  // filled on the station thread for a caller elsewhere
        std::coroutine_handle<> waiter = {};
        Common::ResumeContext back = Common::ResumeContext::Current();
    };
    // Yields whether the read was filled; does not suspend when the socket holds the bytes already.
    struct Filled {
        StationSocket *socket;
        Read *read;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle);
        bool await_resume() const noexcept { return read->ok; }
    };

    QCoro::Task<bool> ReadInto(char *out, qint64 count, std::chrono::steady_clock::time_point deadline);
    void Wake(bool timeout);
    bool Receiving() const;
    // Takes what the socket holds into the read under way and ends it when it is full or cannot be.
    void Fill();
    void Finish(bool ok);
    qint64 TakeFollowing(char *out, qint64 count);
    // The socket reports readable only once it holds this many bytes (or the connection ends).
    void WakeAt(qint64 bytes);

    QTcpSocket socket{this};
    QTimer limitTimer{this};
    std::coroutine_handle<> waiting;
    Read *reading = nullptr;
    // What followed a read filled on the station thread, handed over with it: the next reads start
    // from here on the awaiting side, so the metadata block behind a pack costs no second trip.
    QByteArray following;
    qsizetype followingFrom = 0;
    // Where a read for a caller on another thread is filled; kept from read to read.
    QByteArray landing;
    int wakeBytes = 1;
    bool timedOut = false;
    bool onStationThread = false;
    std::atomic<bool> closed = false;
};

} // namespace Wavoret::Controller::Stream
