/*
 * Sends the HTTP requests one at a time on the main loop and stops regular ones after a failure. A
 * request is brought to the main loop, waits for the lock, passes the hold-back check and is sent;
 * its answer then decides whether the hold-back is set and which signal is raised. Transport,
 * connectivity and clock sit in one shared Wiring, built on first use or put in through the Use
 * methods.
 */
#include "Connector.h"

#include "DefaultHttpConnector.h"
#include "GeneralErrors.h"
#include "MainLoopTask.h"
#include "NetworkConnectivity.h"
#include "NetworkTransport.h"
#include "common/AsyncLock.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <atomic>
#include <mutex>

namespace Wavoret::Api::Requests {

using Common::HttpRequestSpace;
using Common::HttpRequestType;

namespace {

// Held from the hold-back check until the answer has been judged, so a waiting request sees the
// state its predecessor left.
Common::AsyncLock semaphoreSlimObject;
// Atomic because it is also read and set outside the lock, through the public accessors.
std::atomic<bool> isRegularRequestsFreezed{false};

// A change of connectivity is announced like the one a failed request finds.
void Announce(Connectivity *replaced, Connectivity *connectivity)
{
    // Without this, a replaced object that is still alive elsewhere would go on announcing its
    // changes.
    if (replaced) {
        QObject::disconnect(replaced, &Connectivity::InternetAccessChanged, &Connector::Instance(), nullptr);
    }
    if (connectivity) {
        QObject::connect(connectivity, &Connectivity::InternetAccessChanged, &Connector::Instance(),
                         &Connector::OnInternetStatusWasChanged);
    }
}

// What the requests go through; replaced as a whole by the seams.
struct Wiring {
    std::mutex mutex;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<Connectivity> connectivity;
    Common::TimeUtils timeUtils;
    // Built from transport and timeUtils; null means it is built again at the next request, which
    // is how a replaced part takes effect.
    std::shared_ptr<DefaultHttpConnector> httpConnector;

    // Hands out shared ownership, so a request under way keeps its connector alive when a Use
    // method drops it here.
    std::shared_ptr<DefaultHttpConnector> HttpConnector()
    {
        std::lock_guard lk(mutex);
        if (!httpConnector) {
            if (!transport) {
                transport = std::make_shared<NetworkTransport>();
            }
            httpConnector = std::make_shared<DefaultHttpConnector>(transport, timeUtils);
        }
        return httpConnector;
    }

    // Created on demand, and hooked up to the signal at that moment: until the first check or
    // UseConnectivity, no change of access is announced.
    std::shared_ptr<Connectivity> CurrentConnectivity()
    {
        std::lock_guard lk(mutex);
        if (!connectivity) {
            connectivity = std::make_shared<NetworkConnectivity>();
            Announce(nullptr, connectivity.get());
        }
        return connectivity;
    }

    Common::TimeUtils Time()
    {
        std::lock_guard lk(mutex);
        return timeUtils;
    }
};

Wiring &wiring()
{
    static Wiring instance;
    return instance;
}

} // namespace

Connector::Connector()
{
    // The first caller of Instance may be on another thread. The object is moved to the
    // application's thread so that queued deliveries to it run there; moving works here because
    // the constructor runs on the thread that owns the object.
    if (auto *app = QCoreApplication::instance(); app && thread() != app->thread()) {
        moveToThread(app->thread());
    }
}

Connector &Connector::Instance()
{
    static Connector *instance = new Connector();  // lives as long as the process
    return *instance;
}

// On the main thread the work is awaited directly; from another thread it is wrapped in a
// MainLoopTask.
QCoro::Task<HttpResponse> Connector::SendRequest(HttpRequestSpace space, HttpRequestType type, QString url,
                                                 QString hostName, QString data)
{
    if (Common::ResumeContext::OnMainThread()) {
        co_return co_await SendOnMainLoop(space, type, url, hostName, data);
    }
    // Captures copies, since the work runs on a different thread from the one that owns these
    // parameters.
    auto work = [=] { return SendOnMainLoop(space, type, url, hostName, data); };
    MainLoopTask<HttpResponse> onMainLoop(std::move(work));
    co_return co_await std::move(onMainLoop);
}

QCoro::Task<HttpResponse> Connector::SendRegularRequest(HttpRequestType type, QString url, QString hostName,
                                                        QString data)
{
    co_return co_await SendRequest(HttpRequestSpace::REGULAR, type, url, hostName, data);
}

QCoro::Task<HttpResponse> Connector::SendOnMainLoop(HttpRequestSpace space, HttpRequestType type, QString url,
                                                    QString hostName, QString data)
{
    Connector &self = Instance();
    auto guard = co_await semaphoreSlimObject.Lock();
    // Checked after the lock is taken, because the request ahead may have set the hold-back while
    // this one waited. The caller gets a default response and no signal is raised. Other spaces
    // pass, so discovery can still run during a hold-back.
    if (isRegularRequestsFreezed && space == HttpRequestSpace::REGULAR) {
        co_return HttpResponse();
    }
    HttpResponse response = co_await MakeRequestWithSpecificMethod(type, url, hostName, data);
    // Has to run before IsRediscoveryNeeded is read, as MakeRequestWithSpecificMethod fills in
    // just the text and the status.
    GeneralErrors::HandleGeneralErrors(response, isRegularRequestsFreezed);

    Event event = Event::NONE;
    bool isInternetActive = false;
    // Rediscovery is tested first, so it wins even with status 200. A regular 503 holds regular
    // requests back and, with a listener, reports the internet status; a 503 in another space
    // reports the server as unavailable; a plain 200 raises nothing.
    if (space == HttpRequestSpace::REGULAR) {
        if (response.IsRediscoveryNeeded) {
            SetFreezeStateForRegularRequests(true);
            event = Event::REDISCOVERY;
        } else if (response.HttpStatus != 200) {
            SetFreezeStateForRegularRequests(true);
            // The check releases the hold-back again when there is internet access, so it runs only
            // for someone who listens, as it always has.
            if (self.isSignalConnected(QMetaMethod::fromSignal(&Connector::OnInternetStatusWasChanged))) {
                // This rewrites the flag set just above: with access, regular requests flow again
                // at once; without it they stay held back.
                isInternetActive = IsInternetConnectionActive();
                event = Event::INTERNET_STATUS;
            }
        }
    } else if (response.HttpStatus != 200) {
        SetFreezeStateForRegularRequests(true);
        event = Event::SERVER_UNAVAILABLE;
    }
    // Released first: a handler that sends a request at once must not wait for this one. The next
    // waiter's resumption is posted, so it starts only after these events.
    guard.Unlock();
    self.Raise(event, isInternetActive);
    co_return response;
}

// A type other than POST goes out as GET, and data is then ignored. When no answer comes, the
// response keeps its defaults.
QCoro::Task<HttpResponse> Connector::MakeRequestWithSpecificMethod(HttpRequestType type, QString url,
                                                                   QString hostName, QString data)
{
    const QString address = AddTimestamp(url);
    const std::shared_ptr<DefaultHttpConnector> httpConnector = wiring().HttpConnector();
    std::optional<TransportAnswer> answer;
    if (type == HttpRequestType::POST) {
        answer = co_await httpConnector->SendPostRequest(address, data, hostName);
    } else {
        answer = co_await httpConnector->SendGetRequest(address, hostName);
    }
    HttpResponse response;
    if (answer) {
        if (!answer->body.isEmpty()) {
            response.JsonData = QString::fromUtf8(answer->body);
        }
        response.HttpStatus = answer->status;
    }
    co_return response;
}

void Connector::Raise(Event event, bool isInternetActive)
{
    switch (event) {
    case Event::NONE:
        break;
    case Event::REDISCOVERY:
        Q_EMIT OnConnectorFoundTheRediscoveryCommand();
        break;
    case Event::INTERNET_STATUS:
        Q_EMIT OnInternetStatusWasChanged(isInternetActive);
        break;
    case Event::SERVER_UNAVAILABLE:
        Q_EMIT OnServerUnavailable();
        break;
    }
}

void Connector::SetFreezeStateForRegularRequests(bool freezeState)
{
    isRegularRequestsFreezed = freezeState;
}

bool Connector::IsRegularRequestsFreezed()
{
    return isRegularRequestsFreezed;
}

// More than a query: it sets the hold-back to the opposite of the result, so asking with access
// present releases regular requests.
bool Connector::IsInternetConnectionActive()
{
    const bool active = wiring().CurrentConnectivity()->HasInternetAccess();
    SetFreezeStateForRegularRequests(!active);
    return active;
}

// At second 100, "/discovery" becomes "/discovery?_dc=100", and an address that already has a
// query gets "&_dc=100" instead. The changing value makes addresses differ from one second to the
// next.
QString Connector::AddTimestamp(const QString &url)
{
    const QChar separator = url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return url + separator + QStringLiteral("_dc=") + wiring().Time().getCurrentLocalSeconds();
}

void Connector::UseTransport(std::shared_ptr<HttpTransport> transport)
{
    Wiring &w = wiring();
    std::lock_guard lk(w.mutex);
    w.transport = std::move(transport);
    // The old connector still refers to the previous transport, so it is dropped. A null transport
    // brings the network one back at the next request.
    w.httpConnector.reset();
}

void Connector::UseConnectivity(std::shared_ptr<Connectivity> connectivity)
{
    Wiring &w = wiring();
    std::lock_guard lk(w.mutex);
    // Done before the assignment, while the old object is certain to exist. Passing the same
    // object again leaves it with one connection, as it is disconnected first.
    Announce(w.connectivity.get(), connectivity.get());
    w.connectivity = std::move(connectivity);
}

void Connector::UseTimeUtils(Common::TimeUtils timeUtils)
{
    Wiring &w = wiring();
    std::lock_guard lk(w.mutex);
    w.timeUtils = std::move(timeUtils);
    // The connector received the old clock when it was built; AddTimestamp asks the wiring
    // directly and needs no reset.
    w.httpConnector.reset();
}

} // namespace Wavoret::Api::Requests
