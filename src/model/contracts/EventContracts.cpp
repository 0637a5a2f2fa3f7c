/*
 * Adds 24 contracts to the shared table: 23 for records and one for a list of favourite lists.
 * Nothing is read or written at this point; each entry only carries a pointer to the function that
 * reads a text as its type and writes the result back. AllContracts runs this after the station
 * family and before the session family, and the table is not changed once it is built.
 */
#include "model/contracts/ContractFamilies.h"

#include "model/dashboard/BroadcastDashboardListView.h"
#include "model/events/XmppDeleteFavListItemEvent.h"
#include "model/events/XmppInsertFavListItemEvent.h"
#include "model/events/XmppRefreshBaseItemEvent.h"
#include "model/events/XmppReplaceFavListItemEvent.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "model/events/XmppTrackBeginEvent.h"
#include "model/events/XmppTrackEndEvent.h"
#include "model/events/XmppTrackRealignmentEvent.h"
#include "model/favlists/FavoritesFavlistResultSet.h"
#include "model/globalsearch/GlobalSearchListView.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/media/MediaArtistExtended.h"

namespace Wavoret::Contracts {

// Contracts of the server events, favourites, search, dashboard, local files and media.
void AddEventContracts(std::vector<ContractEntry> &table)
{
    using namespace Types::Xmpp;
    using namespace Types::Xmpp::XmppRefresh;
    using namespace Types::Xmpp::XmppReplace;
    using namespace Types::Xmpp::XmppInsert;
    using namespace Types::Xmpp::XmppDelete;
    using namespace Types::Favlists;
    using Types::Dashboard::BroadcastDashboardListView;
    using Types::GlobalSearch::GlobalSearchListView;
    using namespace Types::Local;
    using namespace Types::Media;
    using Types::StaticInfo::WebContent;
    // Order matters here too: a new entry in this list moves the session contracts one place on,
    // and anything that picks a contract by its place would then get another one. An event base
    // class has its own entry beside the classes derived from it, since a contract is found by
    // exact name and does not stand in for a derived one.
    table.insert(table.end(), {
        RecordContract<XmppBaseEvent>(),
        RecordContract<XmppEndBeginBase>(),
        RecordContract<XmppTrackBeginEvent>(),
        RecordContract<XmppTrackEndEvent>(),
        RecordContract<XmppTrackRealignmentEvent>(),
        RecordContract<XmppPosition>(),
        RecordContract<XmppReplaceStreamListItemEvent>(),
        RecordContract<XmppReplaceBaseItemEvent>(),
        RecordContract<XmppReplaceFavListItemEvent>(),
        RecordContract<XmppRefreshBaseItemEvent>(),
        RecordContract<XmppInsertFavListItemEvent>(),
        RecordContract<XmppInsertBaseItemEvent>(),
        RecordContract<XmppDeleteFavListItemEvent>(),
        RecordContract<XmppDeleteBaseItemEvent>(),
        RecordContract<FavoritesFavlist>(),
        RecordContract<FavoritesFavlistResultSet>(),
        RecordContract<GlobalSearchListView>(),
        RecordContract<BroadcastDashboardListView>(),
        RecordContract<BroadcastLocalFile>(),
        RecordContract<BroadcastLocalSingleFileEntity>(),
        RecordContract<MediaArtist>(),
        RecordContract<MediaArtistExtended>(),
        RecordContract<WebContent>(),
        ListContract<std::shared_ptr<FavoritesFavlist>>("ArrayOfFavoritesFavlist"),
    });
}

} // namespace Wavoret::Contracts
