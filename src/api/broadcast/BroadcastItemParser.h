#pragma once
// The loop every answer factory runs over a list answer's "data": each element is read with the
// class its "TYPE" names, by a reader the factory chooses, and the readers of the entry kinds the
// factories share, each completing its entry's image addresses.

#include "api/broadcast/BroadcastHelper.h"
#include "common/JsonHelper.h"
#include "common/ObjectConverter.h"
#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Wavoret::Api::Broadcast {

struct ItemElement {
    QString typeName;
    QString text; // compact
    QString server;
};

struct ParsedItems {
    Model::RecordList<Types::Base::BroadcastBaseItem> items = Model::NewRecordList<Types::Base::BroadcastBaseItem>();
    QString error; // an entry whose type is not in the table fails the whole list
};

class BroadcastItemParser {
public:
    // Nothing means: skip the element.
    using Reader = std::function<std::shared_ptr<Types::Base::BroadcastBaseItem>(const ItemElement &)>;

    // A text that is no array gives the empty list; elements that are no objects are skipped.
    static ParsedItems Parse(const QString &jsonText, const Common::FlatDictionary &types, const QString &server,
                             const Reader &read);
    // The type name for a "TYPE" number; empty when the table lacks it.
    static QString TypeName(const Common::FlatDictionary &types, const QString &number);
    // True for a label meant to be shown as a tile of its own in the tile layout.
    static bool IsSmallTile(const ItemElement &element);

    static std::shared_ptr<Types::Base::BroadcastBaseItem> StreamListItem(const ItemElement &element);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> TrackHistoryItem(const ItemElement &element);
    // Labels and their kin (country, genre, artist, pinned, favourite list, language, category).
    template <class R>
    static std::shared_ptr<R> LabelLike(const ItemElement &element, Common::ItemType type);
    // The kinds radio lists and mixed lists share: stations, track history, labels and their kin.
    static std::shared_ptr<Types::Base::BroadcastBaseItem> RadioKindItem(const ItemElement &element);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> PodcastListItem(const ItemElement &element,
                                                                          Common::ItemType type);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> EpisodeListItem(const ItemElement &element);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> EpisodeDetailItem(const ItemElement &element);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> MediaArtistItem(const ItemElement &element);
    static std::shared_ptr<Types::Base::BroadcastBaseItem> FavoritesFavlistItem(const ItemElement &element);
    template <class R>
    static std::shared_ptr<R> Read(const QString &jsonText)
    {
        return Common::ObjectConverter::Deserialize<R>(jsonText);
    }
    // Read as R without touching the images (the small-tile road).
    template <class R>
    static std::shared_ptr<R> Plain(const ItemElement &element, Common::ItemType type);
    // The list view of a list answer: the body without "data", with the entries as its Data.
    // A single podcast or episode view with its podcast's logo completed; null when it cannot be read.
    template <class V>
    static std::shared_ptr<V> SingleViewWithPodcastLogo(const QString &jsonText, const QString &server)
    {
        auto view = Read<V>(jsonText);
        if (view && view->data() && view->data()->podcast()) {
            const auto &podcast = view->data()->podcast();
            podcast->set_logo(BroadcastHelper::SetIconSource(server, podcast->logo()));
        }
        return view;
    }
    template <class V>
    static std::shared_ptr<V> ReadListView(const QString &body, const ParsedItems &parsed);
    // Every entry gets the group, then its position mark.
    static void Finish(const ParsedItems &parsed, std::optional<Common::BroadcastType> group);
};

template <class R>
std::shared_ptr<R> BroadcastItemParser::Plain(const ItemElement &element, Common::ItemType type)
{
    auto item = Read<R>(element.text);
    if (item)
        item->set_ItemType(type);
    return item;
}

template <class V>
std::shared_ptr<V> BroadcastItemParser::ReadListView(const QString &body, const ParsedItems &parsed)
{
    auto view = Read<V>(Common::JsonHelper::DeletePartFromJson(body, QStringLiteral("data")));
    if (view)
        view->set_Data(parsed.items);
    return view;
}

template <class R>
std::shared_ptr<R> BroadcastItemParser::LabelLike(const ItemElement &element, Common::ItemType type)
{
    auto item = Read<R>(element.text);
    if (!item)
        return nullptr;
    item->set_ItemType(type);
    item->set_logo(BroadcastHelper::SetIconSource(element.server, item->logo()));
    return item;
}

} // namespace Wavoret::Api::Broadcast
