#include "LinkLauncher.h"

#include "common/logs/ImprovedLogger.h"

#include <QDesktopServices>

namespace Wavoret::Shared::Views {

bool LinkLauncher::LaunchUri(const QUrl &link)
{
    const QString scheme = link.scheme();
    if (!link.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        link.host().isEmpty()) {
        // The scheme only: the rest of an outside link may carry anything.
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("LinkLauncher : LaunchUri : refused"), QStringLiteral("scheme ") + scheme.left(32)});
        return false;
    }
    return QDesktopServices::openUrl(link);
}

} // namespace Wavoret::Shared::Views
