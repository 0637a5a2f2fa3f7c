#pragma once
// The radio directory page: the radio navigation's page state as tiles or a list, its breadcrumbs, and
// the toolbar (back, home, search, pin, the layout style). Input on the list items goes to the list
// input view model, which navigates; the page holds no directory data of its own.
//
// Used on the user interface thread.

#include "ItemsViewInput.h"
#include "PageToolBarHelper.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <QPointer>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
} // namespace Wavoret::Shared::ViewModel

namespace Wavoret::Shared::Views {

class RadioPage : public WavoretPage {
    Q_OBJECT
    // What the markup binds to: the root view model and the radio navigation's page state, which the
    // navigation module replaces at each activation.
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(QObject *PageState READ PageState NOTIFY PageStateChanged)
    Q_PROPERTY(QString LayoutStyle READ LayoutStyle NOTIFY LayoutStyleChanged)
    // The toolbar's title while the list has none.
    Q_PROPERTY(QString DefaultTitle READ DefaultTitle CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::PageToolBarHelper *ToolBar READ ToolBar CONSTANT)

public:
    using PageToolBarStates = PageToolBarHelper::PageToolBarStates;
    using PageToolBarSizes = PageToolBarHelper::PageToolBarSizes;
    using ToolBarStates = PageToolBarHelper::ToolBarStates;

    explicit RadioPage(QQmlEngine &engine);

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    QObject *PageState() const;
    QString LayoutStyle() const;
    static QString DefaultTitle();
    PageToolBarHelper *ToolBar() { return &toolBar; }

    // The toolbar's states for a window of that size on the family.
    static ToolBarStates GetToolBarStates(double width, double height, Common::DeviceFamily family)
    {
        return PageToolBarHelper::GetToolBarStates(width, height, family);
    }

public slots:
    QCoro::Task<> radioPage_Loaded();
    void Current_SizeChanged();
    // A group header that leads to its list.
    QCoro::Task<> itemsView_HeaderClick(QObject *group);
    QCoro::Task<> breadcrumbListBox_SelectionChanged(QObject *crumb);
    QCoro::Task<> backButton_Click();
    QCoro::Task<> homeButton_Click();
    QCoro::Task<> pinButton_Click();
    void searchButton_Click();
    void closeButton_Click();
    void toolbarCommandBar_Click();
    QCoro::Task<> layoutStyleMenuItem_Click();
    void displayedStreamSettingsButton_Click();

Q_SIGNALS:
    void ViewModelChanged();
    void PageStateChanged();
    void LayoutStyleChanged();

protected:
    void Connect() override;
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;
    void OnNavigatingFrom() override;

private:
    void InitializeRulesDueToDeviceType();
    void LoadLayoutStyleForToolCommandBar();
    void ActivateToolbarTriggers();
    void ExpandSearchField();
    void ExpandTileField();
    void WatchNavigationModule();
    std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> ItemsNavigation() const;
    std::shared_ptr<ViewModel::RadioNavigationViewModel> RadioNavigation() const;
    QList<QObject *> LayoutItems() const;

    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    std::shared_ptr<Types::Base::BroadcastAnswer> broadcastAnswer;
    ToolBarStates pageToolBarStates{PageToolBarStates::ToolBar_State_0, PageToolBarSizes::ToolBar_Desktop_Size_Small};
    QMetaObject::Connection windowSizeWatch;
    QMetaObject::Connection windowHeightWatch;
    QMetaObject::Connection navigationWatch;
    std::unique_ptr<SizedPageItem> sizedPage;
    ItemsViewInput itemsInput;
    PageToolBarHelper toolBar{QStringLiteral("RadioPage")};

    QPointer<QObject> itemsListView;
    QPointer<QObject> itemsGridView;
    QPointer<QObject> breadcrumbListBox;
    QPointer<QObject> controlContextFlyout;
};

} // namespace Wavoret::Shared::Views
