/*
 * Turns a dashboard answer into a list view with typed items. GetBroadcastDashboardAnswer cuts the
 * "data" part out of the JSON and gives it to ParseBroadcastData, whose reader picks a model for
 * an element by its type name. ReadListView then joins the parsed items with the full text, and
 * the view goes into the caller's answer. Nothing is stored between calls, and an error text is
 * returned in place of a view when the parse reports one.
 */
#include "api/broadcast/dashboard/BroadcastDashboardFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/dashboard/BroadcastDashboardListView.h"

namespace Wavoret::Api::Broadcast::Dashboard {

using Common::ItemType;
using Types::Base::BroadcastAnswer;
using Types::Base::BroadcastBaseItem;
namespace Names = TypeNames;

namespace {

// Gives null when the type name is not handled, the element cannot be read or a label is left out
// on purpose, so callers must check the result.
std::shared_ptr<BroadcastBaseItem> ReadItem(const ItemElement &element)
{
    const QString &name = element.typeName;
    if (name == Names::StreamListItem)
        return BroadcastItemParser::StreamListItem(element);
    if (name == Names::PinnedItem) {
        // the podcast placeholder keeps its logo as read: its picture is a resource of the views
        auto item = BroadcastItemParser::Read<Types::Base::BroadcastPinnedItem>(element.text);
        if (!item)
            return nullptr;
        item->set_ItemType(ItemType::BROADCAST_PINNED_ITEM);
        // Marker and navigation target must both match: a logo with the marker but another target
        // still goes through SetIconSource, as does an empty logo.
        const bool placeholder = !item->logo().isEmpty() &&
                                 item->logo().contains(QLatin1String("WORKAROUND_FOR_MISSING_ICON")) &&
                                 item->navigationTargetType().contains(Names::PodcastBrowse);
        if (!placeholder)
            item->set_logo(BroadcastHelper::SetIconSource(element.server, item->logo()));
        item->set_color(Names::ListTileColor);
        return item;
    }
    if (name == Names::FavList) {
        auto item = BroadcastItemParser::LabelLike<Types::Base::BroadcastFavListItem>(element,
                                                                                     ItemType::BROADCAST_FAV_LIST);
        // LabelLike may give null, so the colour is set only on a real item.
        if (item)
            item->set_color(Names::ListTileColor);
        return item;
    }
    if (name == Names::Label) {
        auto item = BroadcastItemParser::LabelLike<Types::Base::BroadcastLabelItem>(element, ItemType::BROADCAST_LABEL);
        // Labels with one of these two styles get no item on the dashboard; a label with another
        // style is kept.
        if (item && (item->customStyle() == QLatin1String("radiohome") ||
                     item->customStyle() == QLatin1String("podcasthome")))
            return nullptr;
        return item;
    }
    if (name == Names::PodcastListItem)
        return BroadcastItemParser::PodcastListItem(element, ItemType::BROADCAST_PODCAST_EPISODE_LIST_ITEM);
    return nullptr;
}

} // namespace

QString BroadcastDashboardFactory::GetBroadcastDashboardAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                               const QString &wavoretServer,
                                                               const Common::FlatDictionary &typesDictionary) const
{
    const auto parsed = ParseBroadcastData(Common::JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")),
                                           typesDictionary, wavoretServer);
    // Leaves before the answer is touched, so it holds what it held before the call.
    if (!parsed.error.isEmpty())
        return parsed.error;
    // When no view can be read, the answer stays unset and the returned text is still empty; empty
    // text alone does not prove that a view is there.
    if (auto view = BroadcastItemParser::ReadListView<Types::Dashboard::BroadcastDashboardListView>(jsonText, parsed))
        answer.set_BroadcastListViewAnswer(std::move(view));
    return {};
}

ParsedItems BroadcastDashboardFactory::ParseBroadcastData(const QString &jsonText,
                                                          const Common::FlatDictionary &typesDictionary,
                                                          const QString &wavoretServer) const
{
    // Wraps ReadItem so that the left rail is set in one place whatever the kind of item; null
    // passes through unchanged.
    auto read = [](const ItemElement &element) {
        auto item = ReadItem(element);
        if (item)
            item->set_IsLeftRailExist(true);
        return item;
    };
    auto parsed = BroadcastItemParser::Parse(jsonText, typesDictionary, wavoretServer, read);
    // Works on the parsed list, so it has to come after Parse; DASHBOARD is the one type given for
    // the whole list.
    BroadcastItemParser::Finish(parsed, Common::BroadcastType::DASHBOARD);
    return parsed;
}

} // namespace Wavoret::Api::Broadcast::Dashboard
