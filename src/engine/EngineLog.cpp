#include "EngineLog.h"

#include <QDebug>

namespace Wavoret::Engine {

void EngineLog::Add(const QString &shortText, const QString &fullText)
{
    qWarning().noquote() << shortText << fullText;
}

} // namespace Wavoret::Engine
