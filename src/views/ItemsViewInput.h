#pragma once
// The list input of a directory page's tile grids and lists, handed to the list input view model with
// the page's frame name. A list calls every handler for what happens on it; what the markup raises on
// every family (pointer pressed, right tap, hold) always acts, the rest once the page has loaded, by
// the stored device family: taps and double taps on desktops, key presses and item clicks on the
// console, selections on phones (taps on a phone's list that takes no selections). Nothing happens
// while the page has no such view model. The markup hands it to its list:
//
//     ItemsListView { input: root.page.ListInput }
//
// Used on the user interface thread.

#include "AsyncHandler.h"

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Wavoret::Types::Base {
class BroadcastBaseItem;
class BroadcastHomeGroupStructure;
} // namespace Wavoret::Types::Base

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
} // namespace Wavoret::Shared::ViewModel

Q_MOC_INCLUDE("model/base/BroadcastBaseItem.h")
Q_MOC_INCLUDE("model/base/BroadcastHomeGroupStructure.h")

namespace Wavoret::Shared::Views {

class ItemsViewInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each directory page has its own")
    // The console's lists click their items, once the page has loaded.
    Q_PROPERTY(bool ItemClickEnabled READ ItemClickEnabled NOTIFY ItemClickEnabledChanged)

public:
    using Item = Types::Base::BroadcastBaseItem;
    using Group = Types::Base::BroadcastHomeGroupStructure;
    using NavigationSource = std::function<std::shared_ptr<ViewModel::ItemsViewNavigationViewModel>()>;

    // navigation: the page's list input view model at the time of the input, or null. takesSelections:
    // on a phone the list opens its rows by their selection, else by their tap.
    ItemsViewInput(Common::FrameName frameName, NavigationSource navigation, bool takesSelections = true,
                   QObject *parent = nullptr);

    // From now on the device family's inputs act; the page calls it each time it has loaded.
    void InitializeRulesDueToDeviceType();
    bool ItemClickEnabled() const { return rules.itemClick; }

Q_SIGNALS:
    void ItemClickEnabledChanged();
    // An item's navigation asked the page to close its search field.
    void SearchFieldCloseRequested();

public slots:
    // tag: the tag of the innermost element under the pointer; positions in window coordinates.
    AsyncHandler itemsView_ItemClick(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    AsyncHandler itemsView_Tapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    AsyncHandler itemsView_SelectionChanged(Wavoret::Types::Base::BroadcastBaseItem *item, QPointF position);
    // The focused element: an item, or a group's header.
    AsyncHandler itemsView_KeyDown(int key, Wavoret::Types::Base::BroadcastBaseItem *item,
                                   Wavoret::Types::Base::BroadcastHomeGroupStructure *group, QPointF topLeft);
    AsyncHandler itemsView_DoubleTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag,
                                        QPointF position);
    void itemsView_Holding(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void itemsView_RightTapped(Wavoret::Types::Base::BroadcastBaseItem *item, const QString &tag, QPointF position);
    void itemsView_PointerPressed();

private:
    // Which inputs act; none before the page has loaded.
    struct Rules {
        bool tap = false;
        bool doubleTap = false;
        bool selection = false;
        bool keys = false;
        bool itemClick = false;
    };

    // Hands an item's input to one of the navigation's handlers; the search field closes when it
    // says so.
    template<typename Handler>
    QCoro::Task<> Forward(Handler handler, Item *item, QString tag, QPointF position);

    const Common::FrameName frameName;
    const NavigationSource navigation;
    const bool takesSelections;
    Rules rules;
};

} // namespace Wavoret::Shared::Views
