#pragma once
// The first page of the application, online and offline: the service's start view as tiles, the
// results of the global search in titled blocks, the search box over both, the service's dashboard
// dialog as a band, and, while the application is not online, a panel that retries the start. Input
// on the tiles goes to the list input view model, which navigates; the dashboard navigation loads.
//
// Used on the user interface thread.

#include "AsyncHandler.h"
#include "CustomUIControls/DashboardDialogControl.h"
#include "ItemsViewInput.h"
#include "PageToolBarHelper.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class DashboardNavigationViewModel;
class ItemsViewNavigationViewModel;
class WavoretViewModel;
} // namespace Wavoret::Shared::ViewModel
namespace Wavoret::Shared::Model::PageStateModel {
class DashboardPageStateModel;
}

Q_MOC_INCLUDE("modules/model/pagestate/DashboardPageStateModel.h")
Q_MOC_INCLUDE("viewmodels/WavoretViewModel.h")

namespace Wavoret::Shared::Views {

class DashboardPage : public Wavoret::Shared::Views::WavoretPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page factory")
    // What the markup binds to: the root view model and the dashboard's page state, which the
    // navigation module replaces at each activation.
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(Wavoret::Shared::Model::PageStateModel::DashboardPageStateModel *PageState READ PageState NOTIFY
                   PageStateChanged)
    // The panel over the tiles while the application is not online, as it was when the page loaded.
    Q_PROPERTY(bool OfflineModeVisible READ OfflineModeVisible NOTIFY OfflineModeVisibleChanged)
    Q_PROPERTY(Wavoret::Shared::Views::PageToolBarHelper *ToolBar READ ToolBar CONSTANT)
    // The band of the service's dashboard dialog.
    Q_PROPERTY(Wavoret::Shared::Views::DashboardDialogControl *DashboardDialog READ DashboardDialog CONSTANT)
    // The input of both grids.
    Q_PROPERTY(Wavoret::Shared::Views::ItemsViewInput *ItemsInput READ ItemsInput CONSTANT)

public:
    explicit DashboardPage(QQmlEngine &engine);
    PageToolBarHelper *ToolBar() { return &toolBar; }
    DashboardDialogControl *DashboardDialog() { return &dashboardInfoDialog; }
    ItemsViewInput *ItemsInput() { return &itemsInput; }

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    Model::PageStateModel::DashboardPageStateModel *PageState() const;
    bool OfflineModeVisible() const { return offlineModeVisible; }

public slots:
    AsyncHandler dashboardPage_Loaded();
    // Runs the whole start again, as a regained connection would.
    AsyncHandler offlineModeButton_Click();
    void Current_SizeChanged();

Q_SIGNALS:
    void ViewModelChanged();
    void PageStateChanged();
    void OfflineModeVisibleChanged();

protected:
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;
    void OnNavigatingFrom() override;

private:
    void ActivateToolbarTriggers();
    void SetDahsboardDialog();
    void WatchNavigationModule();
    std::shared_ptr<ViewModel::DashboardNavigationViewModel> DashboardNavigation() const;
    std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> ItemsNavigation() const;

    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    QMetaObject::Connection windowSizeWatch;
    QMetaObject::Connection windowHeightWatch;
    QMetaObject::Connection navigationWatch;
    std::unique_ptr<SizedPageItem> sizedPage;
    DashboardDialogControl dashboardInfoDialog;
    ItemsViewInput itemsInput;
    PageToolBarHelper toolBar{QStringLiteral("DashboardPage")};
    bool offlineModeVisible = false;
};

} // namespace Wavoret::Shared::Views
