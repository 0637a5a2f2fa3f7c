#pragma once
// The radio directory page: the radio navigation's page state as tiles or a list, its breadcrumbs, and
// the toolbar (back, home, search, pin, the layout style). Input on the list items goes to the list
// input view model, which navigates; the page holds no directory data of its own.
//
// Used on the user interface thread.

#include "SizedPageItem.h"
#include "WavoretPage.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <QPointF>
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

public:
    enum class PageToolBarStates { ToolBar_State_0, ToolBar_State_548, ToolBar_State_720, ToolBar_State_900, ToolBar_State_Phone };
    enum class PageToolBarSizes { ToolBar_Desktop_Size_Small, ToolBar_Desktop_Size_Big, ToolBar_Phone_Size_Small };
    struct ToolBarStates {
        PageToolBarStates width;
        PageToolBarSizes size;
        bool operator==(const ToolBarStates &) const = default;
    };

    explicit RadioPage(QQmlEngine &engine);

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    QObject *PageState() const;
    QString LayoutStyle() const;
    static QString DefaultTitle();

    // The toolbar's states for a window of that size on the family.
    static ToolBarStates GetToolBarStates(double width, double height, Common::DeviceFamily family);

public slots:
    QCoro::Task<> radioPage_Loaded();
    void Current_SizeChanged();
    QCoro::Task<> itemsView_ItemClick(QObject *item, const QString &tag, QPointF position);
    QCoro::Task<> itemsView_Tapped(QObject *item, const QString &tag, QPointF position);
    QCoro::Task<> itemsView_SelectionChanged(QObject *item, QPointF position);
    QCoro::Task<> itemsView_KeyDown(int key, QObject *item, QObject *group, QPointF topLeft);
    QCoro::Task<> itemsView_DoubleTapped(QObject *item, const QString &tag, QPointF position);
    // A group header that leads to its list.
    QCoro::Task<> itemsView_HeaderClick(QObject *group);
    void itemsView_Holding(QObject *item, const QString &tag, QPointF position);
    void itemsView_RightTapped(QObject *item, const QString &tag, QPointF position);
    void itemsView_PointerPressed();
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

    QPointer<QObject> itemsListView;
    QPointer<QObject> itemsGridView;
    QPointer<QObject> breadcrumbListBox;
    QPointer<QObject> toolBarHeader;
    QPointer<QObject> controlContextFlyout;
};

} // namespace Wavoret::Shared::Views
