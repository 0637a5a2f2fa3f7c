#pragma once
// The groups the page menus are built from, each adding at most one entry to the menu of one item:
// station listen, record, open, favourite, blacklist and tile; pin to the home view; podcast listen,
// latest-episode download, all episodes, favourite and tile; episode download and listen; local
// playback, delete and open folder. Live states come from the status updater's history or from the
// controller registry's live controllers; a missing status is a state of its own.

#include "MenuFlyoutItem.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"
#include "model/living/ControllerStatus.h"

#include <memory>

namespace Wavoret::Types::Radio {
class BroadcastRadioListItem;
}
namespace Wavoret::Types::Podcast::Podcast {
class BroadcastPodcastPodcast;
class BroadcastPodcastPodcastListItem;
}
namespace Wavoret::Types::Podcast::Episode {
class BroadcastPodcastEpisodeListItem;
}

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::ViewModel::ContextMenu {

class MenuFlyoutGroups {
public:
    using Status = std::shared_ptr<Types::LivingItems::ControllerStatus>;
    using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;

    MenuFlyoutGroups(WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame, Item item);

    // The first status of the history with that controller id; null for none (and for an empty id).
    Status HistoryByControllerId(const QString &id) const;
    // The item's style is "small".
    bool IsSmall() const;

    // Listen, record and open, by the status of the station's stream.
    void Station(const Types::Radio::BroadcastRadioListItem &station);
    // Those, the favourite and, with a stream, blacklist and tile; resource goes with the favourite
    // and blacklist entries. A "small" station only the home-view pin.
    void FullStation(const Types::Radio::BroadcastRadioListItem &station, const QString &resource = {});
    void StationTile(const QString &streamUid);
    void HomePin();
    // Listen, download the latest episode, all episodes, (the favourite on the podcast page,) tile.
    void Podcast(const Types::Podcast::Podcast::BroadcastPodcastPodcastListItem &item, bool onPodcastPage);
    // Listen and all episodes (in the other order on the podcast page), tile.
    void PodcastEpisode(const Types::Podcast::Episode::BroadcastPodcastEpisodeListItem &item, bool onPodcastPage);
    void EpisodeDownload(const Status &status);
    void EpisodeListen(const Status &status, const QString &mediaType);
    void LocalPlayback(const Status &status);
    void DeleteFile();
    void OpenFolder();

    // The entry of the key's text (a text of its own for an empty key) and the action.
    void Add(const char *key, const char *actionType, const QString &resource = {}, const QString &text = {});
    MenuEntries Take() { return std::move(entries); }

private:
    Status HistoryByAdditionalId(const QString &id) const;
    template<typename IdOf>
    Status HistoryBy(const QString &id, IdOf idOf) const;
    // The status of the first live controller whose status has that additional id.
    Status LiveByAdditionalId(const QString &id) const;
    bool IsTilePinned(const QString &tileId) const;

    void StationListen(const Status &status);
    void StationRecord(const Status &status);
    void OpenStation();
    void StationFavourite(const QString &resource);
    void StationBlacklist(int isBlacklisted, const QString &resource);
    void PodcastListen(const Status &status, const QString &mediaType);
    // stopWhileTagging: a download being tagged offers to stop it; otherwise it offers nothing.
    void LatestEpisodeDownload(const Status &status, bool stopWhileTagging);
    void AllEpisodes();
    void PodcastFavourite();
    void PodcastTile(const QString &podcastUid);
    // The podcast page asks the live controllers; the other pages the history.
    Status PodcastStatus(const std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> &podcast,
                         bool onPodcastPage) const;

    WavoretViewModel &wavoretViewModel;
    Common::FrameName sourceFrame;
    Item item;
    Command::ICommand *command;
    MenuEntries entries;
};

} // namespace Wavoret::Shared::ViewModel::ContextMenu
