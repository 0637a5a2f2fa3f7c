/*
 * Builds media records in memory, each through a free inline function that makes a new object on
 * every call, so two calls share nothing. Song is the plain input: Playing turns it into a
 * currently-playing record, Station and ListItem set that beside a stream made by Stream, and
 * ReplaceEvent wraps a list of such items. A station and a list item given the same uid and song
 * thus describe one stream in two shapes. Episode and LocalFile take no arguments and return fixed
 * values that tests can compare against.
 */
#pragma once
// Small records for the media-control tests: a station that plays a song, its list entry as the
// service's replace event carries it, an episode and a local file.

#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/events/XmppReplaceStreamListItemEvent.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <memory>
#include <optional>

namespace Wavoret::Testing::Smtc {

struct Song {
    QString title;
    QString artist;
    QString cover;
};

inline std::shared_ptr<Types::Base::BroadcastCurrentPlaying> Playing(const Song &song)
{
    auto playing = std::make_shared<Types::Base::BroadcastCurrentPlaying>();
    playing->set_title(song.title);
    playing->set_artist(song.artist);
    playing->set_coverURL(song.cover);
    return playing;
}

inline std::shared_ptr<Types::Radio::BroadcastRadioStream> Stream(const QString &uid)
{
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(uid);
    return stream;
}

// No song: a station whose record says nothing of what it plays.
inline std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity> Station(const QString &uid,
                                                                               std::optional<Song> song,
                                                                               bool previous = true, bool next = true)
{
    // The stream and the song go into the inner data record, while the previous and next flags sit
    // on the station itself.
    auto data = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntityData>();
    data->set_stream(Stream(uid));
    // Without a song the pointer is null. To get a record with empty texts instead, pass a default
    // Song.
    data->set_currentlyPlaying(song ? Playing(*song) : nullptr);
    auto station = std::make_shared<Types::Radio::BroadcastRadioSingleStationEntity>();
    station->set_data(data);
    station->set_isPreviousEnabled(previous);
    station->set_isNextEnabled(next);
    return station;
}

inline std::shared_ptr<Types::Radio::BroadcastRadioListItem> ListItem(const QString &uid, std::optional<Song> song)
{
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    item->set_stream(Stream(uid));
    item->set_currentlyPlaying(song ? Playing(*song) : nullptr);
    return item;
}

inline std::shared_ptr<Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent> ReplaceEvent(
    QList<std::shared_ptr<Types::Radio::BroadcastRadioListItem>> items)
{
    auto event = std::make_shared<Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent>();
    // The list is taken by value and moved into a new shared list, but its elements are shared
    // pointers, so the items themselves are not copied here.
    event->set_data(std::make_shared<QList<std::shared_ptr<Types::Radio::BroadcastRadioListItem>>>(std::move(items)));
    return event;
}

inline std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload> Episode()
{
    auto episode = std::make_shared<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload>();
    episode->set_episodeUID(QStringLiteral("e-7"));
    episode->set_displayPubDate(QStringLiteral("3 May 2024"));
    episode->set_episodeName(QStringLiteral("On Tides"));
    episode->set_logo(QStringLiteral("https://img.example.org/e-7.png"));
    return episode;
}

inline std::shared_ptr<Types::Local::BroadcastLocalSingleFileEntity> LocalFile()
{
    auto local = std::make_shared<Types::Local::BroadcastLocalSingleFileEntity>();
    // A new entity must already hold its file record, since file() is dereferenced without one
    // being set.
    local->file()->set_fileUID(QStringLiteral("f-3"));
    local->file()->set_displayName(QStringLiteral("Night Drive"));
    local->file()->set_cover(QStringLiteral("/music/covers/f-3.jpg"));
    local->set_isNextEnabled(true);
    return local;
}

} // namespace Wavoret::Testing::Smtc
