/*
 * Sends the keep-alive pings: StartPinger stores the session and starts the timer, and each tick
 * builds the address under the lock and passes the request to the pool. StopPinger only stops
 * further ticks; a ping already handed over still goes out.
 */
#include "SessionPinger.h"

#include "api/requests/Connector.h"
#include "api/requests/ServiceAddress.h"
#include "common/PoolWork.h"
#include "common/TimeUtils.h"

namespace Wavoret::Shared::ViewModel::Modules::Session {

using Api::Requests::Connector;
using Api::Requests::ServiceAddress;

namespace {

// Takes its strings by value, because the coroutine can outlive the call that started it.
QCoro::Task<> Ping(QString url, QString server)
{
    // A failed ping is the connector's to handle, like that of any other request.
    co_await Connector::SendRequest(Common::HttpRequestSpace::REGULAR, Common::HttpRequestType::GET, url, server,
                                    QStringLiteral(""));
}

} // namespace

SessionPinger::SessionPinger()
{
    // The pinger is no QObject, so its timer serves as context and the connection ends with it.
    QObject::connect(&periodicTimer, &QTimer::timeout, &periodicTimer, [this] { PeriodicTimerCallback(); });
}

SessionPinger::~SessionPinger() = default;

void SessionPinger::UseClock(std::function<QDateTime()> value)
{
    std::lock_guard lk(mutex);
    clock = std::move(value);
}

void SessionPinger::StartPinger(const QString &newSessionId, const QString &newWavoretServer)
{
    // Restarting begins a full new period for the new session.
    periodicTimer.stop();
    {
        std::lock_guard lk(mutex);
        sessionId = newSessionId;
        wavoretServer = newWavoretServer;
    }
    periodicTimer.start(period);
}

void SessionPinger::StopPinger()
{
    periodicTimer.stop();
}

void SessionPinger::PeriodicTimerCallback()
{
    PingCurrentSession();
}

void SessionPinger::PingCurrentSession()
{
    QString url;
    QString server;
    {
        // One lock covers both reads, so the address and the server belong to the same session.
        std::lock_guard lk(mutex);
        const QString time = Common::TimeUtils(clock).getCurrentZuluTime();
        url = ServiceAddress::SessionScoped(wavoretServer, sessionId,
                                            QStringLiteral("/session/ping?time=") + ServiceAddress::PathValue(time));
        server = wavoretServer;
    }
    // The task captures copies and not this, so it does not depend on the pinger still existing.
    Common::PoolWork::StartTask(QStringLiteral("SessionPinger : PingCurrentSession"),
                                [url, server] { return Ping(url, server); });
}

} // namespace Wavoret::Shared::ViewModel::Modules::Session
