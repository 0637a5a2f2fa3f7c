#pragma once
// The process's network managers, one per use so that a page full of pictures never queues the
// service's requests behind it; a manager per request, each with its own network thread and
// encrypted connection, crashed the application at random while pages came and went. Each is made
// on the main thread by its first request and is gone while the application object still exists,
// which the network thread's last clean-up needs.

class QNetworkAccessManager;

namespace Wavoret::Common {

class NetworkManagers {
public:
    enum class Use { SERVICE, PICTURES };

    // Main thread only.
    static QNetworkAccessManager *For(Use use);
};

} // namespace Wavoret::Common
