/*
 * Prepares the process for web views, then answers whether one can be made and which addresses may
 * go into it. PrepareProcess has to run first, since IsAvailable tests the attribute it sets.
 */
#include "DialogWebContent.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>

#include <unistd.h>

namespace Wavoret::Shared::Views {

namespace {

constexpr int HTTPS_PORT = 443;

} // namespace

void DialogWebContent::PrepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A value already in the environment is kept, whatever it is.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool DialogWebContent::IsAvailable(const QQmlEngine &engine)
{
    // Without the shared contexts the web view brings the process down when it is made.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return false;
    // Only looks for the module's qmldir on the import paths; nothing is loaded.
    for (const QString &path : engine.importPathList()) {
        if (QFileInfo::exists(path + QStringLiteral("/QtWebEngine/qmldir")))
            return true;
    }
    return false;
}

bool DialogWebContent::IsServiceContent(const QUrl &content, const QString &server)
{
    // The server may carry a port, so it is parsed as a URL and not compared as text.
    const QUrl service(QStringLiteral("https://") + server, QUrl::StrictMode);
    // A missing port counts as 443: an address without one matches a server given with :443, but
    // not one with :8443.
    return !server.isEmpty() && service.isValid() && !service.host().isEmpty() && content.isValid() &&
           content.scheme() == QLatin1String("https") && content.userInfo().isEmpty() &&
           content.host() == service.host() && content.port(HTTPS_PORT) == service.port(HTTPS_PORT);
}

bool DialogWebContent::IsPicture(const QUrl &content)
{
    static const QStringList PICTURES{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("webp")};
    // Only the path is examined, so a query does not matter and a.PNG?x=1 counts as a picture.
    return PICTURES.contains(QFileInfo(content.path()).suffix().toLower());
}

} // namespace Wavoret::Shared::Views
