/*
 * Builds the answers whose lists may mix radio, podcast, favourite-list and artist elements. The
 * favourites, favlist and mixed answers differ only in their view type and share ListAnswer; the
 * global search goes its own way because it carries two lists, "data" and "artists". Both ways use
 * ParseBroadcastData, which picks a reader for an element by its type name and ends with Finish.
 * An error text means the answer was not filled, but empty text can also mean that no view could
 * be read.
 */
#include "api/broadcast/other/BroadcastOtherFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "model/base/BroadcastFavoritesListView.h"
#include "model/base/BroadcastMixedListView.h"
#include "model/favlists/FavoritesFavlistResultSet.h"
#include "model/globalsearch/GlobalSearchListView.h"

namespace Wavoret::Api::Broadcast::Other {

using Common::JsonHelper;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;
namespace Names = TypeNames;

// V is the view model to read, and set_BroadcastListViewAnswer must accept a pointer to it. As the
// template is defined in a source file, other sources cannot instantiate it on their own; a new
// view type needs a method here.
template <class V>
QString BroadcastOtherFactory::ListAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                          const QString &wavoretServer, const Common::FlatDictionary &typesDictionary,
                                          bool setColoredEdge) const
{
    const auto parsed = ParseBroadcastData(JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")),
                                           typesDictionary, wavoretServer, setColoredEdge);
    // Returns before the answer is touched, so a failed parse leaves it as it was.
    if (!parsed.error.isEmpty())
        return parsed.error;
    // A null view is no error: the answer stays unset and the text empty.
    if (auto view = BroadcastItemParser::ReadListView<V>(jsonText, parsed))
        answer.set_BroadcastListViewAnswer(std::move(view));
    return {};
}

QString BroadcastOtherFactory::GetBroadcastFavoritesAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                           const QString &wavoretServer,
                                                           const Common::FlatDictionary &typesDictionary,
                                                           bool setColoredEdge) const
{
    return ListAnswer<Types::Base::BroadcastFavoritesListView>(answer, jsonText, wavoretServer, typesDictionary,
                                                               setColoredEdge);
}

QString BroadcastOtherFactory::GetBroadcastFavlistSetAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                            const QString &wavoretServer,
                                                            const Common::FlatDictionary &typesDictionary,
                                                            bool setColoredEdge) const
{
    return ListAnswer<Types::Favlists::FavoritesFavlistResultSet>(answer, jsonText, wavoretServer, typesDictionary,
                                                                  setColoredEdge);
}

QString BroadcastOtherFactory::GetBroadcastMixedAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                       const QString &wavoretServer,
                                                       const Common::FlatDictionary &typesDictionary,
                                                       bool setColoredEdge) const
{
    return ListAnswer<Types::Base::BroadcastMixedListView>(answer, jsonText, wavoretServer, typesDictionary,
                                                           setColoredEdge);
}

QString BroadcastOtherFactory::GetGlobalSearchAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                     const QString &wavoretServer,
                                                     const Common::FlatDictionary &typesDictionary,
                                                     bool setColoredEdge) const
{
    // The two lists are parsed apart, with the same dictionary and server. An error in either ends
    // the whole answer, and one in "data" is reported without looking at "artists".
    const auto data = ParseBroadcastData(JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")),
                                         typesDictionary, wavoretServer, setColoredEdge);
    if (!data.error.isEmpty())
        return data.error;
    const auto artists = ParseBroadcastData(JsonHelper::GetPartFromJson(jsonText, QStringLiteral("artists")),
                                            typesDictionary, wavoretServer, setColoredEdge);
    if (!artists.error.isEmpty())
        return artists.error;
    // The outer call works on the text the inner one returns, so rest lacks both lists while
    // jsonText stays whole. The view is read from this shorter text because the elements of both
    // lists need the parsing by type name done above.
    const QString rest =
        JsonHelper::DeletePartFromJson(JsonHelper::DeletePartFromJson(jsonText, QStringLiteral("data")),
                                       QStringLiteral("artists"));
    auto view = BroadcastItemParser::Read<Types::GlobalSearch::GlobalSearchListView>(rest);
    if (!view)
        return {};
    // Both lists are put in before the view is moved into the answer, as the local pointer is not
    // to be used after the move.
    view->set_Data(data.items);
    view->set_Artists(artists.items);
    answer.set_BroadcastListViewAnswer(std::move(view));
    return {};
}

ParsedItems BroadcastOtherFactory::ParseBroadcastData(const QString &jsonText,
                                                      const Common::FlatDictionary &typesDictionary,
                                                      const QString &wavoretServer, bool setColoredEdge) const
{
    // The reader picks by type name. With setColoredEdge true, an EpisodeListItem element comes
    // out with the left rail and the group PODCAST, while a MediaArtist element is returned at
    // once with neither set here.
    auto read = [setColoredEdge](const ItemElement &element) -> std::shared_ptr<BroadcastBaseItem> {
        const QString &name = element.typeName;
        std::shared_ptr<BroadcastBaseItem> podcastItem;
        // Only the podcast and episode branches go on to the shared settings below; the others
        // return directly, so setColoredEdge has no effect on them. A name that matches none of
        // the branches is left to RadioKindItem.
        if (name == Names::PodcastListItem)
            podcastItem = BroadcastItemParser::PodcastListItem(element, Common::ItemType::BROADCAST_PODCAST_PODCAST_LIST_ITEM);
        else if (name == Names::EpisodeListItem)
            podcastItem = BroadcastItemParser::EpisodeListItem(element);
        else if (name == Names::MediaArtist)
            return BroadcastItemParser::MediaArtistItem(element);
        else if (name == Names::FavoritesFavlist)
            return BroadcastItemParser::FavoritesFavlistItem(element);
        else
            return BroadcastItemParser::RadioKindItem(element);
        // Stays null when the podcast or episode could not be read, and null is then returned as
        // it is.
        if (podcastItem) {
            podcastItem->set_IsLeftRailExist(setColoredEdge);
            // Set item by item because the call of Finish below names no type for the list.
            podcastItem->set_BroadcastGroupType(Common::BroadcastType::PODCAST);
        }
        return podcastItem;
    };
    auto parsed = BroadcastItemParser::Parse(jsonText, typesDictionary, wavoretServer, read);
    // One type for the whole list would not fit elements of different kinds, so none is given;
    // podcast and episode items already have theirs from the reader.
    BroadcastItemParser::Finish(parsed, std::nullopt);
    return parsed;
}

} // namespace Wavoret::Api::Broadcast::Other
