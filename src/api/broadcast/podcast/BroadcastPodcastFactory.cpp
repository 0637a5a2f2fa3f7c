/*
 * Turns the JSON of a podcast reply into a typed view and stores it in the caller's answer. A
 * single podcast is read straight into its view; a list first has its "data" part parsed into
 * items, which are then joined with the view read from the whole text. ParsePodcastBroadcastData
 * does the item step by giving the shared parser a function that maps type names to item classes.
 * An empty return text does not prove that the answer was filled, since unreadable views and
 * unknown broadcast types end that way too.
 */
#include "api/broadcast/podcast/BroadcastPodcastFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/podcast/BroadcastPodcastCategoryItem.h"
#include "model/podcast/BroadcastPodcastLanguageItem.h"
#include "model/podcast/BroadcastPodcastListView.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"

namespace Wavoret::Api::Broadcast::Podcast {

using Common::ItemType;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;
using Types::Podcast::Podcast::BroadcastPodcastListView;
using Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView;
namespace Names = TypeNames;

QString BroadcastPodcastFactory::GetBroadcastPodcastAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                           const QString &wavoretServer, const QString &broadcastType,
                                                           const Common::FlatDictionary &typesDictionary) const
{
    // A single podcast has no item list, so the types table is not consulted. If the view cannot
    // be read, the answer stays as it was and the text is still empty.
    if (broadcastType == Names::PodcastSingle) {
        if (auto view = BroadcastItemParser::SingleViewWithPodcastLogo<BroadcastPodcastSinglePodcastView>(jsonText, wavoretServer))
            answer.set_BroadcastSingleViewAnswer(std::move(view));
        return {};
    }
    if (broadcastType != Names::PodcastBrowse)
        return {};
    // The item parser gets only the "data" part, while ReadListView below needs the full text for
    // the fields around it.
    const auto parsed = ParsePodcastBroadcastData(
        Common::JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")), typesDictionary, wavoretServer);
    // Checked before the view is read, so a failed item parse leaves the answer unchanged.
    if (!parsed.error.isEmpty())
        return parsed.error;
    auto view = BroadcastItemParser::ReadListView<BroadcastPodcastListView>(jsonText, parsed);
    if (!view)
        return {};
    // Has to happen before the view is moved into the answer, because the local pointer must not
    // be used after that.
    view->set_breadcrumbs(BroadcastHelper::ParseBreadcrumbData(wavoretServer, view->breadcrumbs()));
    answer.set_BroadcastListViewAnswer(std::move(view));
    return {};
}

ParsedItems BroadcastPodcastFactory::ParsePodcastBroadcastData(const QString &jsonText,
                                                               const Common::FlatDictionary &typesDictionary,
                                                               const QString &wavoretServer) const
{
    using namespace Types::Podcast::Podcast;
    // Called with one element and chooses its class by the resolved type name. It captures
    // nothing, so the choice depends on the element alone.
    auto read = [](const ItemElement &element) -> std::shared_ptr<BroadcastBaseItem> {
        const QString &name = element.typeName;
        if (name == Names::PinnedItem)
            return BroadcastItemParser::LabelLike<Types::Base::BroadcastPinnedItem>(element,
                                                                                   ItemType::BROADCAST_PINNED_ITEM);
        if (name == Names::FavList)
            return BroadcastItemParser::LabelLike<Types::Base::BroadcastFavListItem>(element,
                                                                                    ItemType::BROADCAST_FAV_LIST);
        if (name == Names::Label) {
            // A label drawn as a small tile becomes a podcast list item, with the same item type
            // as a real one further down but built by the plain reader. The test must come before
            // the general label return, or small tiles would end up as ordinary labels.
            if (BroadcastItemParser::IsSmallTile(element))
                return BroadcastItemParser::Plain<BroadcastPodcastPodcastListItem>(
                    element, ItemType::BROADCAST_PODCAST_PODCAST_LIST_ITEM);
            return BroadcastItemParser::LabelLike<Types::Base::BroadcastLabelItem>(element, ItemType::BROADCAST_LABEL);
        }
        if (name == Names::PodcastLanguage)
            return BroadcastItemParser::LabelLike<BroadcastPodcastLanguageItem>(element,
                                                                               ItemType::BROADCAST_PODCAST_LANGUAGE);
        if (name == Names::PodcastCategory)
            return BroadcastItemParser::LabelLike<BroadcastPodcastCategoryItem>(element,
                                                                               ItemType::BROADCAST_PODCAST_CATEGORY);
        if (name == Names::PodcastListItem)
            return BroadcastItemParser::PodcastListItem(element, ItemType::BROADCAST_PODCAST_PODCAST_LIST_ITEM);
        if (name == Names::EpisodeDetailListItem)
            return BroadcastItemParser::EpisodeDetailItem(element);
        // A type name without a branch above yields null in place of an item, so a new kind of
        // element needs its own branch.
        return nullptr;
    };
    auto parsed = BroadcastItemParser::Parse(jsonText, typesDictionary, wavoretServer, read);
    // Runs whether or not parsing reported an error; the error stays in the result for the caller
    // to test.
    BroadcastItemParser::Finish(parsed, Common::BroadcastType::PODCAST);
    return parsed;
}

} // namespace Wavoret::Api::Broadcast::Podcast
