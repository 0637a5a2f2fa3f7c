// Server message bodies as the event channel reads them, from arbitrary bytes: the whole input is
// the body text. The channel hands the events out by their EventType and casts them to that kind's
// record, so each event must be the record its type says.

#include "api/xmpp/XmppEventsFactory.h"
#include "model/events/XmppDeleteFavListItemEvent.h"
#include "model/events/XmppInsertFavListItemEvent.h"
#include "model/events/XmppRefreshBaseItemEvent.h"
#include "model/events/XmppReplaceFavListItemEvent.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"
#include "model/events/XmppTrackRealignmentEvent.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace Wavoret::Types::Xmpp;
using Wavoret::Common::XmppEventType;

// Passes when the event's dynamic type is R or a class derived from it. The pointer form of the
// cast yields null on a mismatch, where the reference form would throw.
template <class R>
bool Is(const XmppBaseEvent &event)
{
    return dynamic_cast<const R *>(&event) != nullptr;
}

bool IsItsRecord(const XmppBaseEvent &event)
{
    switch (event.EventType()) {
    case XmppEventType::REFRESH_EVENT:
        return Is<XmppRefresh::XmppRefreshBaseItemEvent>(event);
    case XmppEventType::BEGIN_EVENT:
        return Is<XmppTrackBeginEvent>(event);
    case XmppEventType::END_EVENT:
        return Is<XmppTrackEndEvent>(event);
    case XmppEventType::REALIGNMENT_EVENT:
        return Is<XmppTrackRealignmentEvent>(event);
    case XmppEventType::REPLACE_STREAM_EVENT:
        return Is<XmppReplace::XmppReplaceStreamListItemEvent>(event);
    case XmppEventType::REPLACE_FAVLIST_EVENT:
        return Is<XmppReplace::XmppReplaceFavListItemEvent>(event);
    case XmppEventType::INSERT_FAVLIST_EVENT:
        return Is<XmppInsert::XmppInsertFavListItemEvent>(event);
    case XmppEventType::DELETE_FAVLIST_EVENT:
        return Is<XmppDelete::XmppDeleteFavListItemEvent>(event);
    // A type without a case above counts as a mismatch, so a new kind of event traps here once the
    // factory emits it, until its record is added.
    default:
        return false;
    }
}

// Station logos end up absolute, and the playing entry names its stream.
bool IsCompleted(const XmppReplace::XmppReplaceStreamListItemEvent &event)
{
    // An event without a list has nothing to complete and passes.
    if (!event.data())
        return true;
    for (const auto &item : *event.data()) {
        // Null entries and entries without a stream are skipped, not failed; the checks below
        // dereference the stream.
        if (!item || !item->stream())
            continue;
        const QString logo = item->stream()->logo();
        // An empty logo passes, but one left as "/img/a.png" fails the whole event.
        if (!logo.isEmpty() && !logo.contains(QLatin1String("http://")) && !logo.contains(QLatin1String("https://")))
            return false;
        // Checked only when something is playing: an entry naming stream "7" inside stream "9"
        // fails.
        if (item->currentlyPlaying() && item->currentlyPlaying()->streamUID() != item->stream()->streamUID())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, and empty input is passed on as an empty body.
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto result = Wavoret::Api::Events::XmppEventsFactory::GetConvertedXmppMessage(body, "events.example.net");
    if (!result.message) {
        // A rejected body must give a reason; silence traps.
        if (result.error.isEmpty())
            __builtin_trap();
        return 0;
    }
    // The list may be empty but must exist, since the loop dereferences it.
    if (!result.message->events())
        __builtin_trap();
    for (const auto &event : *result.message->events()) {
        // This has to come before the static_cast below, which does no check of its own at run
        // time.
        if (!event || !IsItsRecord(*event))
            __builtin_trap();
        if (event->EventType() == XmppEventType::REPLACE_STREAM_EVENT &&
            !IsCompleted(static_cast<const XmppReplace::XmppReplaceStreamListItemEvent &>(*event)))
            __builtin_trap();
    }
    return 0;
}
