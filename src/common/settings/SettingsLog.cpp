/*
 * Hands an entry to the installed sink, or to the application log when the sink is empty.
 */
#include "SettingsLog.h"

#include "common/logs/ImprovedLogger.h"

#include <mutex>

namespace Wavoret::Common::Settings {

namespace {

std::mutex sinkMutex;
SettingsLog::Sink sink;

} // namespace

void SettingsLog::Write(const QString &shortText, const QString &fullText)
{
    // Copied under the lock but called after its release, so a sink may itself call Write or
    // SetSink without deadlock.
    Sink target;
    {
        std::lock_guard lk(sinkMutex);
        target = sink;
    }
    if (target) {
        target(shortText, fullText);
    } else {
        Logs::ImprovedLogger::Instance().AddToLog({shortText, fullText});
    }
}

void SettingsLog::SetSink(Sink newSink)
{
    std::lock_guard lk(sinkMutex);
    sink = std::move(newSink);
}

} // namespace Wavoret::Common::Settings
