/*
 * Sorts an answer of the episode area by its broadcast type and stores the result in the caller's
 * answer. A single episode, a download entry and a list each go in through a different setter, and
 * a type other than the first two is read as a list. Only the list path uses the types dictionary
 * and can return an error text.
 */
#include "api/broadcast/episode/BroadcastEpisodeFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "model/episode/BroadcastEpisodeListView.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/episode/BroadcastPodcastSingleEpisodeView.h"

namespace Wavoret::Api::Broadcast::Episode {

using Types::Base::BroadcastAnswer;
using namespace Types::Podcast::Episode;
namespace Names = TypeNames;

QString BroadcastEpisodeFactory::GetBroadcastEpisodeAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                           const QString &wavoretServer, const QString &broadcastType,
                                                           const Common::FlatDictionary &typesDictionary) const
{
    if (broadcastType == Names::EpisodeSingle) {
        // A view that cannot be read also gives empty text and leaves the answer as it was, so
        // callers must look at the answer itself.
        if (auto view = BroadcastItemParser::SingleViewWithPodcastLogo<BroadcastPodcastSingleEpisodeView>(jsonText, wavoretServer))
            answer.set_BroadcastSingleViewAnswer(std::move(view));
        return {};
    }
    if (broadcastType == Names::EpisodeDownload) {
        auto item = BroadcastItemParser::Read<BroadcastPodcastEpisodeDownload>(jsonText);
        if (!item)
            return {};
        // The logo is set while the item is still held here; after the move below the local
        // pointer is not to be used.
        item->set_logo(BroadcastHelper::SetIconSource(wavoretServer, item->logo()));
        answer.set_BroadcastItem(std::move(item));
        return {};
    }
    // Only the "data" part goes through the item parser, while ReadListView below takes the full
    // text together with the parsed items.
    const auto parsed = ParseEpisodeBroadcastData(
        Common::JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")), typesDictionary, wavoretServer);
    if (!parsed.error.isEmpty())
        return parsed.error;
    if (auto view = BroadcastItemParser::ReadListView<BroadcastEpisodeListView>(jsonText, parsed))
        answer.set_BroadcastListViewAnswer(std::move(view));
    return {};
}

ParsedItems BroadcastEpisodeFactory::ParseEpisodeBroadcastData(const QString &jsonText,
                                                               const Common::FlatDictionary &typesDictionary,
                                                               const QString &wavoretServer) const
{
    // The return type is written out because the two returns, an item pointer and nullptr, would
    // not deduce to one type.
    auto read = [](const ItemElement &element) -> std::shared_ptr<Types::Base::BroadcastBaseItem> {
        if (element.typeName == Names::EpisodeDetailListItem)
            return BroadcastItemParser::EpisodeDetailItem(element);
        return nullptr;
    };
    auto parsed = BroadcastItemParser::Parse(jsonText, typesDictionary, wavoretServer, read);
    BroadcastItemParser::Finish(parsed, Common::BroadcastType::EPISODE);
    return parsed;
}

} // namespace Wavoret::Api::Broadcast::Episode
