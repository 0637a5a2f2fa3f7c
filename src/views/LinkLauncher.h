#pragma once
// Opens links in the desktop's browser. Only http and https links with a host are ever opened: a
// link from outside (a notification, the service) must not start another program or open a file.

#include <QUrl>

namespace Wavoret::Shared::Views {

class LinkLauncher {
public:
    // False, and logged, for any other link; else whether the desktop took it.
    static bool LaunchUri(const QUrl &link);
};

} // namespace Wavoret::Shared::Views
