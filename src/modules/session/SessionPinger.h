#pragma once
// Keeps an open session alive: a ping to the service every period (300 s), the first one period
// after the start, sent from the thread pool. Reads only its own copies of the session id and
// server, so a session change while a ping is under way lets that ping go out with the old id.
//
// Started and stopped on the thread that made it (its timer lives there).

#include <QDateTime>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <mutex>

namespace Wavoret::Shared::ViewModel::Modules::Session {

class SessionPinger {
public:
    static constexpr std::chrono::milliseconds PERIOD{300'000};

    SessionPinger();
    ~SessionPinger();

    void StartPinger(const QString &sessionId, const QString &wavoretServer);
    void StopPinger();
    void PeriodicTimerCallback();
    // Returns at once; the ping goes out from the pool and its answer is not looked at.
    void PingCurrentSession();

    // Seams for tests: the period of the next StartPinger, and the clock of the ping times.
    void SetPeriod(std::chrono::milliseconds value) { period = value; }
    void UseClock(std::function<QDateTime()> value);

private:
    std::mutex mutex;
    QString sessionId = QStringLiteral("");
    QString wavoretServer;
    std::function<QDateTime()> clock = &QDateTime::currentDateTime;
    std::chrono::milliseconds period = PERIOD;
    QTimer periodicTimer;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Session
