#pragma once
// The first page of the application, online and offline: the service's start view as tiles, the
// results of the global search in titled blocks, the search box over both, the service's dashboard
// dialog as a band, and, while the application is not online, a panel that retries the start. Input
// on the tiles goes to the list input view model, which navigates; the dashboard navigation loads.
//
// Used on the user interface thread.

#include "ItemsViewInput.h"
#include "PageToolBarHelper.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"
#include "CustomUIControls/DashboardDialogControl.h"

#include <QPointer>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class DashboardNavigationViewModel;
class ItemsViewNavigationViewModel;
class WavoretViewModel;
} // namespace Wavoret::Shared::ViewModel

namespace Wavoret::Shared::Views {

class DashboardPage : public WavoretPage {
    Q_OBJECT
    // What the markup binds to: the root view model and the dashboard's page state, which the
    // navigation module replaces at each activation.
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(QObject *PageState READ PageState NOTIFY PageStateChanged)
    Q_PROPERTY(Wavoret::Shared::Views::PageToolBarHelper *ToolBar READ ToolBar CONSTANT)
    // The band of the service's dashboard dialog.
    Q_PROPERTY(Wavoret::Shared::Views::DashboardDialogControl *DashboardDialog READ DashboardDialog CONSTANT)

public:
    explicit DashboardPage(QQmlEngine &engine);
    PageToolBarHelper *ToolBar() { return &toolBar; }
    DashboardDialogControl *DashboardDialog() { return &dashboardInfoDialog; }

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    QObject *PageState() const;

public slots:
    QCoro::Task<> dashboardPage_Loaded();
    // Runs the whole start again, as a regained connection would.
    QCoro::Task<> offlineModeButton_Click();
    void Current_SizeChanged();

Q_SIGNALS:
    void ViewModelChanged();
    void PageStateChanged();

protected:
    void Connect() override;
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;
    void OnNavigatingFrom() override;
    // Game-pad focus: up from either grid to the search box, down from it to the grid in view.
    bool eventFilter(QObject *watched, QEvent *event) override;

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

    QPointer<QObject> offlineModeGrid;
    QPointer<QQuickItem> itemsGridView;
    QPointer<QQuickItem> itemsGridViewSearch;
    QPointer<QQuickItem> searchTextBox;
    PageToolBarHelper toolBar{QStringLiteral("DashboardPage")};
};

} // namespace Wavoret::Shared::Views
