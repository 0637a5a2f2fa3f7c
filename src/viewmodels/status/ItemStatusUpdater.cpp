/*
 * Carries controller states from a history list into the status records of list items and units.
 * UpdateItems runs the given item updates over a list; an update casts the item to its kind, puts
 * the identifying uid into the status where needed and hands the status to CopyFirstMatch with one
 * of the two matching functions, which compare and copy in one step. The uid has to be in place
 * first, since the matching reads it from the status. CountTime and the activity functions stand
 * beside this path: one ages now-playing records, the others read the history and set a menu
 * item's mark.
 */
#include "ItemStatusUpdater.h"

#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <algorithm>

namespace Wavoret::Shared::ViewModel {

using Common::ControllerType;
using Common::UpdateType;
using Types::Local::BroadcastLocalListItem;
using Types::Podcast::Episode::BroadcastPodcastEpisodeDetailListItem;
using Types::Podcast::Episode::BroadcastPodcastEpisodeListItem;
using Types::Podcast::Podcast::BroadcastPodcastPodcast;
using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;
using Types::Radio::BroadcastRadioListItem;
using ControllerStatus = ItemStatusUpdater::ControllerStatus;

namespace {

// T is deduced from the value, the getter and the setter together, so an index fits only when its
// getter returns a const reference and its setter takes the same type by value.
template<class T>
void AssignIfDiffers(ControllerStatus &to, const T &value, const T &(ControllerStatus::*get)() const,
                     void (ControllerStatus::*set)(T))
{
    if ((to.*get)() != value)
        (to.*set)(value);
}

// The podcast's uid is the additional id that an episode controller carries.
void UpdatePodcastStatus(const ItemStatusUpdater::History &history, const BroadcastPodcastPodcast &podcast)
{
    ControllerStatus &status = *podcast.Status();
    // The uid is written first because MatchByAdditionalId compares the additional id held by the
    // status; a status without it would match nothing.
    status.set_AdditionalId(podcast.podcastUID());
    ItemStatusUpdater::CopyFirstMatch(history, status, ItemStatusUpdater::MatchByAdditionalId);
}

} // namespace

void ItemStatusUpdater::CopyChangedIndexes(const ControllerStatus &from, ControllerStatus &to,
                                           std::initializer_list<UpdateType> indexes)
{
    // The setters run one after another, so an observer told of the first change can still read
    // old values of the indexes that follow.
    for (const UpdateType index : indexes) {
        switch (index) {
        case UpdateType::CONTROLLER:
            AssignIfDiffers(to, from.ControllerStateIndex(), &ControllerStatus::ControllerStateIndex,
                            &ControllerStatus::set_ControllerStateIndex);
            break;
        case UpdateType::PLAYER:
            AssignIfDiffers(to, from.PlayerStateIndex(), &ControllerStatus::PlayerStateIndex,
                            &ControllerStatus::set_PlayerStateIndex);
            break;
        case UpdateType::RECORDER:
            AssignIfDiffers(to, from.RecorderStateIndex(), &ControllerStatus::RecorderStateIndex,
                            &ControllerStatus::set_RecorderStateIndex);
            break;
        case UpdateType::DOWNLOADER:
            AssignIfDiffers(to, from.DownloaderStateIndex(), &ControllerStatus::DownloaderStateIndex,
                            &ControllerStatus::set_DownloaderStateIndex);
            break;
        // ALL copies nothing here: a caller that wants the four indexes names them one by one, as
        // MatchByControllerId does.
        case UpdateType::ALL:
            break;
        }
    }
}

bool ItemStatusUpdater::MatchByControllerId(const ControllerStatus &statusFromHistory, ControllerStatus &statusToUpdate)
{
    // The ids are compared before anything is written, so a false result leaves the status
    // untouched and CopyFirstMatch can try the next entry.
    if (statusToUpdate.ControllerId() != statusFromHistory.ControllerId())
        return false;
    CopyChangedIndexes(statusFromHistory, statusToUpdate,
                       {UpdateType::CONTROLLER, UpdateType::PLAYER, UpdateType::RECORDER, UpdateType::DOWNLOADER});
    return true;
}

bool ItemStatusUpdater::MatchByAdditionalId(const ControllerStatus &statusFromHistory, ControllerStatus &statusToUpdate)
{
    // Testing one side for empty is enough, as the ids must also be equal. Without the test a
    // podcast with no uid would take the state of the first controller that has no additional id.
    if (statusFromHistory.AdditionalId().isEmpty() || statusToUpdate.AdditionalId() != statusFromHistory.AdditionalId())
        return false;
    // This ties the podcast to the episode's controller: from a history entry with controller id
    // e7 and additional id p1, the status of podcast p1 ends with controller id e7.
    statusToUpdate.set_ControllerId(statusFromHistory.ControllerId());
    CopyChangedIndexes(statusFromHistory, statusToUpdate, {UpdateType::CONTROLLER, UpdateType::PLAYER, UpdateType::DOWNLOADER});
    return true;
}

void ItemStatusUpdater::CopyFirstMatch(const History &history, ControllerStatus &status, Matching matching)
{
    // History order decides: when two episodes of one podcast are listed, the earlier entry gives
    // the podcast its state. With no match the status keeps the indexes it had.
    for (const auto &entry : history) {
        if (matching(*entry, status))
            return;
    }
}

void ItemStatusUpdater::UpdateItems(const History &history, const Items &items, std::initializer_list<ItemUpdate> updates)
{
    if (!items)
        return;
    for (const auto &item : *items) {
        if (!item)
            continue;
        for (const ItemUpdate update : updates)
            update(history, *item);
    }
}

void ItemStatusUpdater::UpdateRadioItem(const History &history, const Item &item)
{
    const auto *radio = qobject_cast<const BroadcastRadioListItem *>(&item);
    if (radio == nullptr || !radio->stream())
        return;
    ControllerStatus &status = *radio->stream()->Status();
    // The uid goes in before the match, which would otherwise compare whatever id the status held.
    status.set_ControllerId(radio->stream()->streamUID());
    CopyFirstMatch(history, status, MatchByControllerId);
}

void ItemStatusUpdater::UpdatePodcastItem(const History &history, const Item &item)
{
    const auto *podcast = qobject_cast<const BroadcastPodcastPodcastListItem *>(&item);
    // The latest episode is only tested, not read: an entry without one is skipped even when its
    // podcast is there.
    if (podcast != nullptr && podcast->latestEpisode() && podcast->podcast())
        UpdatePodcastStatus(history, *podcast->podcast());
}

void ItemStatusUpdater::UpdateEpisodeListItem(const History &history, const Item &item)
{
    const auto *episode = qobject_cast<const BroadcastPodcastEpisodeListItem *>(&item);
    // The state goes to the podcast, not to the episode, so it reflects the first history entry of
    // that podcast, which may belong to another episode.
    if (episode != nullptr && episode->episode() && episode->podcast())
        UpdatePodcastStatus(history, *episode->podcast());
}

void ItemStatusUpdater::UpdateEpisodeDetailItem(const History &history, const Item &item)
{
    const auto *episode = qobject_cast<const BroadcastPodcastEpisodeDetailListItem *>(&item);
    if (episode == nullptr || !episode->episode())
        return;
    ControllerStatus &status = *episode->episode()->Status();
    // Unlike UpdateEpisodeListItem this writes the episode's own status, found by the episode's
    // uid, and so takes the recorder index too.
    status.set_ControllerId(episode->episode()->episodeUID());
    CopyFirstMatch(history, status, MatchByControllerId);
}

void ItemStatusUpdater::UpdateLocalItem(const History &history, const Item &item)
{
    // The recording tab gives each file's status its uid when it makes the item.
    const auto *local = qobject_cast<const BroadcastLocalListItem *>(&item);
    if (local != nullptr && local->file())
        CopyFirstMatch(history, *local->file()->Status(), MatchByControllerId);
}

void ItemStatusUpdater::CountTime(const ListView &listView)
{
    const Items items = DataOf(listView);
    if (!items)
        return;
    for (const auto &item : *items) {
        // The cast gives null for a null entry as well as for another kind, so one test covers
        // both.
        const auto *radio = qobject_cast<const BroadcastRadioListItem *>(item.get());
        // One call adds one, 41 becoming 42, so the caller's interval sets the unit of the age.
        if (radio != nullptr && radio->CurrentlyPlaying())
            radio->CurrentlyPlaying()->set_Age(radio->CurrentlyPlaying()->Age() + 1);
    }
}

bool ItemStatusUpdater::HasRadioActivity(const History &history)
{
    return std::any_of(history.cbegin(), history.cend(), [](const auto &entry) {
        // Without the type test a playing episode would also switch on the radio mark.
        return entry->ControllerType() == ControllerType::RADIO &&
               (entry->IsPlayingInProgress() || entry->IsRecordingInProgress());
    });
}

bool ItemStatusUpdater::HasEpisodeActivity(const History &history)
{
    // An empty history yields false, which SetActivity then writes as off.
    return std::any_of(history.cbegin(), history.cend(), [](const auto &entry) {
        return entry->ControllerType() == ControllerType::EPISODE &&
               (entry->IsPlayingInProgress() || entry->IsDownloadingInProgress());
    });
}

bool ItemStatusUpdater::SetActivity(TabItemModel &menuItem, bool activity)
{
    // Of the four cases only on over on skips the setter; off over off still calls it.
    if (!activity || !menuItem.IsItemHasActivity())
        menuItem.set_IsItemHasActivity(activity);
    return menuItem.IsItemHasActivity();
}

} // namespace Wavoret::Shared::ViewModel
