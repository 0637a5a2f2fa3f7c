/*
 * Passes the input of a list view on to the items navigation view model, filtered by rules that
 * depend on the device family. InitializeRulesDueToDeviceType sets these rules, and the handlers
 * for clicks, taps, selections and keys consult them. The navigation source is asked anew at each
 * input, and input is dropped while it yields null. Clicks, single taps and selections share
 * Forward, which also passes on the view model's wish to close the search field.
 */
#include "ItemsViewInput.h"

#include "common/settings/LocalSettings.h"
#include "model/QmlValue.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"

#include <QPointer>

namespace Wavoret::Shared::Views {

using Common::DeviceFamily;
using ViewModel::ItemsViewNavigationViewModel;

namespace {

// The shared pointer keeps the item alive while a handler is suspended, even if the view drops it
// meanwhile.
std::shared_ptr<Types::Base::BroadcastBaseItem> ItemOf(Types::Base::BroadcastBaseItem *item)
{
    return Wavoret::Model::SharedFromQml<Types::Base::BroadcastBaseItem>(item);
}

} // namespace

ItemsViewInput::ItemsViewInput(Common::FrameName frameName, NavigationSource navigation, bool takesSelections,
                               QObject *parent)
    : QObject(parent), frameName(frameName), navigation(std::move(navigation)), takesSelections(takesSelections)
{
}

void ItemsViewInput::InitializeRulesDueToDeviceType()
{
    const DeviceFamily family = Common::Settings::LocalSettings::DeviceFamily();
    const bool phone = family == DeviceFamily::MOBILE;
    const bool console = family == DeviceFamily::XBOX;
    // On a phone with selections a touch counts as a selection and not also as a tap; a phone
    // without them uses the tap. A console gets only keys and item clicks, other families single
    // and double taps.
    rules = {.tap = !console && !(phone && takesSelections),
             .doubleTap = !console && !phone,
             .selection = phone && takesSelections,
             .keys = console,
             .itemClick = console};
    Q_EMIT ItemClickEnabledChanged();
}

// The handler is a member function pointer, so one body serves several view model methods. The
// local items keeps the view model alive until the awaited call ends.
template<typename Handler>
QCoro::Task<> ItemsViewInput::Forward(Handler handler, Item *item, QString tag, QPointF position)
{
    const auto items = navigation();
    if (!items)
        co_return;
    // This object may be destroyed during the wait, so the signal is sent only if it is still
    // there.
    QPointer<ItemsViewInput> self(this);
    ItemsViewNavigationViewModel::ItemInput input{ItemOf(item), std::move(tag), position};
    const bool closeSearch = co_await ((*items).*handler)(std::move(input), frameName);
    if (self && closeSearch)
        Q_EMIT SearchFieldCloseRequested();
}

AsyncHandler ItemsViewInput::itemsView_ItemClick(Item *item, const QString &tag, QPointF position)
{
    if (rules.itemClick)
        co_await Forward(&ItemsViewNavigationViewModel::ItemClick, item, tag, position);
}

AsyncHandler ItemsViewInput::itemsView_Tapped(Item *item, const QString &tag, QPointF position)
{
    if (rules.tap)
        co_await Forward(&ItemsViewNavigationViewModel::Tapped, item, tag, position);
}

AsyncHandler ItemsViewInput::itemsView_SelectionChanged(Item *item, QPointF position)
{
    if (rules.selection)
        co_await Forward(&ItemsViewNavigationViewModel::SelectionChanged, item, QString(), position);
}

AsyncHandler ItemsViewInput::itemsView_KeyDown(int key, Item *item, Group *group, QPointF topLeft)
{
    // Where keys are off, the navigation source is not even asked.
    const auto items = rules.keys ? navigation() : nullptr;
    // Focus may be on an item or on a group; with neither there is nothing for a key to act on.
    if (!items || (item == nullptr && group == nullptr))
        co_return;
    ItemsViewNavigationViewModel::FocusedElement focused{
        ItemOf(item), Wavoret::Model::SharedFromQml<Types::Base::BroadcastHomeGroupStructure>(group), topLeft};
    co_await items->KeyDown(key, std::move(focused), frameName);
}

AsyncHandler ItemsViewInput::itemsView_DoubleTapped(Item *item, const QString &tag, QPointF position)
{
    // Forward is not used here: nothing touches this object after the wait, so no guard is needed.
    const auto items = rules.doubleTap ? navigation() : nullptr;
    if (!items)
        co_return;
    ItemsViewNavigationViewModel::ItemInput input{ItemOf(item), tag, position};
    co_await items->DoubleTapped(std::move(input), frameName);
}

void ItemsViewInput::itemsView_Holding(Item *item, const QString &tag, QPointF position)
{
    // Holding, right taps and presses obey no rule and are passed on at once on each device
    // family.
    if (const auto items = navigation())
        items->Holding({ItemOf(item), tag, position}, frameName);
}

void ItemsViewInput::itemsView_RightTapped(Item *item, const QString &tag, QPointF position)
{
    if (const auto items = navigation())
        items->RightTapped({ItemOf(item), tag, position}, frameName);
}

void ItemsViewInput::itemsView_PointerPressed()
{
    if (const auto items = navigation())
        items->PointerPressed();
}

} // namespace Wavoret::Shared::Views
