#pragma once
// The list input of a directory page's tile grids and lists, handed to the list input view model with
// the page's frame name: what the markup raises on every family (pointer pressed, right tap, hold)
// and, by the stored device family, taps and double taps on desktops, key presses and item clicks on
// the console, selections on phones (taps on a phone's list that takes no selections). Nothing happens
// while the page has no such view model.
//
// Used on the user interface thread.

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointF>

#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
} // namespace Wavoret::Shared::ViewModel

namespace Wavoret::Shared::Views {

class ItemsViewInput : public QObject {
    Q_OBJECT

public:
    using NavigationSource = std::function<std::shared_ptr<ViewModel::ItemsViewNavigationViewModel>()>;

    // navigation: the page's list input view model at the time of the input, or null.
    ItemsViewInput(Common::FrameName frameName, NavigationSource navigation, QObject *parent = nullptr);

    void ConnectMarkupInput(QObject *list);
    // Wires each input once however often the page loads; on a phone only selectionLists take selections.
    void InitializeRulesDueToDeviceType(const QList<QObject *> &lists, const QList<QObject *> &selectionLists);

Q_SIGNALS:
    // An item's navigation asked the page to close its search field.
    void SearchFieldCloseRequested();

public slots:
    QCoro::Task<> itemsView_ItemClick(QObject *item, const QString &tag, QPointF position);
    QCoro::Task<> itemsView_Tapped(QObject *item, const QString &tag, QPointF position);
    QCoro::Task<> itemsView_SelectionChanged(QObject *item, QPointF position);
    QCoro::Task<> itemsView_KeyDown(int key, QObject *item, QObject *group, QPointF topLeft);
    QCoro::Task<> itemsView_DoubleTapped(QObject *item, const QString &tag, QPointF position);
    void itemsView_Holding(QObject *item, const QString &tag, QPointF position);
    void itemsView_RightTapped(QObject *item, const QString &tag, QPointF position);
    void itemsView_PointerPressed();

private:
    // Hands an item's input to one of the navigation's handlers; the search field closes when it
    // says so.
    template<typename Handler>
    QCoro::Task<> Forward(Handler handler, QObject *item, QString tag, QPointF position);
    void CloseSearchFieldIf(bool closeSearch);

    const Common::FrameName frameName;
    const NavigationSource navigation;
};

} // namespace Wavoret::Shared::Views
