#pragma once
// What the page navigation view models use of the modules around them: the directory requests (bound
// by the navigation module to the root view model's request and session modules unless given) and the
// size, search, playback and status parts, bound by whoever activates those modules. A link that is
// not bound stands for a module that is not there: its step is left out.

#include "api/broadcast/DirectoryRecords.h"
#include "model/base/BroadcastAnswer.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel {

struct NavigationLinks {
    using Answer = std::shared_ptr<Types::Base::BroadcastAnswer>;

    // The request module's SendItemRequest and SendCommonRequest (with the open session's records).
    std::function<QCoro::Task<Answer>(QString navigationUrl, QString commandType, QString broadcastType,
                                      QString resourceType, int tileCountDivider)>
        SendItemRequest;
    std::function<QCoro::Task<Answer>(Api::Broadcast::Parameters commonParameters)> SendCommonRequest;

    // The size module: GetActualColumnNumber (-1, no tile parameters, without it) and Ranges.
    std::function<int(bool ignoreLayoutRules)> GetActualColumnNumber;
    std::function<Common::SizeRanges()> Ranges;

    // The search module: Clear and SpySearchQuery.
    std::function<void()> ClearSearch;
    std::function<void(const QString &query)> SpySearchQuery;

    // The playback module: SetUnitData, ShowHideFooter, and the playback command of a station's list
    // entry (play or pause it).
    std::function<void(const std::shared_ptr<Types::Base::BroadcastSingleView> &singleView,
                       Common::UnitLocation unitLocation)>
        SetUnitData;
    std::function<void()> ShowHideFooter;
    std::function<QCoro::Task<>(std::shared_ptr<Types::Base::BroadcastBaseItem> item)> PlayRadioItem;

    // The status updater's UpdatePageContentFromHistoryList.
    std::function<void(Common::FrameName activePage)> UpdatePageContentFromHistoryList;

    // The dialog service's message dialog over the main page: the index of the command chosen,
    // cancelCommandIndex when the user dismisses it.
    using MessageDialog = std::function<QCoro::Task<int>(QString title, QString content, QStringList commands,
                                                         int defaultCommandIndex, int cancelCommandIndex)>;
    MessageDialog ShowMessageDialog;
};

} // namespace Wavoret::Shared::ViewModel
