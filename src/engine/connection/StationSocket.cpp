#include "StationSocket.h"

#include "StationThreads.h"

#include <QThread>

#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace Wavoret::Controller::Stream {

namespace {

// Bounds what Qt reads ahead of the reader, so a slow consumer slows the station down (TCP) instead of
// filling memory.
constexpr qint64 READ_AHEAD_BYTES = 128 * 1024;
// The most a read waits for in one wake-up; the kernel makes room for twice as much.
constexpr qint64 WAKE_BYTES_LIMIT = 64 * 1024;
// Taken along after a read on the station thread: an ICY metadata block and its length byte (at
// most 4081 bytes) fit.
constexpr qint64 FOLLOWING_BYTES = 4096;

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
    if (reading) {
        timeout ? Finish(false) : Fill();
        return;
    }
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
    char byte = 0;
    if (co_await ReadInto(&byte, 1, deadline)) {
        co_return byte;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> StationSocket::ReadExactly(char *out, qint64 count, std::chrono::steady_clock::time_point deadline)
{
    if (!onStationThread && thread() == QThread::currentThread()) {
        onStationThread = true;
        moveToThread(StationThreads::Next());
    }
    co_return co_await ReadInto(out, count, deadline);
}

QCoro::Task<bool> StationSocket::ReadInto(char *out, qint64 count, std::chrono::steady_clock::time_point deadline)
{
    const auto self = shared_from_this();
    if (closed) {
        co_return false;
    }
    const qint64 taken = TakeFollowing(out, count);
    if (taken == count) {
        co_return true;
    }
    if (thread() == QThread::currentThread()) {
        Read read{out + taken, count - taken, deadline};
        co_return co_await Filled{this, &read};
    }
    // The station thread fills the socket's own landing, never the caller's memory: a caller that
    // goes away while the read is under way leaves nothing to write into.
    landing.resize(count - taken);
    Read read{landing.data(), landing.size(), deadline};
    read.remote = true;
    if (!co_await Filled{this, &read}) {
        co_return false;
    }
    std::memcpy(out + taken, landing.constData(), static_cast<size_t>(landing.size()));
    co_return true;
}

qint64 StationSocket::TakeFollowing(char *out, qint64 count)
{
    const qint64 taken = std::min<qint64>(count, following.size() - followingFrom);
    std::memcpy(out, following.constData() + followingFrom, static_cast<size_t>(taken));
    followingFrom += taken;
    return taken;
}

bool StationSocket::Filled::await_suspend(std::coroutine_handle<> handle)
{
    read->waiter = handle;
    if (read->remote) {
        read->suspended = true;
        QMetaObject::invokeMethod(socket, [socket = socket, read = read] {
            socket->reading = read;
            socket->Fill();
        }, Qt::QueuedConnection);
        return true;
    }
    socket->reading = read;
    socket->Fill();
    read->suspended = !read->done;
    return read->suspended;
}

void StationSocket::Fill()
{
    Read &read = *reading;
    const qint64 taken = closed ? -1 : socket.read(read.out + read.got, read.count - read.got);
    if (taken < 0) {
        Finish(false);
        return;
    }
    read.got += taken;
    if (read.got == read.count) {
        Finish(true);
        return;
    }
    if (!Receiving() || RemainingMs(read.deadline) == 0) {
        Finish(false);
        return;
    }
    WakeAt(read.count - read.got);
    if (!limitTimer.isActive()) {
        limitTimer.start(RemainingMs(read.deadline));
    }
}

void StationSocket::Finish(bool ok)
{
    Read *read = std::exchange(reading, nullptr);
    limitTimer.stop();
    read->ok = ok;
    read->done = true;
    if (ok && read->remote) {
        following.resize(FOLLOWING_BYTES);
        following.resize(std::max<qint64>(socket.read(following.data(), FOLLOWING_BYTES), 0));
        followingFrom = 0;
    }
    if (read->suspended) {
        // Posted, also on this thread: the waiter may close the socket, which must not happen inside
        // the socket's own signal.
        read->back.Post([handle = read->waiter] { handle.resume(); });
    }
}

void StationSocket::WakeAt(qint64 bytes)
{
    const int wanted = static_cast<int>(std::min(bytes, WAKE_BYTES_LIMIT));
    const auto descriptor = socket.socketDescriptor();
    if (wanted != wakeBytes && descriptor >= 0
        && setsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_RCVLOWAT, &wanted, sizeof wanted) == 0) {
        wakeBytes = wanted;
    }
}

void StationSocket::Close()
{
    closed = true;
    auto abort = [this] {
        socket.abort();
        Wake(false);
    };
    // The socket belongs to its own thread; a deletion posted after this comes after it there.
    if (thread() == QThread::currentThread()) {
        abort();
    } else {
        QMetaObject::invokeMethod(this, abort, Qt::QueuedConnection);
    }
}

} // namespace Wavoret::Controller::Stream
