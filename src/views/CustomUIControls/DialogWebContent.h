#pragma once
// Where the service's dialog bands may show web content, and whether this process can show it at all.
// The service chooses the address: only a page of its own https origin (the scheme, host and port the
// api addresses) goes into a web view; everything else the band shows as text.

#include <QString>
#include <QUrl>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class DialogWebContent {
public:
    // Before the application object is made: the web view needs the scene graph's shared contexts, and
    // Chromium's sandbox does not start for root.
    static void PrepareProcess();
    // The process was prepared and the engine finds the QtWebEngine module: a web view can be made.
    static bool IsAvailable(const QQmlEngine &engine);

    // content is an https address on the origin of "https://" + server.
    static bool IsServiceContent(const QUrl &content, const QString &server);
    // The address names a picture by its file name.
    static bool IsPicture(const QUrl &content);
};

} // namespace Wavoret::Shared::Views
