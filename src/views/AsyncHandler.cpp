/*
 * Turns an exception that leaves a handler coroutine into a log entry; the coroutine then finishes
 * as usual and its frame is freed.
 */
#include "AsyncHandler.h"

#include "common/logs/ImprovedLogger.h"

#include <exception>

namespace Wavoret::Shared::Views {

void AsyncHandler::promise_type::unhandled_exception() noexcept
{
    QString what;
    try {
        // Rethrown only to read its text; anything not derived from std::exception is logged with
        // an empty one.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception &error) {
        what = QString::fromUtf8(error.what());
    } catch (...) {
    }
    Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("CATCH ERROR : AsyncHandler"), what});
}

} // namespace Wavoret::Shared::Views
