// Server messages turned into event records, the messages and events that are dropped, and the
// order in which the channel hands the events out.

#include "api/xmpp/XmppEventsFactory.h"
#include "api/xmpp/XmppManager.h"
#include "SettingsFixture.h"
#include "TaskRunner.h"
#include "common/HouseKeeper.h"
#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"
#include "model/events/XmppTrackRealignmentEvent.h"

#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using namespace Api::Events;
using namespace Types::Xmpp;
using Common::XmppEventType;

// The host that relative logo paths are completed with.
const QString SERVER = QStringLiteral("events.example.net");

// The numbers are the message's own: they differ from message to message.
QString Message(const QString &events, const QString &sequence = QStringLiteral("41"))
{
    // An event names its kind by a number that this table resolves, so 11 means a track begin only
    // because the table says so. Events and sequence number are pasted in as raw JSON: an empty
    // sequence leaves the key out, and a quoted one arrives as a string.
    return QStringLiteral(R"({"TYPES":{"11":"jData.events.TrackBeginShoutcast","12":"jData.events.TrackEndShoutcast",)"
                          R"("13":"jData.events.TrackShoutcastRealignment","14":"jData.events.List.ReplaceItems",)"
                          R"("15":"jData.events.List.InsertItems","16":"jData.events.List.DeleteItems",)"
                          R"("17":"jData.events.List.RefreshList","18":"jData.events.List.Shuffle"},)") +
           (sequence.isEmpty() ? QString() : QStringLiteral(R"("sequenceNumber":)") + sequence + QLatin1Char(',')) +
           QStringLiteral(R"("events":[)") + events + QStringLiteral("]}");
}

// The event's own revision is 7 while the default sequence number is 41, so a test can tell which
// of the two a record took.
const QString BEGIN = QStringLiteral(R"({"TYPE":11,"songID":"c1-1","revision":7,"positionBegin":{"bytecount":1200}})");
const QString END = QStringLiteral(R"({"TYPE":12,"songID":"c1-0","revision":7})");
const QString REALIGN = QStringLiteral(R"({"TYPE":13,"songID":"c1-0","keep":1,"revision":7})");
// Shares TYPE 14 with the favourites replacement below; only "functionality" decides which record
// comes out.
const QString REPLACE_STATIONS = QStringLiteral(R"({"TYPE":14,"functionality":"broadcast","revision":7,"data":[]})");
const QString REPLACE_FAVOURITES = QStringLiteral(R"({"TYPE":14,"functionality":"favorites","revision":7})");
const QString INSERT = QStringLiteral(R"({"TYPE":15,"functionality":"favorites","revision":7})");
const QString DELETE = QStringLiteral(R"({"TYPE":16,"functionality":"favorites","revision":7})");
const QString REFRESH = QStringLiteral(R"({"TYPE":17,"functionality":"broadcast","revision":7})");

// Each instance has the same signature whatever R is, so the case table can hold the check as a
// plain function pointer. Classes derived from R pass too.
template <class R>
bool IsA(const XmppBaseEvent &event)
{
    return dynamic_cast<const R *>(&event) != nullptr;
}

QList<std::shared_ptr<XmppBaseEvent>> EventsOf(const QString &text)
{
    const auto result = XmppEventsFactory::GetConvertedXmppMessage(text, SERVER);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // a list. After a failure the caller gets an empty list, which its own size check then
    // catches.
    EXPECT_TRUE(result.message) << result.error.toStdString();
    // The list is copied out, and its shared pointers keep the events alive after the message is
    // gone.
    return result.message ? *result.message->events() : QList<std::shared_ptr<XmppBaseEvent>>{};
}

TEST(XmppEventsFactoryTest, EachKindBecomesItsRecordAndTrackEventsCarryTheSequenceNumber)
{
    const struct {
        const char *name;
        QString event;
        XmppEventType type;
        bool (*is)(const XmppBaseEvent &);
        // The sequence number 41 for the three track kinds, the event's own 7 for the list kinds.
        int revision;
    } cases[] = {
        {"begin", BEGIN, XmppEventType::BEGIN_EVENT, &IsA<XmppTrackBeginEvent>, 41},
        {"end", END, XmppEventType::END_EVENT, &IsA<XmppTrackEndEvent>, 41},
        {"realignment", REALIGN, XmppEventType::REALIGNMENT_EVENT, &IsA<XmppTrackRealignmentEvent>, 41},
        {"station replace", REPLACE_STATIONS, XmppEventType::REPLACE_STREAM_EVENT,
         &IsA<XmppReplace::XmppReplaceStreamListItemEvent>, 7},
        {"favourite replace", REPLACE_FAVOURITES, XmppEventType::REPLACE_FAVLIST_EVENT,
         &IsA<XmppReplace::XmppReplaceFavListItemEvent>, 7},
        {"favourite insert", INSERT, XmppEventType::INSERT_FAVLIST_EVENT, &IsA<XmppInsert::XmppInsertFavListItemEvent>, 7},
        {"favourite delete", DELETE, XmppEventType::DELETE_FAVLIST_EVENT, &IsA<XmppDelete::XmppDeleteFavListItemEvent>, 7},
        {"station refresh", REFRESH, XmppEventType::REFRESH_EVENT, &IsA<XmppRefresh::XmppRefreshBaseItemEvent>, 7},
        {"favourite refresh", QStringLiteral(R"({"TYPE":17,"functionality":"favorites","revision":7})"),
         XmppEventType::REFRESH_EVENT, &IsA<XmppRefresh::XmppRefreshBaseItemEvent>, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto events = EventsOf(Message(c.event));
        // Must stop the test on a wrong count, because events[0] is read right after it.
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0]->EventType(), c.type);
        EXPECT_TRUE(c.is(*events[0]));
        EXPECT_EQ(events[0]->revision(), c.revision);
    }
    // value(0) gives a null pointer for an empty list and the cast gives null for another class;
    // the assertion below catches both before anything is read.
    const auto begin = std::dynamic_pointer_cast<XmppTrackBeginEvent>(EventsOf(Message(BEGIN)).value(0));
    ASSERT_TRUE(begin && begin->positionBegin());
    EXPECT_EQ(begin->songID(), QStringLiteral("c1-1"));
}

TEST(XmppEventsFactoryTest, EventsWithoutARecordAreSkippedAlone)
{
    // The message around each of these is sound. The fault lies within one event, so only that
    // event is lost.
    const QString skipped[] = {
        QStringLiteral(R"({"TYPE":18,"functionality":"favorites"})"),  // a kind without a record
        QStringLiteral(R"({"TYPE":15,"functionality":"broadcast"})"),  // no station insertions
        QStringLiteral(R"({"TYPE":16})"),                              // no functionality
        QStringLiteral("42"),                                          // no object
        QStringLiteral(R"({"TYPE":11,"positionBegin":"at the start"})"), // a record that cannot be read
    };
    for (const QString &event : skipped) {
        SCOPED_TRACE(event.toStdString());
        // A readable event follows the faulty one. One event left, of the end kind, shows that
        // reading went on behind the gap.
        const auto events = EventsOf(Message(event + QLatin1Char(',') + END));
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0]->EventType(), XmppEventType::END_EVENT);
    }
}

TEST(XmppEventsFactoryTest, AMissingOrUnreadableSequenceNumberIsZero)
{
    // The key left out, a number in quotes and a null. The revision then becomes 0; the event's
    // own 7 is not used in its place.
    for (const QString &sequence : {QString(), QStringLiteral(R"("41")"), QStringLiteral("null")}) {
        SCOPED_TRACE(sequence.toStdString());
        const auto events = EventsOf(Message(BEGIN, sequence));
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0]->revision(), 0);
    }
}

TEST(XmppEventsFactoryTest, AMessageThatCannotBeReadIsDroppedWhole)
{
    // Here the frame of the message is broken: its JSON, its type table or an event's reference to
    // that table. Events that would be readable alone are lost as well, such as the track begin in
    // front of TYPE 19, a number beyond the table's 11 to 18.
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"no JSON", QStringLiteral("track begins")},
        {"an array", QStringLiteral("[") + BEGIN + QStringLiteral("]")},
        {"cut off", Message(BEGIN).chopped(3)},
        {"a type the table does not name", Message(BEGIN + QStringLiteral(R"(,{"TYPE":19})"))},
        {"an event without a type", Message(END + QStringLiteral(R"(,{"songID":"c1-0"})"))},
        {"a table entry without a name", QStringLiteral(R"({"TYPES":{"11"},"events":[]})")},
        {"a table entry twice", QStringLiteral(R"({"TYPES":{"11":"a","11":"b"},"events":[]})")},
        {"no table", QStringLiteral(R"({"events":[)") + BEGIN + QStringLiteral("]}")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A dropped message leaves the pointer empty and always comes with an error text in these
        // cases.
        const auto result = XmppEventsFactory::GetConvertedXmppMessage(c.text, SERVER);
        EXPECT_FALSE(result.message);
        EXPECT_FALSE(result.error.isEmpty());
    }
    // nothing to hand out is no failure
    EXPECT_TRUE(EventsOf(Message(QString())).isEmpty());
    // A message without an "events" key still counts as read and gives an empty list, unlike one
    // without "TYPES".
    EXPECT_TRUE(EventsOf(QStringLiteral(R"({"TYPES":{"11":"jData.events.TrackBeginShoutcast"}})")).isEmpty());
}

TEST(XmppEventsFactoryTest, StationReplacementsGetAbsoluteLogosAndTheirStreamId)
{
    // the same rule as for directory answers: only a path gets the server, with one "/" between
    const struct {
        QString logo;
        QString completed;
    } logos[] = {
        {QStringLiteral("logos/one.png"), QStringLiteral("https://events.example.net/logos/one.png")},
        {QStringLiteral("/logos/two.png"), QStringLiteral("https://events.example.net/logos/two.png")},
        {QStringLiteral("https://events.example.net/3.png"), QStringLiteral("https://events.example.net/3.png")},
        {QStringLiteral("http://cdn.other.org/four.png"), QStringLiteral("http://cdn.other.org/four.png")},
        {QString(), QString()},
    };
    // %1 is the index and %2 the logo. The comma at the end joins each item to the next, so the
    // list has to be closed by an item without one, the one with no stream.
    const QString item =
        QStringLiteral(R"({"stream":{"streamUID":"u%1","logo":"%2"},"currentlyPlaying":{"fullTitle":"t"}},)");
    QString data;
    for (int i = 0; i < int(std::size(logos)); ++i)
        data += item.arg(i).arg(logos[i].logo);
    data += QStringLiteral(R"({"currentlyPlaying":{"fullTitle":"no stream"}})");
    const auto events =
        EventsOf(Message(QStringLiteral(R"({"TYPE":14,"functionality":"broadcast","data":[)") + data + QStringLiteral("]}")));
    ASSERT_EQ(events.size(), 1);
    const auto replace = std::dynamic_pointer_cast<XmppReplace::XmppReplaceStreamListItemEvent>(events[0]);
    ASSERT_TRUE(replace && replace->data());
    const auto &items = *replace->data();
    // Five items with a logo and the one without a stream, which is kept in the list.
    ASSERT_EQ(items.size(), qsizetype(std::size(logos)) + 1);
    for (int i = 0; i < int(std::size(logos)); ++i) {
        SCOPED_TRACE(logos[i].logo.toStdString());
        EXPECT_EQ(items[i]->stream()->logo(), logos[i].completed);
        // The "currentlyPlaying" part of the input has no id of its own; it gets the one of the
        // stream beside it, so item 2 reads "u2".
        EXPECT_EQ(items[i]->currentlyPlaying()->streamUID(), QStringLiteral("u%1").arg(i));
    }
    // With no stream to take an id from, the field stays empty.
    EXPECT_TRUE(items.last()->currentlyPlaying()->streamUID().isEmpty());
}

// What the channel raised, one entry per event: its name and the kinds it carried.
class RaisedEvents : public QObject {
public:
    // The manager is one object shared by all tests here. The connections have this object as
    // their context, so Qt cuts them when it is destroyed and a later test does not write into a
    // dead list.
    RaisedEvents()
    {
        Watch(&XmppManager::OnMessageRefreshItemReceived, "refresh");
        Watch(&XmppManager::OnMessageStreamReceived, "stream");
        Watch(&XmppManager::OnMessageStreamListReplaceItemReceived, "stations");
        Watch(&XmppManager::OnMessageFavlistReplaceItemReceived, "favourites");
        Watch(&XmppManager::OnMessageFavlistInsertItemReceived, "insert");
        Watch(&XmppManager::OnMessageFavlistDeleteItemReceived, "delete");
    }

    QStringList raised;

private:
    // R is deduced from the signal, so one template serves the signals whose lists hold different
    // record types.
    template <class R>
    void Watch(void (XmppManager::*signal)(const EventList<R> &), const char *name)
    {
        connect(&XmppManager::Instance(), signal, this, [this, name](const EventList<R> &events) {
            QString entry = QLatin1String(name);
            // One entry per signal with the kinds in list order, so "stream 2 4 3" is a single
            // signal that carried three events.
            for (const auto &event : events)
                entry += QLatin1Char(' ') + QString::number(int(event->EventType()));
            raised << entry;
        });
    }
};

TEST(XmppManagerTest, EventsAreRaisedByKindInAFixedOrder)
{
    // The order here is deliberately unlike the expected one: the delete event stands first and is
    // raised last.
    const QString message =
        Message(QStringList{DELETE, BEGIN, INSERT, REPLACE_FAVOURITES, REFRESH, REPLACE_STATIONS, REALIGN, END}.join(
            QLatin1Char(',')));
    // The signals follow a fixed order, but within one signal the events keep their order of
    // arrival: begin, realignment and end give "2 4 3".
    const QStringList all = {"refresh 1", "stream 2 4 3", "stations 6", "favourites 7", "insert 10", "delete 13"};
    const struct {
        Common::AppLifeCircleState state;
        QStringList expected;
    } cases[] = {
        {Common::AppLifeCircleState::FOREGROUND, all},
        {Common::AppLifeCircleState::BACKGROUND, all.mid(1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.state));
        Common::HouseKeeper::SetApplicationLifeCircleState(c.state);
        // A new recorder for each case, so the entries of the first are not counted in the second.
        RaisedEvents events;
        EXPECT_TRUE(XmppManager::Instance().ParseXmppMessage(message));
        EXPECT_EQ(events.raised, c.expected);
    }
    // The state is global to the process and would otherwise stay at background for the tests that
    // follow.
    Common::HouseKeeper::SetApplicationLifeCircleState(Common::AppLifeCircleState::FOREGROUND);
}

TEST(XmppManagerTest, TheBodyTextIsReadAsItArrives)
{
    // The client hands over the body with its XML entities resolved: an "&amp;" left in it was
    // written so by the service and is no entity any more.
    RaisedEvents events;
    // Line breaks stand both between the members and inside a string, where JSON does not allow
    // them raw. They have to be gone before parsing, which is why "c1-", a break and "2" become
    // "c1-2".
    const auto message = XmppManager::Instance().ParseXmppMessage(Message(
        QStringLiteral("{\"TYPE\":11,\r\n\"songID\":\"c1-\r\n2\",\"tagstring\":\"Rock &amp; Roll <live> &lt;\"}")));
    ASSERT_TRUE(message);
    ASSERT_EQ(message->events()->size(), 1);
    const auto begin = std::static_pointer_cast<XmppTrackBeginEvent>(message->events()->first());
    EXPECT_EQ(begin->songID(), QStringLiteral("c1-2"));
    EXPECT_EQ(begin->tagstring(), QStringLiteral("Rock &amp; Roll <live> &lt;"));
    EXPECT_EQ(events.raised, QStringList{"stream 2"});

    // Text that is not JSON gives a null message and raises nothing, so the recorder still holds
    // the one entry from above.
    EXPECT_FALSE(XmppManager::Instance().ParseXmppMessage(QStringLiteral("<body>{}</body>")));
    EXPECT_TRUE(events.raised.size() == 1);
}

TEST(XmppManagerTest, JidsSplitIntoAccountAndDomain)
{
    // The first part is the whole JID, resource included. The domain runs from the first "@" to
    // the "/", so "s1@a@b" gives "a@b"; without an "@" the list is empty.
    const struct {
        const char *jid;
        QStringList parts;
    } cases[] = {
        {"s1@events.example.net", {"s1@events.example.net", "events.example.net"}},
        {"s1@events.example.net/radio/one", {"s1@events.example.net/radio/one", "events.example.net"}},
        {"s1@a@b", {"s1@a@b", "a@b"}},
        {"events.example.net", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jid);
        EXPECT_EQ(XmppManager::ParseJid(QLatin1String(c.jid)), c.parts);
    }
}

TEST(XmppManagerTest, OnlyTheServiceSendsEvents)
{
    const QString domain = QStringLiteral("events.example.net");
    const QString configured = QStringLiteral("wavoret-events@events.example.net");
    // Accepted are the bare domain and the configured address, each compared as a whole and
    // without regard to case. With nothing configured only the domain counts, and an empty sender
    // does not match an empty setting.
    const struct {
        const char *sender;
        QString configured;
        bool accepted;
    } cases[] = {
        {"events.example.net", configured, true},
        {"Events.Example.NET", {}, true},
        {"WAVORET-events@events.example.net", configured, true},
        {"wavoret-events@events.example.net", {}, false},
        {"someone@events.example.net", configured, false},
        {"events.example.net.evil.org", configured, false},
        {"", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sender);
        EXPECT_EQ(XmppManager::IsServiceSender(QLatin1String(c.sender), domain, c.configured), c.accepted);
    }
}

// A server that takes every connection and ends it at once.
class XmppReconnectTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // No port is given, so the system picks a free one; the configuration below can only be
        // written once it is known.
        ASSERT_TRUE(server.listen(QHostAddress::Any));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time and the count stays exact.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++accepted;
                socket->close();
                socket->deleteLater();
            }
        });
        Platform::InstallationConfig::SetCurrent(Platform::InstallationConfig::LoadFile(
            WriteFile(folder.filePath(QStringLiteral("xmpp.ini")),
                      InstallationText() + "XmppPort=" + QByteArray::number(server.serverPort()) + "\n")));
        // The manager outlives each test, so a count left by an earlier one would use up tries of
        // this one.
        manager.SetReconnectTry(0);
    }

    void TearDown() override
    {
        // Before the base class tears down its settings, so that no waiting try fires after the
        // test and its server are gone.
        manager.DissconnectFromXMPPServer();
        SettingsFixture::TearDown();
    }

    XmppManager &manager = XmppManager::Instance();
    QTcpServer server;
    int accepted = 0;
};

TEST_F(XmppReconnectTest, ALostConnectionIsTriedAgainThreeTimes)
{
    // Three pauses allow three tries, kept short so that the test ends quickly.
    manager.UseReconnectPauses({10ms, 20ms, 40ms});
    manager.ConnectToXMPPServer(QStringLiteral("s1@localhost"), QStringLiteral("session-1"));
    EXPECT_TRUE(manager.IsConnected()); // at once, before the connection stands
    // Four connections are the first one and three tries. The count alone is not enough: the
    // fourth is accepted before the manager has noticed its loss and given up.
    EXPECT_TRUE(WaitUntil([&] { return accepted == 4 && manager.ReconnectTry() == 3 && !manager.IsConnected(); }));
    // The condition is never true, so this just lets time pass, far longer than the longest pause,
    // in which a fifth connection would show.
    WaitUntil([] { return false; }, 500ms);
    EXPECT_EQ(accepted, 4);
    EXPECT_FALSE(manager.IsConnected());

    manager.DissconnectFromXMPPServer();
    EXPECT_FALSE(manager.IsConnected());
    // an account without a domain is no connection at all
    manager.ConnectToXMPPServer(QStringLiteral("localhost"), QStringLiteral("session-2"));
    // Unlike the call above, this one does not report a connection even at first, and the server's
    // count stays at four.
    EXPECT_FALSE(manager.IsConnected());
    WaitUntil([] { return false; }, 200ms);
    EXPECT_EQ(accepted, 4);
}

// The second try waits its pause; a disconnect of ours in that pause leaves the channel down.
TEST_F(XmppReconnectTest, ATryWaitsItsPauseAndOurDisconnectDropsIt)
{
    // Only the second pause is long, which leaves a wide gap to disconnect in.
    manager.UseReconnectPauses({10ms, 400ms, 10ms});
    manager.ConnectToXMPPServer(QStringLiteral("s1@localhost"), QStringLiteral("session-1"));
    // A try is counted when its pause begins: two connections have been accepted, the first one
    // and try 1, while try 2 is still waiting out its 400 ms.
    ASSERT_TRUE(WaitUntil([&] { return accepted == 2 && manager.ReconnectTry() == 2; }));
    manager.DissconnectFromXMPPServer();
    // Longer than the 400 ms pause and the 10 ms after it together, so a try that had survived the
    // disconnect would have reached the server by now.
    WaitUntil([] { return false; }, 1000ms);
    EXPECT_EQ(accepted, 2);
    EXPECT_FALSE(manager.IsConnected());
}

} // namespace
} // namespace Wavoret::Testing
