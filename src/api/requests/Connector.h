#pragma once
// The one road of every request to the web service. Requests go out one at a time in the whole
// process; ordinary (REGULAR) requests are held back while there is no usable session or
// connection; failures are classified and announced by three events.
//
// The events are raised on the main thread after the request has let go of the one-at-a-time lock,
// in the order of the requests that caused them, so a handler may send a request right away. A
// change that the connectivity reports by itself is announced as an internet-status change too.

#include "HttpResponse.h"
#include "common/TimeUtils.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

namespace Wavoret::Api::Requests {

class Connectivity;
class HttpTransport;

class Connector : public QObject {
    Q_OBJECT

public:
    // The object that raises the events; it lives on the main thread.
    static Connector &Instance();

    // url is the complete address without the "_dc" parameter, hostName the "Host" header, data the
    // body of a POST. May be awaited from any thread; never fails, failures are in the answer.
    static QCoro::Task<HttpResponse> SendRequest(Common::HttpRequestSpace space, Common::HttpRequestType type,
                                                 QString url, QString hostName, QString data);
    static QCoro::Task<HttpResponse> SendRegularRequest(Common::HttpRequestType type, QString url, QString hostName,
                                                        QString data);

    static void SetFreezeStateForRegularRequests(bool freezeState);
    static bool IsRegularRequestsFreezed();
    // Internet access now; releases the hold-back when there is, sets it when there is not.
    // Main thread only.
    static bool IsInternetConnectionActive();

    // The address with "_dc" = whole seconds of the local clock.
    static QString AddTimestamp(const QString &url);

    // Seams for tests: the wire, the connectivity and the clock, used from the next request on.
    static void UseTransport(std::shared_ptr<HttpTransport> transport);
    static void UseConnectivity(std::shared_ptr<Connectivity> connectivity);
    static void UseTimeUtils(Common::TimeUtils timeUtils);

Q_SIGNALS:
    void OnConnectorFoundTheRediscoveryCommand();
    void OnInternetStatusWasChanged(bool isInternetActive);
    void OnServerUnavailable();

private:
    enum class Event { NONE, REDISCOVERY, INTERNET_STATUS, SERVER_UNAVAILABLE };

    Connector();

    static QCoro::Task<HttpResponse> SendOnMainLoop(Common::HttpRequestSpace space, Common::HttpRequestType type,
                                                    QString url, QString hostName, QString data);
    static QCoro::Task<HttpResponse> MakeRequestWithSpecificMethod(Common::HttpRequestType type, QString url,
                                                                   QString hostName, QString data);
    void Raise(Event event, bool isInternetActive);
};

} // namespace Wavoret::Api::Requests
