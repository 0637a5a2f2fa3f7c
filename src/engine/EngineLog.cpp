#include "EngineLog.h"

#include <QDebug>

#include <exception>

namespace Wavoret::Engine {

void EngineLog::Add(const QString &shortText, const QString &fullText)
{
    qWarning().noquote() << shortText << fullText;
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
