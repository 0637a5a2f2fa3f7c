/*
 * Maps a view's type name to one of eight areas through a fixed table, then lets the matching area
 * method fill one shared answer object. The answer text is split first: the "TYPES" table travels
 * as a dictionary, the rest as the body. The name comes from the caller or, failing that, from the
 * dictionary. The area methods report trouble as a text, and that text decides whether the filled
 * object or a fresh empty one is returned.
 */
#include "api/broadcast/BroadcastFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"

#include <array>

namespace Wavoret::Api::Broadcast {

using Common::JsonHelper;
using Types::Base::BroadcastAnswer;
namespace Names = TypeNames;

namespace {

// Four areas have a factory of their own; Favorites, FavlistSet, Mixed and GlobalSearch are all
// served by otherFactory.
enum class Area { Radio, Podcast, Episode, Dashboard, Favorites, FavlistSet, Mixed, GlobalSearch };

struct ViewRow {
    QLatin1String name;
    Area area;
};

// The size must equal the number of rows. A spare row would be zero-filled, with an empty name and
// Area::Radio, and FindView would then match it for an empty type name.
constexpr std::array<ViewRow, 20> kViews{{
    {Names::RadioHome, Area::Radio},
    {Names::RadioBrowse, Area::Radio},
    {Names::RadioSearch, Area::Radio},
    {Names::RadioFavorite, Area::Radio},
    {Names::RadioBlackList, Area::Radio},
    {Names::RadioRecording, Area::Radio},
    {Names::RadioSimple, Area::Radio},
    {Names::RadioTrackHistory, Area::Radio},
    {Names::RadioSingleStation, Area::Radio},
    {Names::PodcastBrowse, Area::Podcast},
    {Names::PodcastSingle, Area::Podcast},
    {Names::PodcastDetail, Area::Podcast},
    {Names::EpisodeList, Area::Episode},
    {Names::EpisodeSingle, Area::Episode},
    {Names::EpisodeDownload, Area::Episode},
    {Names::DashboardStart, Area::Dashboard},
    {Names::FavoritesList, Area::Favorites},
    {Names::FavlistResultSet, Area::FavlistSet},
    {Names::GlobalSearch, Area::GlobalSearch},
    // never found in a type table, only asked for by name
    {Names::MixedList, Area::Mixed},
}};

// Exact comparison, row by row. The pointer leads into the constant table, so it stays valid; null
// means the name is no view.
const ViewRow *FindView(const QString &name)
{
    for (const auto &row : kViews)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

std::optional<QString> BroadcastFactory::GetBroadcastReturnType(const Common::FlatDictionary &typesDictionary)
{
    // A table also names the types of the entries, which FindView does not know, so they are
    // passed over. With an entry type first and the RadioBrowse name second, the second value is
    // returned.
    for (const auto &entry : typesDictionary) {
        const ViewRow *row = FindView(entry.second);
        if (row && row->area != Area::Mixed)
            return entry.second;
    }
    return std::nullopt;
}

std::shared_ptr<BroadcastAnswer> BroadcastFactory::GetBroadcastAnswer(const QString &jsonText,
                                                                       const QString &wavoretServer, bool getPinned,
                                                                       bool setColoredEdge,
                                                                       const QString &expectedBroadcastType,
                                                                       QString *failure) const
{
    Q_UNUSED(getPinned);
    auto answer = std::make_shared<BroadcastAnswer>();
    const auto types = JsonHelper::GetDictionaryFromJson(jsonText, QStringLiteral("TYPES"));
    if (!types || !types.value)
        return answer;
    const QString body = JsonHelper::DeletePartFromJson(jsonText, QStringLiteral("TYPES"));
    QString typeName = expectedBroadcastType;
    // A name given by the caller wins, and it is the one way to reach Area::Mixed. If that name is
    // unknown there is no second try with the table.
    if (typeName.isEmpty())
        typeName = GetBroadcastReturnType(*types.value).value_or(QString());
    const ViewRow *row = FindView(typeName);
    // This exit and the one above leave failure untouched, so a caller cannot tell them from
    // success by that text.
    if (body.isEmpty() || !row)
        return answer;

    const auto &table = *types.value;
    QString error;
    switch (row->area) {
    case Area::Radio:
        error = radioFactory.GetBroadcastRadioAnswer(*answer, body, wavoretServer, typeName, table);
        break;
    case Area::Podcast:
        error = podcastFactory.GetBroadcastPodcastAnswer(*answer, body, wavoretServer, typeName, table);
        break;
    case Area::Episode:
        error = episodeFactory.GetBroadcastEpisodeAnswer(*answer, body, wavoretServer, typeName, table);
        break;
    case Area::Dashboard:
        error = dashboardFactory.GetBroadcastDashboardAnswer(*answer, body, wavoretServer, table);
        break;
    case Area::Favorites:
        error = otherFactory.GetBroadcastFavoritesAnswer(*answer, body, wavoretServer, table, setColoredEdge);
        break;
    case Area::FavlistSet:
        error = otherFactory.GetBroadcastFavlistSetAnswer(*answer, body, wavoretServer, table, setColoredEdge);
        break;
    case Area::Mixed:
        error = otherFactory.GetBroadcastMixedAnswer(*answer, body, wavoretServer, table, setColoredEdge);
        break;
    case Area::GlobalSearch:
        error = otherFactory.GetGlobalSearchAnswer(*answer, body, wavoretServer, table, setColoredEdge);
        break;
    }
    // The area method has written into answer directly, so an empty error is the sole sign that
    // the object is complete.
    if (error.isEmpty())
        return answer;
    // a half-built answer would show a list with entries missing
    if (failure)
        *failure = typeName + QStringLiteral(": ") + error;
    // A new object, because the first may already hold part of the data.
    return std::make_shared<BroadcastAnswer>();
}

} // namespace Wavoret::Api::Broadcast
