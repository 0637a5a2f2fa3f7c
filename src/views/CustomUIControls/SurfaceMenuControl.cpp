/*
 * Builds the button strip for the data context's item and runs the command of a clicked button.
 * Show goes through CreateCommandMenu to GenerateMenuCommandList, which picks a set by the item's
 * runtime type, remembers it in currentSet and appends its buttons. Hide is the counterpart and
 * empties the list, so a second build without a Hide between them lists the buttons twice.
 */
#include "SurfaceMenuControl.h"

#include "modules/surfacemenu/SurfaceMenuHelper.h"

#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QtQml/qqml.h>

namespace Wavoret::Shared::Views {

using Common::SurfaceMenuSetType;
using Model::SurfaceMenu::SurfaceMenuButton;
using ViewModel::Modules::SurfaceMenu::SurfaceMenuHelper;

SurfaceMenuControl::SurfaceMenuControl(QQuickItem *parent)
    : QQuickItem(parent), menuCommandsList(SurfaceMenuButton::staticMetaObject)
{
    setVisible(false);
}

void SurfaceMenuControl::SetDataContext(QObject *value)
{
    // A QPointer holds the value, so a destroyed item reads as null here. Setting it does not
    // rebuild a list already shown; the next build reads it.
    dataContext = value;
    Q_EMIT dataContextChanged();
}

std::shared_ptr<Types::Base::BroadcastBaseItem> SurfaceMenuControl::Item() const
{
    return Wavoret::Model::SharedFromQml<Types::Base::BroadcastBaseItem>(dataContext);
}

void SurfaceMenuControl::Show()
{
    if (CreateCommandMenu())
        setVisible(true);
}

void SurfaceMenuControl::Hide()
{
    setVisible(false);
    // A local set matches neither branch, so nothing is handed back for it.
    if (currentSet && currentSet->SetType() == SurfaceMenuSetType::RADIO)
        SurfaceMenuHelper::Instance().ReturnRadioSet(currentSet);
    else if (currentSet && currentSet->SetType() == SurfaceMenuSetType::PODCAST)
        SurfaceMenuHelper::Instance().ReturnPodcastSet(currentSet);
    menuCommandsList.Reset(QList<std::shared_ptr<Wavoret::Model::Record>>());
}

bool SurfaceMenuControl::CreateCommandMenu()
{
    const auto item = Item();
    if (item)
        GenerateMenuCommandList(item);
    return item != nullptr;
}

void SurfaceMenuControl::GenerateMenuCommandList(const std::shared_ptr<Types::Base::BroadcastBaseItem> &broadcastBaseItem)
{
    SurfaceMenuHelper &helper = SurfaceMenuHelper::Instance();
    std::shared_ptr<SurfaceMenuSet> set;
    // The first matching type wins; an item of none of the three leaves set null.
    if (qobject_cast<Types::Radio::BroadcastRadioListItem *>(broadcastBaseItem.get()))
        set = helper.CreateRadioSet(broadcastBaseItem);
    else if (qobject_cast<Types::Podcast::Podcast::BroadcastPodcastPodcastListItem *>(broadcastBaseItem.get()))
        set = helper.GetSetByType(SurfaceMenuSetType::PODCAST, broadcastBaseItem);
    else if (qobject_cast<Types::Local::BroadcastLocalListItem *>(broadcastBaseItem.get()))
        set = helper.GetSetByType(SurfaceMenuSetType::LOCAL, broadcastBaseItem);
    // The current set of an earlier item stays, but its buttons would act on that item: none are added.
    if (set) {
        currentSet = set;
        // The row count is read again for each button, which keeps the set's order: in an empty
        // list three buttons land in rows 0, 1 and 2.
        for (const auto &button : *set->ButtonsInSet())
            menuCommandsList.Insert(menuCommandsList.rowCount(), button);
    }
    borderColor = helper.GetSurfaceMenuColor(broadcastBaseItem.get());
    Q_EMIT borderColorChanged();
}

void SurfaceMenuControl::ButtonClick(int row) const
{
    // A record that is no SurfaceMenuButton casts to null and ends in the same return as a button
    // without a command.
    const auto *button = qobject_cast<const SurfaceMenuButton *>(menuCommandsList.At(row).get());
    QObject *command = button != nullptr ? button->Command().data() : nullptr;
    if (command == nullptr)
        return;
    const QVariant parameter = QVariant::fromValue(button->CommandParameter().data());
    bool canExecute = false;
    // Both methods are found by name at run time. If the CanExecute call fails, canExecute keeps
    // its false and Execute is not run.
    QMetaObject::invokeMethod(command, "CanExecute", Q_RETURN_ARG(bool, canExecute), Q_ARG(QVariant, parameter));
    if (canExecute)
        QMetaObject::invokeMethod(command, "Execute", Q_ARG(QVariant, parameter));
}

} // namespace Wavoret::Shared::Views
