/*
 * Lets tests drive the static Connector without a network. SetUp puts the fake transport, the
 * connectivity and the clock into it, and each request then lands in FakeTransport, which records
 * it and answers with what the test last gave to Answer. Tests that look at events call Listen
 * first, because nothing is connected before that. Requests and events sit behind separate mutexes
 * and are read as copies.
 */
#pragma once
// The connector over a fake wire and a fake connectivity, at a fixed moment, with its events
// recorded in the order they were raised ("rediscovery", "internet:true", "unavailable").

#include "SettingsFixture.h"
#include "TaskRunner.h"
#include "SwitchableConnectivity.h"
#include "api/requests/Connector.h"
#include "api/requests/HttpTransport.h"
#include "common/ResumeContext.h"

#include <QCoroTimer>
#include <QDateTime>
#include <QTimeZone>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so for QString it has to
// stand in the global one.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Wavoret::Testing {

using namespace Api::Requests;

// 14:03:07.250 on 9 May 2017 on a clock two hours ahead of UTC.
inline QDateTime FixedMoment()
{
    // The offset is in seconds: 7200 is two hours, which makes this moment 12:03:07.250 in UTC.
    return QDateTime(QDate(2017, 5, 9), QTime(14, 3, 7, 250), QTimeZone(7200));
}

class FakeTransport : public HttpTransport {
public:
    using Answering = std::function<std::optional<TransportAnswer>(const OutgoingRequest &)>;

    QCoro::Task<std::optional<TransportAnswer>> Send(OutgoingRequest request) override
    {
        EXPECT_TRUE(Common::ResumeContext::OnMainThread()) << "sent off the main thread";
        // The answer is copied under the lock and used after it. The lock must not be held over
        // the co_await, where other sends need it, and a later call to Answer does not change a
        // request already under way.
        Answering answering;
        {
            std::lock_guard lk(mutex);
            sent.append(request);
            answering = answer;
            // The count goes up before it is compared, so two overlapping sends give 2. Overlap
            // shows only with a delay, since without one there is no suspension.
            maxInFlight = std::max(maxInFlight, ++inFlight);
        }
        if (onSend) {
            onSend(request);
        }
        if (delay.count() > 0) {
            co_await QCoro::sleepFor(delay);
        }
        {
            std::lock_guard lk(mutex);
            --inFlight;
        }
        co_return answering ? answering(request) : std::optional<TransportAnswer>(TransportAnswer{200, "{}"});
    }

    QList<OutgoingRequest> Sent()
    {
        std::lock_guard lk(mutex);
        return sent;
    }
    void Answer(Answering answering)
    {
        std::lock_guard lk(mutex);
        answer = std::move(answering);
    }
    // An optional without a value stands for a send that brought no answer.
    void Answer(std::optional<TransportAnswer> fixed)
    {
        Answer([fixed](const OutgoingRequest &) { return fixed; });
    }

    std::chrono::milliseconds delay{0};
    std::function<void(const OutgoingRequest &)> onSend;
    int maxInFlight = 0;

private:
    std::mutex mutex;
    QList<OutgoingRequest> sent;
    Answering answer;
    int inFlight = 0;
};

class ConnectorFixture : public SettingsFixture {
protected:
    // Connector keeps these in static state, so they are set anew for each test, the freeze
    // included.
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Connector::UseTransport(transport);
        Connector::UseConnectivity(connectivity);
        Connector::UseTimeUtils(Common::TimeUtils(&FixedMoment));
        Connector::SetFreezeStateForRegularRequests(false);
    }

    void TearDown() override
    {
        // The listener is the context of the connections, so deleting it ends them before the
        // fixture their lambdas point to is gone.
        delete listener;
        listener = nullptr;
        SettingsFixture::TearDown();
    }

    // Subscribes to the events afresh; without internetStatus nobody listens to that one.
    void Listen(bool internetStatus = true)
    {
        // The old listener goes first, so it cannot add an event after the list is cleared.
        delete listener;
        {
            std::lock_guard lk(eventsMutex);
            events.clear();
        }
        listener = new QObject();
        Connector &connector = Connector::Instance();
        QObject::connect(&connector, &Connector::OnConnectorFoundTheRediscoveryCommand, listener,
                         [this] { Record(QStringLiteral("rediscovery")); });
        QObject::connect(&connector, &Connector::OnServerUnavailable, listener,
                         [this] { Record(QStringLiteral("unavailable")); });
        if (internetStatus) {
            QObject::connect(&connector, &Connector::OnInternetStatusWasChanged, listener, [this](bool active) {
                Record(active ? QStringLiteral("internet:true") : QStringLiteral("internet:false"));
            });
        }
    }

    void Record(const QString &event)
    {
        std::lock_guard lk(eventsMutex);
        events << event;
    }
    QStringList Events()
    {
        std::lock_guard lk(eventsMutex);
        return events;
    }

    static HttpResponse Send(Common::HttpRequestSpace space, Common::HttpRequestType type, const QString &url,
                             const QString &data = QStringLiteral(""))
    {
        // A task that did not finish yields this stand-alone response, whose text and -1 make it
        // easy to tell apart.
        return RunTask(Connector::SendRequest(space, type, url, QStringLiteral("srv.example.com"), data))
            .value_or(HttpResponse{true, true, QStringLiteral("not finished"), -1});
    }

    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::shared_ptr<SwitchableConnectivity> connectivity = std::make_shared<SwitchableConnectivity>();
    QObject *listener = nullptr;

private:
    std::mutex eventsMutex;
    QStringList events;
};

} // namespace Wavoret::Testing
