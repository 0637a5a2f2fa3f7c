#pragma once
// Process-wide values of the client: the interface through which the services reach the main page,
// and the package version. Safe to read and set from any thread.

#include <QString>

namespace Wavoret::Common {

class IWavoretClient;

class Core {
public:
    // Null until the main page has registered itself.
    static IWavoretClient *WavoretClient();
    static void SetWavoretClient(IWavoretClient *client);

    static QString WavoretVersion();
    static void SetWavoretVersion(const QString &version);
};

} // namespace Wavoret::Common
