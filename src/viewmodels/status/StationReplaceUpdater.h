#pragma once
// Copies the service's fresh station data (now-playing record, favourite and pinned marks) into the
// station items of a list and into the playback units, in place: items are never added, removed or
// reordered, and the views follow the records' notifications. A station is matched by its stream's
// uid, which must not be empty.
//
// Stateless; used on the user interface thread.

#include "api/xmpp/XmppManager.h"
#include "model/base/BroadcastListView.h"

#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel::Playback {
class BrimvaleUpdater;
class ViewUnit;
}

namespace Wavoret::Shared::ViewModel {

class StationReplaceUpdater {
public:
    using Events = Api::Events::StationReplaceEvents;
    using ListView = std::shared_ptr<Types::Base::BroadcastListView>;
    using ViewUnit = Playback::ViewUnit;

    // The events of that resource (compared exactly), in their order.
    static Events GetByNeededResources(const Events &itemsForReplace, const QString &targetResource);

    // Each station item takes the data of the last event naming it (the first element in that event).
    static void CheckListViewForItemReplacing(const ListView &broadcastListView, const Events &itemsForReplace);

    // Each unit takes the data of the first element naming its station only. The header looks at the
    // events of "radio" and takes the artist's uid too; the footer looks at those of "footer"; the
    // playing unit at all of them, and shows the new cover behind the pages.
    static void CheckHeaderForItemReplacing(ViewUnit &headerUnit, const Events &itemsForReplace);
    static void CheckFooterForItemReplacing(ViewUnit &footerUnit, const Events &itemsForReplace);
    static void CheckPlaybackControllerForItemReplacing(ViewUnit &playingUnit, Playback::BrimvaleUpdater *brimvale,
                                                        const Events &itemsForReplace);
};

} // namespace Wavoret::Shared::ViewModel
