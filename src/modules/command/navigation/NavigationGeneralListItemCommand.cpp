/*
 * Routes an activated list entry or group header by the page that is in front at that moment.
 * Execute reads the page once, copies the view models it needs into Parts and starts one of two
 * coroutines, which may still be running after Execute has returned. Dashboard results come back
 * as a triple that is turned into a page here, while the radio navigation is handed the page and
 * shows the outcome itself. Recordings go through the static step of the local item command.
 */
#include "NavigationGeneralListItemCommand.h"
#include "NavigationLocalListItemCommand.h"

#include "modules/command/CommandParameter.h"
#include "modules/model/ActivePageKeeper.h"

#include "viewmodels/FrameNavigatorViewModel.h"
#include "viewmodels/navigation/DashboardNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include "common/ActionLocker.h"
#include "model/base/BroadcastHomeGroupStructure.h"

namespace Wavoret::Shared::Command::Navigation {

using Common::FrameName;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastHomeGroupStructure;

namespace {

const QString RADIO = QStringLiteral("radio");

// What the work needs, copied: the command may be replaced by a new activation meanwhile.
struct Parts {
    // Not owned, unlike the shared pointers below, which keep their view models alive until the
    // coroutine ends. The navigator itself has to outlive the work.
    ViewModel::FrameNavigatorViewModel *frameNavigator;
    std::shared_ptr<ViewModel::DashboardNavigationViewModel> dashboardNavigation;
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation;
    std::shared_ptr<NavigationGeneralListItemCommand::RecordNavigationViewModel> recordNavigation;
};

// The parameters are taken by value so that they live in the coroutine's frame; references to
// Execute's locals would dangle after the first suspension.
QCoro::Task<> NavigateItem(Parts parts, std::shared_ptr<BroadcastBaseItem> item, FrameName page)
{
    switch (page) {
    case FrameName::DASHBOARD: {
        if (!parts.dashboardNavigation)
            break;
        // The dashboard navigation is checked just before use because CanExecute does not ask for
        // it. An empty triple means there is nowhere to go.
        const auto triple = co_await parts.dashboardNavigation->DashboardItemNavigation(std::move(item));
        if (triple && parts.frameNavigator)
            parts.frameNavigator->NavigateByPageKey(*triple);
        break;
    }
    case FrameName::RADIO:
    case FrameName::SINGLE_RADIO:
        // No null check is needed: CanExecute has already required the radio navigation, and the
        // copy in Parts holds it.
        co_await parts.radioNavigation->RadioItemNavigation(std::move(item), RADIO, page, true);
        break;
    case FrameName::RECORD:
        // Runs without suspending. The record navigation can be dereferenced because CanExecute
        // required it, but the frame navigator may be null.
        if (parts.frameNavigator)
            NavigationLocalListItemCommand::NavigateToLocalFile(*parts.frameNavigator, *parts.recordNavigation, item);
        break;
    default:
        // the podcast page's item navigation comes with its view model
        break;
    }
}

// Differs from an entry's navigation in two ways: a dashboard header opens a whole group page
// chosen by the triple's key, and a station header runs under the action lock.
QCoro::Task<> NavigateGroupHeader(Parts parts, std::shared_ptr<BroadcastBaseItem> headerItem, FrameName page)
{
    Common::ActionLocker &locker = Common::ActionLocker::Instance();
    if (page == FrameName::DASHBOARD) {
        if (!parts.dashboardNavigation)
            co_return;
        const auto triple = co_await parts.dashboardNavigation->DashboardItemNavigation(std::move(headerItem));
        if (!triple || !parts.frameNavigator)
            co_return;
        // Translates the triple's page key into the frame to show: "Episode" leads to
        // FrameName::EPISODE, for example. A key outside this table navigates nowhere.
        static const QHash<QString, FrameName> groupPages{{QStringLiteral("Radio"), FrameName::RADIO},
                                                          {QStringLiteral("Episode"), FrameName::EPISODE},
                                                          {QStringLiteral("Podcast"), FrameName::PODCAST}};
        const auto target = groupPages.constFind(triple->PageKey);
        if (target != groupPages.constEnd())
            parts.frameNavigator->NavigateTo(*target, *triple);
    } else if ((page == FrameName::RADIO || page == FrameName::SINGLE_RADIO) && !locker.ActionsAreLocked()) {
        // Locked before the await, since other input can be handled while the navigation is
        // suspended. A second header used in that time finds the actions locked and is ignored.
        locker.LockActions();
        co_await parts.radioNavigation->RadioItemNavigation(std::move(headerItem), RADIO, page, true);
        // Has to come after the await: released earlier, the lock would not cover the navigation
        // it guards.
        locker.UnlockActions();
    }
    // the podcast page's header navigation comes with its view model
}

} // namespace

NavigationGeneralListItemCommand::NavigationGeneralListItemCommand(
    ViewModel::FrameNavigatorViewModel *frameNavigator,
    std::shared_ptr<ViewModel::DashboardNavigationViewModel> dashboardNavigation,
    std::shared_ptr<ViewModel::RadioNavigationViewModel> radioNavigation,
    std::shared_ptr<ViewModel::PodcastNavigationViewModel> podcastNavigation,
    std::shared_ptr<RecordNavigationViewModel> recordNavigation, QObject *parent)
    : ICommand(parent), frameNavigator(frameNavigator), dashboardNavigation(std::move(dashboardNavigation)),
      radioNavigation(std::move(radioNavigation)), podcastNavigation(std::move(podcastNavigation)),
      recordNavigation(std::move(recordNavigation))
{
}

bool NavigationGeneralListItemCommand::CanExecute(const QVariant &) const
{
    // The podcast navigation joins this rule once it exists; until then the dashboard, station and
    // recordings pages navigate without it.
    return radioNavigation != nullptr && recordNavigation != nullptr;
}

void NavigationGeneralListItemCommand::Execute(const QVariant &parameter)
{
    if (!CanExecute(parameter))
        return;
    // Read before the coroutine starts, so the work keeps to the page where the entry was
    // activated even if another page comes to the front meanwhile.
    const FrameName page = Model::ActivePageKeeper::Instance().ActivePage();
    Parts parts{frameNavigator, dashboardNavigation, radioNavigation, recordNavigation};
    // nobody awaits them: the navigation shows the page it leads to
    if (auto item = RecordParameter<BroadcastBaseItem>(parameter)) {
        // A single entry is tried first; the parameter is read as a group only when it holds no
        // entry.
        NavigateItem(std::move(parts), std::move(item), page);
    } else if (const auto group = RecordParameter<BroadcastHomeGroupStructure>(parameter)) {
        // A group without a header item has nothing to open.
        if (group->HeaderItem())
            NavigateGroupHeader(std::move(parts), group->HeaderItem(), page);
    }
}

} // namespace Wavoret::Shared::Command::Navigation
