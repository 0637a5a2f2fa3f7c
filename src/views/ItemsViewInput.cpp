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

std::shared_ptr<Types::Base::BroadcastBaseItem> ItemOf(QObject *item)
{
    return Wavoret::Model::SharedFromQml<Types::Base::BroadcastBaseItem>(item);
}

} // namespace

ItemsViewInput::ItemsViewInput(Common::FrameName frameName, NavigationSource navigation, QObject *parent)
    : QObject(parent), frameName(frameName), navigation(std::move(navigation))
{
}

void ItemsViewInput::ConnectMarkupInput(QObject *list)
{
    if (list == nullptr)
        return;
    connect(list, SIGNAL(pointerPressed()), this, SLOT(itemsView_PointerPressed()));
    connect(list, SIGNAL(rightTapped(QObject *, QString, QPointF)), this,
            SLOT(itemsView_RightTapped(QObject *, QString, QPointF)));
    connect(list, SIGNAL(holding(QObject *, QString, QPointF)), this, SLOT(itemsView_Holding(QObject *, QString, QPointF)));
}

void ItemsViewInput::InitializeRulesDueToDeviceType(const QList<QObject *> &lists, const QList<QObject *> &selectionLists)
{
    const DeviceFamily family = Common::Settings::LocalSettings::DeviceFamily();
    const bool console = family == DeviceFamily::XBOX;
    for (QObject *list : lists) {
        if (list == nullptr)
            continue;
        list->setProperty("itemClickEnabled", console);
        if (family == DeviceFamily::MOBILE && selectionLists.contains(list)) {
            connect(list, SIGNAL(selectionChanged(QObject *, QPointF)), this,
                    SLOT(itemsView_SelectionChanged(QObject *, QPointF)), Qt::UniqueConnection);
        } else if (family == DeviceFamily::MOBILE) {
            // A list that takes no selections still opens its rows by their tap.
            connect(list, SIGNAL(tapped(QObject *, QString, QPointF)), this,
                    SLOT(itemsView_Tapped(QObject *, QString, QPointF)), Qt::UniqueConnection);
        } else if (console) {
            connect(list, SIGNAL(keyPressed(int, QObject *, QObject *, QPointF)), this,
                    SLOT(itemsView_KeyDown(int, QObject *, QObject *, QPointF)), Qt::UniqueConnection);
            connect(list, SIGNAL(itemClicked(QObject *, QString, QPointF)), this,
                    SLOT(itemsView_ItemClick(QObject *, QString, QPointF)), Qt::UniqueConnection);
        } else {
            connect(list, SIGNAL(tapped(QObject *, QString, QPointF)), this,
                    SLOT(itemsView_Tapped(QObject *, QString, QPointF)), Qt::UniqueConnection);
            connect(list, SIGNAL(doubleTapped(QObject *, QString, QPointF)), this,
                    SLOT(itemsView_DoubleTapped(QObject *, QString, QPointF)), Qt::UniqueConnection);
        }
    }
}

void ItemsViewInput::CloseSearchFieldIf(bool closeSearch)
{
    if (closeSearch)
        Q_EMIT SearchFieldCloseRequested();
}

template<typename Handler>
QCoro::Task<> ItemsViewInput::Forward(Handler handler, QObject *item, QString tag, QPointF position)
{
    const auto items = navigation();
    if (!items)
        co_return;
    QPointer<ItemsViewInput> self(this);
    ItemsViewNavigationViewModel::ItemInput input{ItemOf(item), std::move(tag), position};
    const bool closeSearch = co_await ((*items).*handler)(std::move(input), frameName);
    if (self)
        CloseSearchFieldIf(closeSearch);
}

QCoro::Task<> ItemsViewInput::itemsView_ItemClick(QObject *item, const QString &tag, QPointF position)
{
    return Forward(&ItemsViewNavigationViewModel::ItemClick, item, tag, position);
}

QCoro::Task<> ItemsViewInput::itemsView_Tapped(QObject *item, const QString &tag, QPointF position)
{
    return Forward(&ItemsViewNavigationViewModel::Tapped, item, tag, position);
}

QCoro::Task<> ItemsViewInput::itemsView_SelectionChanged(QObject *item, QPointF position)
{
    return Forward(&ItemsViewNavigationViewModel::SelectionChanged, item, QString(), position);
}

QCoro::Task<> ItemsViewInput::itemsView_KeyDown(int key, QObject *item, QObject *group, QPointF topLeft)
{
    const auto items = navigation();
    if (!items || (item == nullptr && group == nullptr))
        co_return;
    ItemsViewNavigationViewModel::FocusedElement focused{
        ItemOf(item), Wavoret::Model::SharedFromQml<Types::Base::BroadcastHomeGroupStructure>(group), topLeft};
    co_await items->KeyDown(key, std::move(focused), frameName);
}

QCoro::Task<> ItemsViewInput::itemsView_DoubleTapped(QObject *item, const QString &tag, QPointF position)
{
    const auto items = navigation();
    if (!items)
        co_return;
    ItemsViewNavigationViewModel::ItemInput input{ItemOf(item), tag, position};
    co_await items->DoubleTapped(std::move(input), frameName);
}

void ItemsViewInput::itemsView_Holding(QObject *item, const QString &tag, QPointF position)
{
    if (const auto items = navigation())
        items->Holding({ItemOf(item), tag, position}, frameName);
}

void ItemsViewInput::itemsView_RightTapped(QObject *item, const QString &tag, QPointF position)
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
