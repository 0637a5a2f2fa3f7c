#pragma once
// The radio directory page: the radio navigation's page state as tiles or a list, its breadcrumbs, and
// the toolbar (back, home, search, pin, the layout style). Input on the list items goes to the list
// input view model, which navigates; the page holds no directory data of its own.
//
// Used on the user interface thread.

#include "AsyncHandler.h"
#include "ItemsViewInput.h"
#include "PageToolBarHelper.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"

#include "model/base/BroadcastBreadcrumb.h"
#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
} // namespace Wavoret::Shared::ViewModel

namespace Wavoret::Shared::Views {

class RadioPage : public Wavoret::Shared::Views::WavoretPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page factory")
    // What the markup binds to: the root view model and the radio navigation's page state, which the
    // navigation module replaces at each activation.
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(Wavoret::Shared::Model::PageStateModel::RadioPageStateModel *PageState READ PageState NOTIFY
                   PageStateChanged)
    Q_PROPERTY(QString LayoutStyle READ LayoutStyle NOTIFY LayoutStyleChanged)
    // The tag of the layout menu's checked toggle: the stored style, or the tiles when the menu has no
    // toggle of it; none until the page has loaded.
    Q_PROPERTY(QString CheckedLayoutStyle READ CheckedLayoutStyle NOTIFY LayoutStyleChanged)
    // The toolbar's title while the list has none.
    Q_PROPERTY(QString DefaultTitle READ DefaultTitle CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::PageToolBarHelper *ToolBar READ ToolBar CONSTANT)
    // The input of the tile grid and of the list: a phone opens a tile by its selection, a row by its tap.
    Q_PROPERTY(Wavoret::Shared::Views::ItemsViewInput *GridInput READ GridInput CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::ItemsViewInput *ListInput READ ListInput CONSTANT)

public:
    using PageToolBarStates = PageToolBarHelper::PageToolBarStates;
    using PageToolBarSizes = PageToolBarHelper::PageToolBarSizes;
    using ToolBarStates = PageToolBarHelper::ToolBarStates;

    explicit RadioPage(QQmlEngine &engine);

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    Model::PageStateModel::RadioPageStateModel *PageState() const;
    QString LayoutStyle() const;
    QString CheckedLayoutStyle() const { return checkedLayoutStyle; }
    static QString DefaultTitle();
    PageToolBarHelper *ToolBar() { return &toolBar; }
    ItemsViewInput *GridInput() { return &gridInput; }
    ItemsViewInput *ListInput() { return &listInput; }

    // The toolbar's states for a window of that size on the family.
    static ToolBarStates GetToolBarStates(double width, double height, Common::DeviceFamily family)
    {
        return PageToolBarHelper::GetToolBarStates(width, height, family);
    }

public slots:
    AsyncHandler radioPage_Loaded();
    void Current_SizeChanged();
    // A group header that leads to its list.
    AsyncHandler itemsView_HeaderClick(Wavoret::Types::Base::BroadcastHomeGroupStructure *group);
    // Once the page has loaded.
    AsyncHandler breadcrumbListBox_SelectionChanged(Wavoret::Types::Base::BroadcastBreadcrumb *crumb);
    AsyncHandler backButton_Click();
    AsyncHandler homeButton_Click();
    AsyncHandler pinButton_Click();
    void searchButton_Click();
    void closeButton_Click();
    void toolbarCommandBar_Click();
    // tag: the clicked toggle's style.
    AsyncHandler layoutStyleMenuItem_Click(QString tag);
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

    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    std::shared_ptr<Types::Base::BroadcastAnswer> broadcastAnswer;
    ToolBarStates pageToolBarStates{PageToolBarStates::ToolBar_State_0, PageToolBarSizes::ToolBar_Desktop_Size_Small};
    QMetaObject::Connection windowSizeWatch;
    QMetaObject::Connection windowHeightWatch;
    QMetaObject::Connection navigationWatch;
    std::unique_ptr<SizedPageItem> sizedPage;
    ItemsViewInput gridInput;
    ItemsViewInput listInput;
    PageToolBarHelper toolBar{QStringLiteral("RadioPage")};
    QString checkedLayoutStyle;
    bool breadcrumbsTakeSelections = false;
};

} // namespace Wavoret::Shared::Views
