#pragma once
// The controller states of local files: the recording tab's lists and the local file page's file.

#include "ItemStatusUpdater.h"

#include "model/local/BroadcastLocalListItem.h"

namespace Wavoret::Shared::ViewModel {

class LocalStatusUpdater : public ItemStatusUpdater {
public:
    static void UpdateLocalListView(const History &history,
                                    const QList<std::shared_ptr<Types::Local::BroadcastLocalListItem>> &items)
    {
        for (const auto &item : items) {
            if (item)
                UpdateLocalItem(history, *item);
        }
    }
    static void UpdateLocalSingleView(const History &history, ControllerStatus &status)
    {
        CopyFirstMatch(history, status, MatchByControllerId);
    }
};

} // namespace Wavoret::Shared::ViewModel
