#pragma once
// What the per-page status updaters share: the two ways a controller's history entry is matched
// with the status record of a list item or a unit, each item kind's update, the age counter of the
// now-playing records and the activity marks of the shell's menu items.
//
// Stateless; used on the user interface thread.

#include "modules/model/shellmodel/TabItemModel.h"

#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastListView.h"
#include "model/enums/ApplicationEnums.h"
#include "model/living/ControllerStatus.h"

#include <QList>

#include <initializer_list>
#include <memory>

namespace Wavoret::Shared::ViewModel {

class ItemStatusUpdater {
public:
    using ControllerStatus = Types::LivingItems::ControllerStatus;
    using History = QList<std::shared_ptr<ControllerStatus>>;
    using Item = Types::Base::BroadcastBaseItem;
    using Items = Wavoret::Model::RecordList<Item>;
    using ListView = std::shared_ptr<Types::Base::BroadcastListView>;
    using TabItemModel = Model::SplitViewShellModel::TabItemModel;

    // The named state indexes (CONTROLLER, PLAYER, RECORDER, DOWNLOADER), in the order given; each is
    // assigned, with its notification, only when it differs.
    static void CopyChangedIndexes(const ControllerStatus &from, ControllerStatus &to,
                                   std::initializer_list<Common::UpdateType> indexes);

    // The same controller id (two empty ids are the same): all four indexes are copied.
    static bool MatchByControllerId(const ControllerStatus &statusFromHistory, ControllerStatus &statusToUpdate);
    // The same additional id (a podcast's uid), which must not be empty: the controller id is taken
    // over and the controller, player and downloader indexes are copied; a podcast does not record.
    static bool MatchByAdditionalId(const ControllerStatus &statusFromHistory, ControllerStatus &statusToUpdate);

    using Matching = bool (*)(const ControllerStatus &, ControllerStatus &);
    // The first history entry that matches is copied; the others are not looked at.
    static void CopyFirstMatch(const History &history, ControllerStatus &status, Matching matching);

protected:
    // Does nothing for an item of another kind or one without the members its kind needs.
    using ItemUpdate = void (*)(const History &, const Item &);

    static void UpdateItems(const History &history, const Items &items, std::initializer_list<ItemUpdate> updates);
    // The entries of a list view; none for a missing one.
    static Items DataOf(const ListView &listView) { return listView ? listView->Data() : nullptr; }

    static void UpdateRadioItem(const History &history, const Item &item);
    static void UpdatePodcastItem(const History &history, const Item &item);
    static void UpdateEpisodeListItem(const History &history, const Item &item);
    static void UpdateEpisodeDetailItem(const History &history, const Item &item);
    static void UpdateLocalItem(const History &history, const Item &item);

    // Every station entry with a now-playing record: its age goes up by one.
    static void CountTime(const ListView &listView);

    // A station that connects, buffers or plays, or records (or waits to).
    static bool HasRadioActivity(const History &history);
    // An episode that connects, buffers or plays, or downloads.
    static bool HasEpisodeActivity(const History &history);
    // Off is announced every time, on only when it was off; returns the item's mark.
    static bool SetActivity(TabItemModel &menuItem, bool activity);
};

} // namespace Wavoret::Shared::ViewModel
