// The shell: the menu's navigation into the content frame, the pane and the footer margin by
// display mode, the offline mode of the entries, and clearing the active marks.

#include "FakeFrame.h"
#include "TempHome.h"

#include "viewmodels/SplitViewShell.h"

#include "common/settings/LocalSettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Wavoret::Testing {
namespace {

using Common::FrameName;
using Common::Settings::LocalSettings;
using Shared::ViewModel::PageTypes;
using Shared::ViewModel::SplitViewShell;
using Shared::ViewModel::SplitViewState;
using Shared::ViewModel::WavoretViewModel;
using Mode = SplitViewState::SplitViewDisplayMode;

// The menu entry and the page type it leads to. PROFILE is in the map although no test passes it
// to NavigateFromMenu: it is reached through the SIGNIN entry.
const PageTypes MENU_PAGES{
    {FrameName::DASHBOARD, QStringLiteral("DashboardPage")}, {FrameName::RADIO, QStringLiteral("RadioPage")},
    {FrameName::PODCAST, QStringLiteral("PodcastPage")},     {FrameName::RECORD, QStringLiteral("RecordPage")},
    {FrameName::ADPAGE, QStringLiteral("AdPage")},           {FrameName::GET_QUILLON, QStringLiteral("GetQuillonPage")},
    {FrameName::SIGNIN, QStringLiteral("SigninPage")},       {FrameName::PROFILE, QStringLiteral("ProfilePage")},
    {FrameName::SETTING, QStringLiteral("SettingsPage")},
};

class SplitViewShellTest : public TempHomeTest {
protected:
    // Declared before the shell, so it is destroyed after it and the frame handed to ActivateMenu
    // outlives the shell.
    FakeFrame frame;
    SplitViewShell shell;
    // only pointed to
    WavoretViewModel *root = reinterpret_cast<WavoretViewModel *>(&frame);
};

TEST_F(SplitViewShellTest, EachMenuEntryShowsItsPageWithTheRootViewModel)
{
    shell.ActivateMenu(&frame, root, MENU_PAGES);
    // PROFILE is left out of the loop. SIGNIN comes before the setting is changed below, so here
    // it must give SigninPage.
    for (FrameName entry : {FrameName::DASHBOARD, FrameName::RADIO, FrameName::PODCAST, FrameName::RECORD,
                            FrameName::ADPAGE, FrameName::GET_QUILLON, FrameName::SIGNIN, FrameName::SETTING})
        shell.NavigateFromMenu(entry);
    // The same entry depends on the stored sign-in state: with it set, SIGNIN leads to
    // ProfilePage, the ninth and last visit expected.
    LocalSettings::SetIsSignedin(true);
    shell.NavigateFromMenu(FrameName::SIGNIN);

    EXPECT_EQ(frame.VisitedTypes(), (QStringList{"DashboardPage", "RadioPage", "PodcastPage", "RecordPage", "AdPage",
                                                 "GetQuillonPage", "SigninPage", "SettingsPage", "ProfilePage"}));
    // Only the address of root is compared, so the cast pointer is not read through. Answer and
    // PageKey must stay unset when the menu navigates.
    for (const auto &visit : frame.visits) {
        EXPECT_EQ(visit.parameter.ViewModel, root);
        EXPECT_EQ(visit.parameter.Answer, nullptr);
        EXPECT_TRUE(visit.parameter.PageKey.isEmpty());
    }
}

TEST_F(SplitViewShellTest, TheMenuDoesNothingBeforeItsActivationOrForAPageWithoutType)
{
    // The shell has been given neither frame nor page types yet, so this call must simply return.
    shell.NavigateFromMenu(FrameName::DASHBOARD);

    // A copy, because the shared map is const and the other tests need its AdPage entry.
    PageTypes withoutAd = MENU_PAGES;
    withoutAd.remove(FrameName::ADPAGE);
    shell.ActivateMenu(&frame, root, withoutAd);
    shell.NavigateFromMenu(FrameName::ADPAGE);

    EXPECT_TRUE(frame.visits.isEmpty());
}

TEST_F(SplitViewShellTest, AMenuClickClosesOnlyAnOverlayingPane)
{
    shell.ActivateMenu(&frame, root, MENU_PAGES);
    // One shell serves all four rounds, so each round opens the pane again after the click before
    // it may have closed it.
    for (Mode mode : {Mode::Overlay, Mode::CompactOverlay, Mode::Inline, Mode::CompactInline}) {
        shell.SplitView().set_DisplayMode(mode);
        shell.SplitView().set_IsPaneOpen(true);
        shell.NavigateFromMenu(FrameName::RADIO);
        // CompactOverlay keeps its pane open like the inline modes. Only plain Overlay expects
        // false here.
        EXPECT_EQ(shell.SplitView().IsPaneOpen(), mode != Mode::Overlay) << static_cast<int>(mode);
    }
}

TEST_F(SplitViewShellTest, TheFooterFollowsThePaneOnlyInTheInlineModes)
{
    for (Mode mode : {Mode::Overlay, Mode::CompactOverlay, Mode::Inline, Mode::CompactInline}) {
        SplitViewState splitView;
        splitView.set_DisplayMode(mode);
        const bool inline_ = mode == Mode::Inline || mode == Mode::CompactInline;
        // Read after the mode is set and before the first toggle, so the comparison below shows
        // what opening alone does to the margin.
        const double untouched = splitView.FooterMarginLeft();

        splitView.TogglePane();
        EXPECT_TRUE(splitView.IsPaneOpen());
        EXPECT_EQ(splitView.FooterMarginLeft(), inline_ ? SplitViewState::OPEN_PANE_FOOTER_MARGIN : untouched);
        splitView.TogglePane();
        EXPECT_FALSE(splitView.IsPaneOpen());
        // Expected in all four modes: after open and close, the footer is at the closed margin
        // even where opening did not move it.
        EXPECT_EQ(splitView.FooterMarginLeft(), SplitViewState::CLOSED_PANE_FOOTER_MARGIN);
    }

    // a size change that brings the inline mode places the footer beside the pane as it is; the
    // views set the mode by its number
    SplitViewState splitView;
    splitView.TogglePane();
    // setProperty returns true only for a declared property that accepts the value, so this also
    // checks that the plain number converts to the enum.
    ASSERT_TRUE(splitView.setProperty("DisplayMode", static_cast<int>(Mode::Inline)));
    EXPECT_EQ(splitView.DisplayMode(), Mode::Inline);
    // The pane is open and the mode is now inline, yet the margin is still the closed one: setting
    // the mode does not place the footer, UpdateFooterMargin does.
    EXPECT_EQ(splitView.FooterMarginLeft(), SplitViewState::CLOSED_PANE_FOOTER_MARGIN);
    splitView.UpdateFooterMargin();
    EXPECT_EQ(splitView.FooterMarginLeft(), SplitViewState::OPEN_PANE_FOOTER_MARGIN);
    splitView.set_DisplayMode(Mode::Overlay);
    splitView.set_IsPaneOpen(false);
    splitView.UpdateFooterMargin();
    // In Overlay with a closed pane the update leaves the margin alone. Had it followed the pane,
    // it would be the closed one.
    EXPECT_EQ(splitView.FooterMarginLeft(), SplitViewState::OPEN_PANE_FOOTER_MARGIN);
}

TEST_F(SplitViewShellTest, OfflineTheServiceEntriesAreDisabledAndTheOtherPlatformIsOffered)
{
    // Both spies are attached before the first switch, so they see one signal for going offline
    // and one for coming back, two each.
    QSignalSpy enabled(&shell, &SplitViewShell::IsOnlineMenuEnabledChanged);
    QSignalSpy quillon(&shell, &SplitViewShell::IsQuillonItemVisibleChanged);

    shell.MoveToOfflineMode();
    EXPECT_FALSE(shell.IsOnlineMenuEnabled());
    EXPECT_TRUE(shell.IsQuillonItemVisible());

    shell.MoveToOnlineMode();
    EXPECT_TRUE(shell.IsOnlineMenuEnabled());
    EXPECT_FALSE(shell.IsQuillonItemVisible());
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(quillon.count(), 2);
}

TEST_F(SplitViewShellTest, DeactivatingTouchesOnlyTheActiveItems)
{
    // Kept in an array so that an item and its spy share an index, which the failure messages
    // print.
    const std::shared_ptr<SplitViewShell::TabItemModel> items[] = {
        shell.DashboardItem(), shell.RadioItem(),   shell.PodcastItem(), shell.RecordItem(),
        shell.PlatformsItem(), shell.QuillonItem(), shell.SigninItem(),  shell.SettingsItem()};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto &item : items) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsItemActive());
        // QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers to
        // the spies.
        spies.push_back(std::make_unique<QSignalSpy>(item.get(), &SplitViewShell::TabItemModel::PropertyChanged));
    }
    shell.RadioItem()->set_IsItemActive(true);
    shell.SettingsItem()->set_IsItemActive(true);
    // Marking the two items raised signals of its own. They are dropped so that the counts below
    // belong to DeactivateAll alone.
    for (auto &spy : spies)
        spy->clear();

    shell.DeactivateAll();

    for (size_t i = 0; i < std::size(items); ++i) {
        EXPECT_FALSE(items[i]->IsItemActive()) << i;
        const bool wasActive = items[i] == shell.RadioItem() || items[i] == shell.SettingsItem();
        // One signal for an item that was active and none for the other six: an item already
        // inactive must not be announced as changed.
        EXPECT_EQ(spies[i]->count(), wasActive ? 1 : 0) << i;
    }
}

} // namespace
} // namespace Wavoret::Testing
