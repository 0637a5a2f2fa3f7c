#include "ObjectConverter.h"

#include "common/logs/ImprovedLogger.h"

namespace Wavoret::Common {

void ObjectConverter::LogFailure(const char *operation, const QString &contract, const QString &message)
{
    // The text itself stays out of the log: answers carry session ids and account credentials.
    Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("ObjectConverter : %1 : Error").arg(QLatin1String(operation)), contract + QStringLiteral(": ") + message});
}

} // namespace Wavoret::Common
