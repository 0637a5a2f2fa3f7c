/*
 * Parses one message body step by step: the outer object, its "TYPES" table, the sequence number,
 * and then each element of "events". An element's type number is looked up in the message's own
 * table, and the name found there, together with "functionality", selects the kind whose read
 * function builds the record. ParseXmppEvents gathers records and failures in an Events value;
 * GetConvertedXmppMessage turns that into either a message or a reason for dropping it.
 */
#include "XmppEventsFactory.h"

#include "api/broadcast/BroadcastHelper.h"
#include "common/JsonHelper.h"
#include "common/JsonParts.h"
#include "model/events/XmppEventKinds.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"

#include <algorithm>

namespace Wavoret::Api::Events {

namespace {

using Common::JsonHelper;
using Common::JsonParts;
using namespace Types::Xmpp;

const QString TYPES = QStringLiteral("TYPES");

// The stream list items name their stream in the stream record only, and may carry logos relative
// to the service server.
void CompleteStreamList(XmppReplace::XmppReplaceStreamListItemEvent &event, const QString &server)
{
    if (!event.data())
        return;
    for (const auto &item : *event.data()) {
        if (!item || !item->stream())
            continue;
        const auto &stream = item->stream();
        if (item->currentlyPlaying())
            item->currentlyPlaying()->set_streamUID(stream->streamUID());
        stream->set_logo(Broadcast::BroadcastHelper::SetIconSource(server, stream->logo()));
    }
}

struct Events {
    QList<std::shared_ptr<XmppBaseEvent>> list;
    QString error;
    QStringList skipped;
};

Events ParseXmppEvents(const QString &eventsText, const Common::FlatDictionary &types, int sequenceNumber,
                       const QString &server)
{
    Events result;
    const auto array = JsonParts::ParseArray(eventsText);
    // Without an "events" array the result is empty but no error, so the caller still returns a
    // message, with no events in it.
    if (!array)
        return result;
    for (const JsonParts::Part &element : array->Parts()) {
        const auto object = JsonParts::ParseObject(element.text);
        if (!object)
            continue;
        const QString number = JsonHelper::GetNamedNumberValueFromJson(*object, QStringLiteral("TYPE"), -1);
        // Keys are compared as text: type 7 finds the table entry whose key is "7".
        const auto type =
            std::find_if(types.cbegin(), types.cend(), [&](const auto &entry) { return entry.first == number; });
        if (type == types.cend()) {
            result.error = QStringLiteral("the event type %1 is not in the \"TYPES\" table").arg(number);
            return result;
        }
        QString functionality = JsonHelper::GetNamedPartFromJson(*object, QStringLiteral("functionality"));
        // The part is JSON text, so a string still has its quotes; they are removed to leave the
        // bare word for the lookup.
        functionality.remove(QLatin1Char('"'));
        const XmppEventKind *kind = FindXmppEventKind(type->second, functionality);
        if (!kind)
            continue;
        auto read = kind->read(element.text.toUtf8());
        if (read.error || !read.value) {
            result.skipped << QString::fromUtf8(kind->contract.data(), qsizetype(kind->contract.size())) +
                                  QStringLiteral(": ") + (read.error ? read.error->message : QStringLiteral("null"));
            continue;
        }
        std::shared_ptr<XmppBaseEvent> event = std::move(read.value);
        // Set from the kind, not from the JSON; XmppManager sorts the events by this value and
        // casts the records on the strength of it.
        event->set_EventType(kind->eventType);
        switch (kind->eventType) {
        case Common::XmppEventType::BEGIN_EVENT:
        case Common::XmppEventType::END_EVENT:
        case Common::XmppEventType::REALIGNMENT_EVENT:
            event->set_revision(sequenceNumber);
            break;
        case Common::XmppEventType::REPLACE_STREAM_EVENT:
            CompleteStreamList(static_cast<XmppReplace::XmppReplaceStreamListItemEvent &>(*event), server);
            break;
        default:
            break;
        }
        result.list.append(std::move(event));
    }
    return result;
}

} // namespace

XmppEventsFactory::Result XmppEventsFactory::GetConvertedXmppMessage(const QString &xmppJsonMessage,
                                                                     const QString &wavoretServer)
{
    const auto object = JsonParts::ParseObject(xmppJsonMessage);
    if (!object)
        return {nullptr, QStringLiteral("the body is no JSON object"), {}};
    const Common::DictionaryResult types = JsonHelper::GetDictionaryFromJson(xmppJsonMessage, TYPES);
    if (!types)
        return {nullptr, types.error, {}};
    bool isNumber = false;
    // A sequence number that is absent or no whole number counts as 0: 12 gives 12, but 12.5 gives
    // 0.
    int sequenceNumber = JsonHelper::GetNamedPartFromJson(*object, QStringLiteral("sequenceNumber")).toInt(&isNumber);
    if (!isNumber)
        sequenceNumber = 0;
    // With the table cut out, nothing inside it can be taken for the "events" array.
    const QString rest = object->ObjectTextWithout(TYPES);
    const QString eventsText = JsonHelper::GetPartFromJson(rest, QStringLiteral("events"));
    // No table value counts as an empty table: the first event object then fails the type lookup
    // and drops the message, while an empty array passes.
    Events events =
        ParseXmppEvents(eventsText, types.value.value_or(Common::FlatDictionary{}), sequenceNumber, wavoretServer);
    if (!events.error.isEmpty())
        return {nullptr, events.error, {}};
    auto message = std::make_shared<XmppMessage>();
    // The list is set even when it is empty; ParseXmppMessage dereferences it unchecked.
    message->set_events(std::make_shared<QList<std::shared_ptr<XmppBaseEvent>>>(std::move(events.list)));
    return {std::move(message), {}, std::move(events.skipped)};
}

} // namespace Wavoret::Api::Events
