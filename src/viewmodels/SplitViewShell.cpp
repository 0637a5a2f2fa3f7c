/*
 * Keeps the active marks of the menu entries and turns a menu click into a navigation of the
 * content frame. A click sets no mark itself; marks change through MarkOnly and DeactivateAll.
 * ActivateMenu supplies the frame, the view model and the page table that NavigateFromMenu reads,
 * so it has to come first.
 */
#include "SplitViewShell.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::ViewModel {

using Common::FrameName;

void SplitViewShell::DeactivateAll()
{
    for (const auto &item : {DashboardItem(), RadioItem(), PodcastItem(), RecordItem(), PlatformsItem(), QuillonItem(),
                             SigninItem(), SettingsItem()}) {
        if (item->IsItemActive())
            item->set_IsItemActive(false);
    }
}

void SplitViewShell::MarkOnly(TabItemModel &item)
{
    if (!item.IsItemActive()) {
        // Cleared before the item is marked, as DeactivateAll would clear its mark too.
        DeactivateAll();
        item.set_IsItemActive(true);
    }
}

void SplitViewShell::ActivateMenu(IFrame *contentFrame, WavoretViewModel *wavoretViewModel, PageTypes menuPages)
{
    this->contentFrame = contentFrame;
    this->wavoretViewModel = wavoretViewModel;
    this->menuPages = std::move(menuPages);
}

void SplitViewShell::NavigateFromMenu(FrameName entry)
{
    // one entry for both account pages
    if (entry == FrameName::SIGNIN && Common::Settings::LocalSettings::IsSignedin())
        entry = FrameName::PROFILE;
    // Looked up after the swap above, so a signed-in user's SIGNIN click takes the page stored
    // under PROFILE.
    const QString page = menuPages.value(entry);
    if (contentFrame == nullptr || page.isEmpty())
        return;
    contentFrame->Navigate(page, NavigationTriple{wavoretViewModel, nullptr, QString()});
    splitView.ClosePaneInOverlayMode();
}

void SplitViewShell::MoveToOfflineMode()
{
    set_IsOnlineMenuEnabled(false);
    set_IsQuillonItemVisible(true);
}

void SplitViewShell::MoveToOnlineMode()
{
    set_IsOnlineMenuEnabled(true);
    // the client information request shows it again
    set_IsQuillonItemVisible(false);
}

SplitViewState *SplitViewShell::qml_SplitView()
{
    return &splitView;
}

} // namespace Wavoret::Shared::ViewModel
