#pragma once
// The navigation shell of the main page: one item per menu entry with its active and activity
// marks, the split view with its pane, the menu's navigation into the content frame, and which
// entries work offline. The main page's menu buttons bind to it.
//
// Used on the user interface thread.

#include "IFrame.h"
#include "SplitViewState.h"

#include "modules/model/shellmodel/TabItemModel.h"

#include "model/Record.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;

class SplitViewShell : public Wavoret::Model::Record {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Shared::ViewModel::SplitViewState *SplitView READ qml_SplitView CONSTANT)

public:
    using TabItemModel = Model::SplitViewShellModel::TabItemModel;

    WAVORET_RECORD(SplitViewShell, Wavoret::Model::Record, "Wavoret.Shared.ViewModel",
        notifying(bool, IsParentPanelFocused, false),
        // the radio, podcast, platforms and sign-in entries need the service
        notifying(bool, IsOnlineMenuEnabled, true),
        notifying(bool, IsQuillonItemVisible, false),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), DashboardItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), RadioItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), PodcastItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), RecordItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), PlatformsItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), QuillonItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), SigninItem, std::make_shared<TabItemModel>()),
        constant(record(Wavoret::Shared::Model::SplitViewShellModel::TabItemModel), SettingsItem, std::make_shared<TabItemModel>()))

    SplitViewState &SplitView() { return splitView; }

    // Marks every active item inactive; the pages call it when they are shown.
    void DeactivateAll();
    // The page's own menu entry marked, every other one cleared.
    void MarkOnly(TabItemModel &item);

    // Where the menu shows its pages: the content frame (not owned; it outlives the shell), the root
    // view model for the pages' navigation data, and the page types of DASHBOARD, RADIO, PODCAST,
    // RECORD, ADPAGE, GET_QUILLON, SIGNIN, PROFILE and SETTING.
    void ActivateMenu(IFrame *contentFrame, WavoretViewModel *wavoretViewModel, PageTypes menuPages);
    // A click on the menu entry of the page; the sign-in entry opens the profile page once signed in.
    // Navigates the content frame directly, without the frame navigator, and lets an overlaying pane
    // close. Nothing for a page without a type, and nothing before ActivateMenu.
    void NavigateFromMenu(Common::FrameName entry);

    // Without the service the entries that need it are disabled and the other platform's page is offered.
    void MoveToOfflineMode();
    void MoveToOnlineMode();

private:
    SplitViewState *qml_SplitView();

    SplitViewState splitView;
    IFrame *contentFrame = nullptr;
    WavoretViewModel *wavoretViewModel = nullptr;
    PageTypes menuPages;
};

} // namespace Wavoret::Shared::ViewModel
