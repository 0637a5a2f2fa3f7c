#pragma once
// A TCP connection to a station that coroutines await: connect, write, and reads that take only the
// bytes asked for, so whatever follows stays in the socket for the next reader. Qt's HTTP stack
// cannot be used: it refuses the "ICY 200 OK" status line.
//
// Lives on the thread that created it and is used only there, by one operation at a time. Made
// through Create(): each running operation keeps it alive, and it is deleted on its own thread's
// event loop.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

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
    // Drops the connection; running and later operations fail at once.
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

    void Wake(bool timeout);
    bool Receiving() const;

    QTcpSocket socket;
    QTimer limitTimer;
    std::coroutine_handle<> waiting;
    bool timedOut = false;
    bool closed = false;
};

} // namespace Wavoret::Controller::Stream
