/*
 * Turns a right click or a hold into a filled menu on screen. One ItemsRightClick overload
 * searches the clicked element for its item, the others are given it; the search and the given
 * item both end in CreateAndShowContext. That asks MenuFlyoutFactory for the entries and refills
 * the registered flyout, so SetContextFlyout has to run first and the flyout has to be still
 * alive.
 */
#include "ItemsContextShower.h"

#include "MenuFlyoutFactory.h"

#include "model/QmlValue.h"
#include "model/base/BroadcastHomeGroupStructure.h"

#include <QQuickItem>

namespace Wavoret::Shared::ViewModel::ContextMenu {

using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastHomeGroupStructure;

namespace {

std::weak_ptr<IContextFlyout> &SharedFlyout()
{
    // Created on first use, so registration does not depend on the initialization order of other
    // statics. It starts empty.
    static std::weak_ptr<IContextFlyout> flyout;
    return flyout;
}

QObject *DataContextOf(const QObject *element)
{
    // An element without this property gives an invalid QVariant, which converts to a null
    // pointer.
    return element->property("dataContext").value<QObject *>();
}

} // namespace

void ItemsContextShower::SetContextFlyout(std::weak_ptr<IContextFlyout> flyout)
{
    SharedFlyout() = std::move(flyout);
}

std::shared_ptr<IContextFlyout> ItemsContextShower::ContextFlyout()
{
    // Null once the registered flyout is destroyed; otherwise the returned pointer keeps it alive
    // while the caller fills it.
    return SharedFlyout().lock();
}

void ItemsContextShower::CreateAndShowContext(const Item &item, QPointF point, bool isPointerPressed,
                                              WavoretViewModel &wavoretViewModel, Common::FrameName sourceFrame)
{
    const auto flyout = ContextFlyout();
    if (!isPointerPressed || !flyout)
        return;
    flyout->Clear();
    const std::optional<MenuEntries> entries = MenuFlyoutFactory().CreateMenu(item, wavoretViewModel, sourceFrame);
    // No menu for the page or kind (nullopt) and a menu with nothing to offer (empty list) end the
    // same way: the flyout stays cleared and hidden.
    if (!entries || entries->empty())
        return;
    for (const auto &entry : *entries)
        flyout->Append(entry);
    flyout->ShowAt(point);
}

void ItemsContextShower::ItemsRightClick(QObject *sender, QObject *originalSource, QPointF position,
                                         bool isPointerPressed, WavoretViewModel &wavoretViewModel,
                                         Common::FrameName sourceFrame)
{
    const auto *element = qobject_cast<QQuickItem *>(originalSource);
    if (element == nullptr)
        return;
    QObject *context = DataContextOf(element);
    Item item = Wavoret::Model::SharedFromQml<BroadcastBaseItem>(context);
    // Matching the class by name needs no view header here. A group without a header item ends the
    // search, so the first child is not tried.
    if (!item && sender != nullptr && sender->inherits("Wavoret::Shared::Views::ViewCustomControls::VariableGridView")) {
        if (const auto group = Wavoret::Model::SharedFromQml<BroadcastHomeGroupStructure>(context)) {
            item = group->HeaderItem();
            if (!item)
                return;
        }
    }
    // A template that wraps its item in a presenter: the item is the presenter's.
    if (!item && !element->childItems().isEmpty())
        item = Wavoret::Model::SharedFromQml<BroadcastBaseItem>(DataContextOf(element->childItems().constFirst()));
    if (item)
        CreateAndShowContext(item, position, isPointerPressed, wavoretViewModel, sourceFrame);
}

void ItemsContextShower::ItemsRightClick(QObject *sender, const Item &selectedItem, QPointF point,
                                         bool isPointerPressed, WavoretViewModel &wavoretViewModel,
                                         Common::FrameName sourceFrame)
{
    Q_UNUSED(sender);
    Q_UNUSED(isPointerPressed);
    // Drops the flag; the overload called here passes true in its place.
    ItemsRightClick(selectedItem, point, wavoretViewModel, sourceFrame);
}

void ItemsContextShower::ItemsRightClick(const Item &selectedItem, QPointF point, WavoretViewModel &wavoretViewModel,
                                         Common::FrameName sourceFrame)
{
    if (selectedItem)
        CreateAndShowContext(selectedItem, point, true, wavoretViewModel, sourceFrame);
}

} // namespace Wavoret::Shared::ViewModel::ContextMenu
