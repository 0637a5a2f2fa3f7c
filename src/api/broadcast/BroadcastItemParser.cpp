/*
 * Turns the array of a list answer into typed records. Parse resolves each element's type name and
 * passes name, text and server to a reader; the readers here deserialize the text, set the item
 * type and, for most kinds, complete image addresses. A null from a reader drops that entry,
 * whereas an unresolved type gives up the whole list. Finish belongs after Parse, once the list
 * has its final length, since the position marks depend on it.
 */
#include "api/broadcast/BroadcastItemParser.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "common/Helper.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/radio/BroadcastRadioArtistItem.h"
#include "model/radio/BroadcastRadioCountryItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/favlists/FavoritesFavlist.h"
#include "model/media/MediaArtist.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioGenreItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioTrackHistoryListItem.h"


#include <algorithm>

namespace Wavoret::Api::Broadcast {

using Common::ItemType;
using Common::JsonHelper;
using Common::JsonParts;
using Types::Base::BroadcastBaseItem;

// Calls read once per object element, in array order, and keeps that order in the result. Callers
// should look at error before using items, because an empty list alone can also mean an empty
// array or a text that is no array.
ParsedItems BroadcastItemParser::Parse(const QString &jsonText, const Common::FlatDictionary &types,
                                       const QString &server, const Reader &read)
{
    ParsedItems result;
    const auto array = JsonParts::ParseArray(jsonText);
    if (!array)
        return result;
    for (const auto &element : array->Parts()) {
        const auto object = JsonParts::ParseObject(element.text);
        if (!object)
            continue;
        // The number is handled as text, since the table's keys are compared as text; -1 is the
        // fallback passed for a missing "TYPE".
        const QString number = JsonHelper::GetNamedNumberValueFromJson(*object, QStringLiteral("TYPE"), -1);
        const QString typeName = TypeName(types, number);
        if (typeName.isEmpty()) {
            result.error = QStringLiteral("the item type %1 is not in the \"TYPES\" table").arg(number);
            // Entries read so far are discarded, so an error never comes with part of a list.
            result.items = Model::NewRecordList<BroadcastBaseItem>();
            return result;
        }
        // A reader's null is no error: the entry is left out and the loop goes on.
        if (auto item = read({typeName, element.text, server}))
            result.items->append(std::move(item));
    }
    return result;
}

// A name stored as empty text looks the same as a missing number, and Parse fails the list in both
// cases.
QString BroadcastItemParser::TypeName(const Common::FlatDictionary &types, const QString &number)
{
    const auto entry = std::find_if(types.cbegin(), types.cend(), [&](const auto &pair) { return pair.first == number; });
    return entry == types.cend() ? QString() : entry->second;
}

// Both conditions must hold: the tile mode is "normal" and the element carries the small style.
// The style is found by plain text search, which works because the element's text is compact; a
// space after the colon would prevent the match.
bool BroadcastItemParser::IsSmallTile(const ItemElement &element)
{
    return Common::Helper::GetTilemodeStatus() == QLatin1String("normal") &&
           element.text.contains(QLatin1String("\"customStyle\":\"small\""));
}

// An entry without its stream part is dropped, as logo and flag both live there. The stream is
// changed in place, so the item needs no setter call for it.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::StreamListItem(const ItemElement &element)
{
    auto item = Read<Types::Radio::BroadcastRadioListItem>(element.text);
    if (!item || !item->stream())
        return nullptr;
    item->set_ItemType(ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM);
    const auto &stream = item->stream();
    stream->set_logo(BroadcastHelper::SetIconSource(element.server, stream->logo()));
    stream->set_flag(BroadcastHelper::SetIconSource(element.server, stream->flag()));
    return item;
}

// The cover goes through the track history variant, so a track without one shows the default cover
// instead of nothing.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::TrackHistoryItem(const ItemElement &element)
{
    auto item = Read<Types::Radio::BroadcastRadioTrackHistoryListItem>(element.text);
    if (!item || !item->track())
        return nullptr;
    item->set_ItemType(ItemType::BROADCAST_RADIO_TRACK_HISTORY_LIST_ITEM);
    item->track()->set_coverURL(BroadcastHelper::SetIconSourceForTrackHistory(element.server, item->track()->coverURL()));
    return item;
}

// The caller supplies the item type, so one record class can serve several kinds of podcast entry.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::PodcastListItem(const ItemElement &element, ItemType type)
{
    auto item = Read<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem>(element.text);
    if (!item || !item->podcast())
        return nullptr;
    item->set_ItemType(type);
    item->podcast()->set_logo(BroadcastHelper::SetIconSource(element.server, item->podcast()->logo()));
    return item;
}

// The image belongs to the podcast part of the episode entry, so an entry lacking that part is
// dropped.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::EpisodeListItem(const ItemElement &element)
{
    auto item = Read<Types::Podcast::Episode::BroadcastPodcastEpisodeListItem>(element.text);
    if (!item || !item->podcast())
        return nullptr;
    item->set_ItemType(ItemType::BROADCAST_PODCAST_EPISODE_LIST_ITEM);
    item->podcast()->set_logo(BroadcastHelper::SetIconSource(element.server, item->podcast()->logo()));
    return item;
}

// Uses Plain, so any image addresses stay as the server sent them; null when the text cannot be
// read.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::EpisodeDetailItem(const ItemElement &element)
{
    return Plain<Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(
        element, ItemType::BROADCAST_PODCAST_EPISODE_DETAIL_LIST_ITEM);
}

// Sets the group itself. It survives Finish only when Finish is called without a group, as a given
// group overwrites it.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::MediaArtistItem(const ItemElement &element)
{
    auto item = Read<Types::Media::MediaArtist>(element.text);
    if (!item)
        return nullptr;
    item->set_ItemType(ItemType::MEDIA_ARTIST);
    item->set_coverUrl(BroadcastHelper::SetIconSource(element.server, item->coverUrl()));
    item->set_BroadcastGroupType(Common::BroadcastType::ARTIST);
    return item;
}

std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::FavoritesFavlistItem(const ItemElement &element)
{
    return Plain<Types::Favlists::FavoritesFavlist>(element, ItemType::FAVORITES_FAV_LIST);
}

// Compares the type name with each kind in turn. A name outside these kinds gives null, which
// Parse treats as an entry to skip when this result is passed on by a reader.
std::shared_ptr<BroadcastBaseItem> BroadcastItemParser::RadioKindItem(const ItemElement &element)
{
    namespace Names = TypeNames;
    const QString &name = element.typeName;
    if (name == Names::StreamListItem)
        return StreamListItem(element);
    if (name == Names::TrackHistoryListItem)
        return TrackHistoryItem(element);
    if (name == Names::Country)
        return LabelLike<Types::Radio::BroadcastRadioCountryItem>(element, ItemType::BROADCAST_COUNTRY);
    if (name == Names::Genre)
        return LabelLike<Types::Radio::BroadcastRadioGenreItem>(element, ItemType::BROADCAST_GENRE);
    if (name == Names::Artist)
        return LabelLike<Types::Radio::BroadcastRadioArtistItem>(element, ItemType::BROADCAST_ARTIST);
    if (name == Names::PinnedItem)
        return LabelLike<Types::Base::BroadcastPinnedItem>(element, ItemType::BROADCAST_PINNED_ITEM);
    if (name == Names::FavList) {
        auto item = LabelLike<Types::Base::BroadcastFavListItem>(element, ItemType::BROADCAST_FAV_LIST);
        // LabelLike gives null for an unreadable element, so the colour is set only on a real
        // item.
        if (item)
            item->set_color(Names::ListTileColor);
        return item;
    }
    if (name == Names::Label) {
        // A small tile is read as a station entry, so it takes the item type of a stream. It goes
        // through Plain and not StreamListItem, which would drop a label that has no stream part;
        // its images are therefore not completed.
        if (IsSmallTile(element))
            return Plain<Types::Radio::BroadcastRadioListItem>(element, ItemType::BROADCAST_RADIO_STREAM_LIST_ITEM);
        return LabelLike<Types::Base::BroadcastLabelItem>(element, ItemType::BROADCAST_LABEL);
    }
    return nullptr;
}

// Although parsed is const, its list is held by pointer, so the marks land in the caller's
// records. The list itself must exist, as it does in every result of Parse.
void BroadcastItemParser::Finish(const ParsedItems &parsed, std::optional<Common::BroadcastType> group)
{
    // Without a group, whatever the readers set stays, such as ARTIST from MediaArtistItem.
    if (group)
        for (const auto &item : *parsed.items)
            item->set_BroadcastGroupType(*group);
    // The return value is the same list and can be ignored.
    BroadcastHelper::NumerateTheItems(parsed.items);
}

} // namespace Wavoret::Api::Broadcast
