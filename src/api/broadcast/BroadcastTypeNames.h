/*
 * Holds the fixed type strings by which the factories decide what to build. One set names whole
 * answers, as when BroadcastEpisodeFactory compares the broadcast type with EpisodeSingle; the
 * other names list elements, which the readers compare with ItemElement::typeName. These
 * comparisons are exact and case-sensitive, so one changed letter sends an element down another
 * branch or leaves it without an item. PodcastBrowse is also searched for inside a pinned item's
 * navigation target.
 */
#pragma once
// The type names of the service's "TYPES" table that the answer factories act on.

#include <QLatin1String>

namespace Wavoret::Api::Broadcast::TypeNames {

inline constexpr QLatin1String RadioHome("jData.broadcast.radio.HomeListView");
inline constexpr QLatin1String RadioBrowse("jData.broadcast.radio.BrowseListView");
inline constexpr QLatin1String RadioSearch("jData.broadcast.radio.SearchListView");
// Differs from FavoritesList by a single "s" in the last part ("FavoriteListView" against
// "FavoritesListView"); the two cannot stand in for each other.
inline constexpr QLatin1String RadioFavorite("jData.broadcast.radio.FavoriteListView");
inline constexpr QLatin1String RadioBlackList("jData.broadcast.radio.BlackListView");
inline constexpr QLatin1String RadioRecording("jData.broadcast.radio.RecordingListView");
inline constexpr QLatin1String RadioSimple("jData.broadcast.radio.SimpleListView");
inline constexpr QLatin1String RadioTrackHistory("jData.broadcast.radio.TrackHistoryView");
inline constexpr QLatin1String RadioSingleStation("jData.broadcast.radio.SingleStationEntity");
inline constexpr QLatin1String PodcastBrowse("jData.broadcast.podcast.BrowseListView");
inline constexpr QLatin1String PodcastSingle("jData.broadcast.podcast.SinglePodcastView");
inline constexpr QLatin1String PodcastDetail("jData.broadcast.podcast.PodcastDetailView");
inline constexpr QLatin1String EpisodeList("jData.broadcast.podcast.EpisodeListView");
inline constexpr QLatin1String EpisodeSingle("jData.broadcast.podcast.SingleEpisodeView");
inline constexpr QLatin1String EpisodeDownload("jData.broadcast.podcast.EpisodeDownload");
inline constexpr QLatin1String DashboardStart("jData.dashboard.StartView");
inline constexpr QLatin1String FavoritesList("jData.broadcast.radio.FavoritesListView");
inline constexpr QLatin1String FavlistResultSet("jData.favorites.FavlistResultSet");
// Has no "jData." prefix, unlike the other type names here, so code must not rely on that prefix.
inline constexpr QLatin1String MixedList("mixedListView");
inline constexpr QLatin1String GlobalSearch("jData.globalsearch.ListView");

inline constexpr QLatin1String StreamListItem("jData.broadcast.radio.StreamListItem");
inline constexpr QLatin1String TrackHistoryListItem("jData.broadcast.radio.TrackHistoryListItem");
inline constexpr QLatin1String Country("jData.broadcast.Country");
inline constexpr QLatin1String Genre("jData.broadcast.Genre");
inline constexpr QLatin1String Artist("jData.broadcast.Artist");
inline constexpr QLatin1String PinnedItem("jData.broadcast.PinnedItem");
// Not the same as FavoritesFavlist: the dashboard reads this one into a BroadcastFavListItem,
// while BroadcastOtherFactory hands the other to FavoritesFavlistItem.
inline constexpr QLatin1String FavList("jData.broadcast.FavList");
inline constexpr QLatin1String Label("jData.broadcast.Label");
inline constexpr QLatin1String PodcastLanguage("jData.broadcast.podcast.Language");
inline constexpr QLatin1String PodcastCategory("jData.broadcast.podcast.Category");
// The name alone does not settle the item type: the dashboard marks these elements
// BROADCAST_PODCAST_EPISODE_LIST_ITEM, BroadcastOtherFactory marks them
// BROADCAST_PODCAST_PODCAST_LIST_ITEM.
inline constexpr QLatin1String PodcastListItem("jData.broadcast.podcast.PodcastListItem");
inline constexpr QLatin1String EpisodeListItem("jData.broadcast.podcast.EpisodeListItem");
inline constexpr QLatin1String EpisodeDetailListItem("jData.broadcast.podcast.EpisodeDetailListItem");
inline constexpr QLatin1String MediaArtist("jData.media.Artist");
inline constexpr QLatin1String FavoritesFavlist("jData.favorites.Favlist");

// Grey of favourite-list and pinned tiles.
inline constexpr QLatin1String ListTileColor("#FFAEAEAE");

} // namespace Wavoret::Api::Broadcast::TypeNames
