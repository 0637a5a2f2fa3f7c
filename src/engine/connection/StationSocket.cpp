#include "StationSocket.h"

#include <algorithm>

namespace Wavoret::Controller::Stream {

namespace {

// Bounds what Qt reads ahead of the reader, so a slow consumer slows the station down (TCP) instead of
// filling memory.
constexpr qint64 READ_AHEAD_BYTES = 128 * 1024;

int RemainingMs(std::chrono::steady_clock::time_point deadline)
{
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

std::shared_ptr<StationSocket> StationSocket::Create()
{
    return std::shared_ptr<StationSocket>(new StationSocket, [](StationSocket *s) { s->deleteLater(); });
}

StationSocket::StationSocket()
{
    socket.setReadBufferSize(READ_AHEAD_BYTES);
    limitTimer.setSingleShot(true);
    limitTimer.setTimerType(Qt::PreciseTimer);
    connect(&limitTimer, &QTimer::timeout, this, [this] { Wake(true); });
    connect(&socket, &QTcpSocket::readyRead, this, [this] { Wake(false); });
    connect(&socket, &QTcpSocket::stateChanged, this, [this] { Wake(false); });
    connect(&socket, &QTcpSocket::errorOccurred, this, [this] { Wake(false); });
}

void StationSocket::Activity::await_suspend(std::coroutine_handle<> handle)
{
    socket->waiting = handle;
    socket->timedOut = false;
    if (ms >= 0) {
        socket->limitTimer.start(ms);
    }
}

void StationSocket::Wake(bool timeout)
{
    if (!waiting) {
        return;
    }
    limitTimer.stop();
    timedOut = timeout;
    // Posted: the waiter may close the socket, which must not happen inside the socket's own signal.
    QMetaObject::invokeMethod(this, [handle = std::exchange(waiting, {})] { handle.resume(); }, Qt::QueuedConnection);
}

bool StationSocket::Receiving() const
{
    return !closed && socket.state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<bool> StationSocket::Connect(QString host, quint16 port, std::chrono::milliseconds limit)
{
    const auto self = shared_from_this();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket.connectToHost(host, port);
    while (socket.state() != QAbstractSocket::ConnectedState) {
        if (closed || socket.state() == QAbstractSocket::UnconnectedState || RemainingMs(deadline) == 0) {
            socket.abort();
            co_return false;
        }
        co_await Activity{this, RemainingMs(deadline)};
    }
    co_return !closed;
}

bool StationSocket::Write(const QByteArray &bytes)
{
    if (!Receiving() || socket.write(bytes) != bytes.size()) {
        return false;
    }
    socket.flush();
    return true;
}

QCoro::Task<std::optional<char>> StationSocket::ReadByte(std::chrono::steady_clock::time_point deadline)
{
    const auto self = shared_from_this();
    while (true) {
        char byte = 0;
        if (!closed && socket.getChar(&byte)) {
            co_return byte;
        }
        if (!Receiving() || RemainingMs(deadline) == 0) {
            co_return std::nullopt;
        }
        co_await Activity{this, RemainingMs(deadline)};
    }
}

QCoro::Task<bool> StationSocket::ReadExactly(char *out, qint64 count, std::chrono::steady_clock::time_point deadline)
{
    const auto self = shared_from_this();
    qint64 got = 0;
    while (!closed) {
        const qint64 taken = socket.read(out + got, count - got);
        if (taken < 0) {
            co_return false;
        }
        got += taken;
        if (got == count) {
            co_return true;
        }
        if (!Receiving() || RemainingMs(deadline) == 0) {
            co_return false;
        }
        if (taken == 0) {
            co_await Activity{this, RemainingMs(deadline)};
        }
    }
    co_return false;
}

void StationSocket::Close()
{
    closed = true;
    socket.abort();
    Wake(false);
}

} // namespace Wavoret::Controller::Stream
