/*
 * Drives one XMPP client and turns its reports into state, log entries, reconnects and Qt signals.
 * A message goes from OnClientReceive through the sender check and ParseXmppMessage to the
 * factory, and its records are then raised kind by kind. When a connection ends,
 * OnClientDisconnected plans a retry, which later calls ConnectToXMPPServer with the stored
 * account; a successful login refills the retry budget. The client's thread, the timers' thread
 * and callers share the members under lockObject, which is recursive because handlers call the
 * public methods while they hold it.
 */
#include "XmppManager.h"

#include "api/xmpp/XmppEventsFactory.h"
#include "common/HouseKeeper.h"
#include "common/logs/ImprovedLogger.h"
#include "common/logs/LogSecrets.h"
#include "platform/InstallationConfig.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace Wavoret::Api::Events {

namespace {

using Common::Logs::ImprovedLogger;
using Platform::XmppClient;
using namespace Types::Xmpp;

void Log(const QString &shortLog, const QString &fullLog = {})
{
    ImprovedLogger::Instance().AddToLog({shortLog, fullLog});
}

QString EndText(XmppClient::End end)
{
    switch (end) {
    case XmppClient::End::Closed:
        return QStringLiteral("the connection was closed");
    case XmppClient::End::ConnectionFailed:
        return QStringLiteral("the server could not be reached");
    case XmppClient::End::TlsFailed:
        return QStringLiteral("no verified TLS connection to the server");
    case XmppClient::End::AuthenticationFailed:
        return QStringLiteral("authentication failed: the server did not accept the account and password");
    }
    return {};
}

// The events of the kinds, cast to the list's record, in message order.
template <class List>
List Collect(const XmppMessage &message, std::initializer_list<Common::XmppEventType> kinds)
{
    using Event = typename List::value_type::element_type;
    // The cast below is unchecked, so a caller may name only kinds whose records really are of the
    // list's type.
    List list;
    for (const auto &event : *message.events()) {
        if (event && std::find(kinds.begin(), kinds.end(), event->EventType()) != kinds.end())
            list.append(std::static_pointer_cast<Event>(event));
    }
    return list;
}

} // namespace

XmppManager &XmppManager::Instance()
{
    // Never destroyed: the client's thread may still report while the process ends. The thread itself
    // ends with the application object, before the program's teardown, which it would race.
    static XmppManager *const instance = [] {
        auto *manager = new XmppManager;
        // The routine is a plain function pointer, so the lambda captures nothing and goes through
        // Instance(), which is complete by the time it runs.
        qAddPostRoutine([] { Instance().client.Stop(); });
        return manager;
    }();
    return *instance;
}

XmppManager::XmppManager()
{
    // The reconnect timers run on the main thread; the client reports on a thread of its own.
    if (auto *app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
    // Direct connections run the handlers on the client's thread; the default kind would queue
    // them to the manager's thread.
    connect(&client, &XmppClient::Connected, this, &XmppManager::OnClientConnected, Qt::DirectConnection);
    connect(&client, &XmppClient::MessageReceived, this, &XmppManager::OnClientReceive, Qt::DirectConnection);
    connect(
        &client, &XmppClient::Disconnected, this,
        [this](XmppClient::End end) {
            // A failed attempt is an error of the client, followed by its disconnection.
            if (end != XmppClient::End::Closed)
                OnClientError(end);
            // Must follow OnClientError, which cancels a waiting reconnect through
            // DissconnectFromXMPPServer: in the other order the retry planned here would be
            // dropped at once.
            OnClientDisconnected();
        },
        Qt::DirectConnection);
    connect(&client, &XmppClient::LogWritten, this, &XmppManager::OnClientLog, Qt::DirectConnection);
}

void XmppManager::ConnectToXMPPServer(const QString &account, const QString &secret)
{
    QMutexLocker lock(&lockObject);
    CancelReconnect();
    const QStringList parts = ParseJid(account);
    if (parts.size() == 2) {
        jid = parts[0];
        password = secret;
        host = parts[1];
        Common::Logs::LogSecrets::Protect(password);
    }
    // the client ends the previous connection first
    const quint16 port = Platform::InstallationConfig::Current()->XmppPort();
    // The size test comes first, so a malformed account does not reach the client; the stored
    // account then stays as it was.
    if (parts.size() != 2 || !client.Connect(jid, password, host, port)) {
        Log(QStringLiteral("XmppManager: method ConnectToXMPPServer finished with error..."),
            QStringLiteral("the account is no jid of the form node@domain"));
        return;
    }
    // Set as soon as the client takes the attempt, before the login is reported;
    // OnClientDisconnected clears it if the attempt fails.
    isConnected = true;
    Log(QStringLiteral("XmppManager: method ConnectToXMPPServer finished with success..."));
}

void XmppManager::DissconnectFromXMPPServer()
{
    QMutexLocker lock(&lockObject);
    CancelReconnect();
    client.Disconnect();
    isConnected = false;
}

void XmppManager::ReconnectToXMPPServer()
{
    QMutexLocker lock(&lockObject);
    QString plan = QStringLiteral("no try left until the next login");
    if (reconnectWaiting) {
        plan = QStringLiteral("a try is already waiting");
    } else if (reconnectTry < int(reconnectPauses.size())) {
        // With the default pauses the tries come after 1000, 4000 and 16000 ms. The third leaves
        // reconnectTry at 3, the array's size, so later calls plan nothing until a login or
        // SetReconnectTry lowers it.
        const std::chrono::milliseconds pause = reconnectPauses[reconnectTry++];
        plan = QStringLiteral("try %1 of %2 in %3 ms").arg(reconnectTry).arg(reconnectPauses.size()).arg(pause.count());
        reconnectWaiting = true;
        // The callback keeps this copy: if it is 4 and a disconnect has raised the member to 5
        // when the timer fires, nothing happens. The callback locks before it compares, so no
        // connect or disconnect can come between the test and the call.
        const quint64 generation = reconnectGeneration;
        const auto reconnect = [this, generation] {
            QMutexLocker lock(&lockObject);
            if (generation == reconnectGeneration)
                ConnectToXMPPServer(jid, password);
        };
        // started on the manager's thread, which runs an event loop
        QMetaObject::invokeMethod(
            this, [this, pause, reconnect] { QTimer::singleShot(pause, Qt::PreciseTimer, this, reconnect); },
            Qt::QueuedConnection);
    }
    Log(QStringLiteral(
            "XmppManager: ReconnectToXMPPServer: XMPP reports that the app is trying to reconnect to the XMPP server"),
        plan);
}

void XmppManager::UseReconnectPauses(const ReconnectPauses &pauses)
{
    QMutexLocker lock(&lockObject);
    // A try that is already waiting keeps its old pause, which was copied when it was planned.
    reconnectPauses = pauses;
}

// Called with the lock held. reconnectTry is left alone: failed attempts pass through here too,
// and resetting it would give each failure a fresh budget and retries without end.
void XmppManager::CancelReconnect()
{
    reconnectWaiting = false;
    ++reconnectGeneration;
}

bool XmppManager::IsConnected() const
{
    QMutexLocker lock(&lockObject);
    return isConnected;
}

int XmppManager::ReconnectTry() const
{
    QMutexLocker lock(&lockObject);
    return reconnectTry;
}

void XmppManager::SetReconnectTry(int value)
{
    QMutexLocker lock(&lockObject);
    reconnectTry = value;
}

QStringList XmppManager::ParseJid(const QString &jid)
{
    const qsizetype at = jid.indexOf(QLatin1Char('@'));
    if (at < 0)
        return {};
    const qsizetype slash = jid.indexOf(QLatin1Char('/'), at + 1);
    return {jid, jid.mid(at + 1, slash < 0 ? -1 : slash - at - 1)};
}

bool XmppManager::IsServiceSender(const QString &sender, const QString &domain, const QString &configuredSender)
{
    // host is empty until the first connect, and an empty sender would match an empty domain.
    if (sender.isEmpty())
        return false;
    return sender.compare(domain, Qt::CaseInsensitive) == 0 ||
           (!configuredSender.isEmpty() && sender.compare(configuredSender, Qt::CaseInsensitive) == 0);
}

void XmppManager::OnClientConnected()
{
    QMutexLocker lock(&lockObject);
    isConnected = true;
    // After a login, the next lost connection starts again with the first pause.
    reconnectTry = 0;
    Log(QStringLiteral("XmppManager: OnClientConnected: XMPP reports that the connection was installed"));
    // the client reports the login only once the resource is bound
    Log(QStringLiteral("XmppManager: OnClientResourceBound: XMPP reports that the resource was bound"));
}

void XmppManager::OnClientDisconnected()
{
    QMutexLocker lock(&lockObject);
    isConnected = false;
    Log(QStringLiteral("XmppManager: OnClientDisconnected: XMPP reports that the connection was Disconnected"));
    ReconnectToXMPPServer();
}

void XmppManager::OnClientError(XmppClient::End end)
{
    QMutexLocker lock(&lockObject);
    Log(QStringLiteral("XmppManager: OnClientError: XMPP reports that the connection was failed"), EndText(end));
    DissconnectFromXMPPServer();
}

void XmppManager::OnClientReceive(const QString &body, const QString &sender)
{
    QMutexLocker lock(&lockObject);
    // anyone on the server can send to the account; only the service's events count
    if (!IsServiceSender(sender, host, Platform::InstallationConfig::Current()->EventSender())) {
        // the sender's domain only: account names of the service's users may be session ids
        Log(QStringLiteral("XmppManager: OnClientReceive: message from another sender dropped"),
            QStringLiteral("a sender of ") + sender.section(QLatin1Char('@'), -1));
        return;
    }
    ParseXmppMessage(body);
}

void XmppManager::OnClientLog(XmppClient::LogLevel level, const QString &text)
{
    if (level != XmppClient::LogLevel::Info)
        Log(QStringLiteral("XmppManager: XMPP client"), text);
}

std::shared_ptr<XmppMessage> XmppManager::ParseXmppMessage(const QString &xmppJsonMessage)
{
    QMutexLocker lock(&lockObject);
    QString text = xmppJsonMessage;
    text.remove(QStringLiteral("\r\n"));
    const XmppEventsFactory::Result result = XmppEventsFactory::GetConvertedXmppMessage(text, host);
    for (const QString &skipped : result.skipped)
        Log(QStringLiteral("XmppEventsFactory : Error"), skipped);
    if (!result.message) {
        const QString rule(61, QLatin1Char('='));
        Log(QStringLiteral("XmppManager: method ParseXmppMessage finished with error - ") + result.error +
            QLatin1Char('\n') + rule + QLatin1Char('\n') + text + QLatin1Char('\n') + rule);
        return nullptr;
    }
    const XmppMessage &message = *result.message;
    // A message that had no events, or whose events were all skipped, is returned without raising
    // a signal.
    if (message.events()->isEmpty())
        return result.message;
    using enum Common::XmppEventType;
    // Outside the foreground no signal is raised for refresh events, yet they stay in the returned
    // message; the other kinds go out in either state.
    if (Common::HouseKeeper::ApplicationLifeCircleState() == Common::AppLifeCircleState::FOREGROUND) {
        if (const auto list = Collect<RefreshEvents>(message, {REFRESH_EVENT}); !list.isEmpty())
            emit OnMessageRefreshItemReceived(list);
    }
    // The three track kinds share one list so that their order in the message survives: begin,
    // refresh, end gives the refresh signal first, then one signal with begin and end.
    if (const auto list = Collect<StreamEvents>(message, {BEGIN_EVENT, END_EVENT, REALIGNMENT_EVENT}); !list.isEmpty())
        emit OnMessageStreamReceived(list);
    if (const auto list = Collect<StationReplaceEvents>(message, {REPLACE_STREAM_EVENT}); !list.isEmpty())
        emit OnMessageStreamListReplaceItemReceived(list);
    if (const auto list = Collect<FavouriteReplaceEvents>(message, {REPLACE_FAVLIST_EVENT}); !list.isEmpty())
        emit OnMessageFavlistReplaceItemReceived(list);
    if (const auto list = Collect<FavouriteInsertEvents>(message, {INSERT_FAVLIST_EVENT}); !list.isEmpty())
        emit OnMessageFavlistInsertItemReceived(list);
    if (const auto list = Collect<FavouriteDeleteEvents>(message, {DELETE_FAVLIST_EVENT}); !list.isEmpty())
        emit OnMessageFavlistDeleteItemReceived(list);
    return result.message;
}

} // namespace Wavoret::Api::Events
