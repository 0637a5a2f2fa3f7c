#include "EngineLog.h"

#include "common/logs/ImprovedLogger.h"
#include "common/logs/LogCategories.h"
#include "common/logs/LogMessageHandler.h"

#include <exception>

namespace Wavoret::Engine {

using namespace Wavoret::Common::Logs;

void EngineLog::Add(const QString &shortText, const QString &fullText)
{
    ImprovedLogger::Instance().AddToLog({shortText, fullText});
    // The entry is in the log already; the category's line is for a developer's console.
    const LogMessageHandler::ConsoleOnly console;
    qCInfo(lcEngine).noquote() << shortText << fullText;
}

void EngineLog::AddCurrentException(const QString &shortText)
{
    try {
        throw;
    } catch (const std::exception &e) {
        Add(shortText, QString::fromUtf8(e.what()));
    } catch (...) {
        Add(shortText, QStringLiteral("unknown exception"));
    }
}

} // namespace Wavoret::Engine
