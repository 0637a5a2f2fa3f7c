/*
 * Looks up a server event's name and functionality in a constant table whose rows give the
 * record's contract name, its event type and the function that reads it. Kind builds each row from
 * one record class, so contract and reader always belong together.
 */
#include "XmppEventKinds.h"

#include "model/events/XmppDeleteFavListItemEvent.h"
#include "model/events/XmppInsertFavListItemEvent.h"
#include "model/events/XmppRefreshBaseItemEvent.h"
#include "model/events/XmppReplaceFavListItemEvent.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"
#include "model/events/XmppTrackRealignmentEvent.h"

#include <QLatin1String>

#include <array>

namespace Wavoret::Types::Xmpp {

namespace {

// Gives the readers of different record classes one signature, so that the table can hold them as
// plain function pointers; the error is passed on with the value.
template <class R>
Contracts::ReadResult<std::shared_ptr<XmppBaseEvent>> ReadAs(QByteArrayView json)
{
    auto read = Contracts::Read<R>(json);
    return {std::move(read.value), std::move(read.error)};
}

template <class R>
constexpr XmppEventKind Kind(std::string_view kind, std::string_view functionality, Common::XmppEventType type)
{
    return {kind, functionality, R::ContractName, type, &ReadAs<R>};
}

using enum Common::XmppEventType;
// One kind may fill several rows: ReplaceItems gives station entries for "broadcast" and favourite
// lists for "favorites". The two RefreshList rows differ in functionality alone, and any other
// functionality finds no row.
constexpr std::array kKinds = {
    Kind<XmppTrackBeginEvent>("jData.events.TrackBeginShoutcast", {}, BEGIN_EVENT),
    Kind<XmppTrackEndEvent>("jData.events.TrackEndShoutcast", {}, END_EVENT),
    Kind<XmppTrackRealignmentEvent>("jData.events.TrackShoutcastRealignment", {}, REALIGNMENT_EVENT),
    Kind<XmppRefresh::XmppRefreshBaseItemEvent>("jData.events.List.RefreshList", "broadcast", REFRESH_EVENT),
    Kind<XmppRefresh::XmppRefreshBaseItemEvent>("jData.events.List.RefreshList", "favorites", REFRESH_EVENT),
    Kind<XmppReplace::XmppReplaceStreamListItemEvent>("jData.events.List.ReplaceItems", "broadcast",
                                                      REPLACE_STREAM_EVENT),
    Kind<XmppReplace::XmppReplaceFavListItemEvent>("jData.events.List.ReplaceItems", "favorites",
                                                   REPLACE_FAVLIST_EVENT),
    Kind<XmppInsert::XmppInsertFavListItemEvent>("jData.events.List.InsertItems", "favorites", INSERT_FAVLIST_EVENT),
    Kind<XmppDelete::XmppDeleteFavListItemEvent>("jData.events.List.DeleteItems", "favorites", DELETE_FAVLIST_EVENT),
};

// Compares exactly, case included, and without building a QString; the table's texts must
// therefore stay within Latin-1.
bool Same(std::string_view expected, QStringView text)
{
    return QLatin1String(expected.data(), qsizetype(expected.size())) == text;
}

} // namespace

const XmppEventKind *FindXmppEventKind(QStringView kind, QStringView functionality)
{
    for (const XmppEventKind &entry : kKinds) {
        // A row with empty functionality takes any text, and the first match wins, so such a row
        // would hide later rows of its kind. The returned pointer stays valid because the table is
        // static.
        if (Same(entry.kind, kind) && (entry.functionality.empty() || Same(entry.functionality, functionality)))
            return &entry;
    }
    return nullptr;
}

} // namespace Wavoret::Types::Xmpp
