#pragma once
// The process-wide server-event channel: keeps the XMPP connection of the session's account up,
// accepts messages from the service's own sender only, and hands their events out by kind.

#include "model/events/XmppDeleteFavListItemEvent.h"
#include "model/events/XmppInsertFavListItemEvent.h"
#include "model/events/XmppMessage.h"
#include "model/events/XmppRefreshBaseItemEvent.h"
#include "model/events/XmppReplaceFavListItemEvent.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "platform/XmppClient.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <memory>

namespace Wavoret::Api::Events {

template <class R>
using EventList = QList<std::shared_ptr<R>>;
using RefreshEvents = EventList<Types::Xmpp::XmppRefresh::XmppRefreshBaseItemEvent>;
using StreamEvents = EventList<Types::Xmpp::XmppBaseEvent>; // track begin, end and realignment
using StationReplaceEvents = EventList<Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent>;
using FavouriteReplaceEvents = EventList<Types::Xmpp::XmppReplace::XmppReplaceFavListItemEvent>;
using FavouriteInsertEvents = EventList<Types::Xmpp::XmppInsert::XmppInsertFavListItemEvent>;
using FavouriteDeleteEvents = EventList<Types::Xmpp::XmppDelete::XmppDeleteFavListItemEvent>;

class XmppManager : public QObject {
    Q_OBJECT

public:
    static XmppManager &Instance();

    // No result: a failure is logged. The password (the session id) is kept out of the log.
    void ConnectToXMPPServer(const QString &jid, const QString &password);
    void DissconnectFromXMPPServer();
    // One more connect with the stored account after a pause, while the attempt budget lasts. A
    // connect or disconnect of ours drops a reconnect that is still waiting.
    void ReconnectToXMPPServer();

    // The pauses before the first, second and third reconnect since the last login; a seam for tests.
    using ReconnectPauses = std::array<std::chrono::milliseconds, 3>;
    void UseReconnectPauses(const ReconnectPauses &pauses);

    bool IsConnected() const;
    int ReconnectTry() const;
    void SetReconnectTry(int value);

    // The account text unchanged and its domain; empty for a jid without "@".
    static QStringList ParseJid(const QString &jid);
    // Whether sender (a bare jid) is the service: the account's domain itself or the installation's
    // event sender, compared case-insensitively.
    static bool IsServiceSender(const QString &sender, const QString &domain, const QString &configuredSender);

    // The events of one message body, raised in a fixed order; null when the message is dropped.
    std::shared_ptr<Types::Xmpp::XmppMessage> ParseXmppMessage(const QString &xmppJsonMessage);

signals:
    // Raised on the XMPP client's thread while the manager's lock is held; track events in message order.
    void OnMessageRefreshItemReceived(const Wavoret::Api::Events::RefreshEvents &events);
    void OnMessageStreamReceived(const Wavoret::Api::Events::StreamEvents &events);
    void OnMessageStreamListReplaceItemReceived(const Wavoret::Api::Events::StationReplaceEvents &events);
    void OnMessageFavlistReplaceItemReceived(const Wavoret::Api::Events::FavouriteReplaceEvents &events);
    void OnMessageFavlistInsertItemReceived(const Wavoret::Api::Events::FavouriteInsertEvents &events);
    void OnMessageFavlistDeleteItemReceived(const Wavoret::Api::Events::FavouriteDeleteEvents &events);

private:
    XmppManager();

    void OnClientConnected();
    void OnClientDisconnected();
    void OnClientError(Platform::XmppClient::End end);
    void OnClientReceive(const QString &body, const QString &sender);
    void OnClientLog(Platform::XmppClient::LogLevel level, const QString &text);
    void CancelReconnect();

    mutable QRecursiveMutex lockObject;
    Platform::XmppClient client; // one for the process: each connect ends the previous connection
    QString jid;
    QString password;
    QString host;
    bool isConnected = false;
    int reconnectTry = 0;
    // A restarting server needs a while, so each try waits longer.
    ReconnectPauses reconnectPauses{std::chrono::seconds(1), std::chrono::seconds(4), std::chrono::seconds(16)};
    bool reconnectWaiting = false;
    quint64 reconnectGeneration = 0; // a waiting reconnect runs only while this is unchanged
};

} // namespace Wavoret::Api::Events
