#pragma once
// The main page's one menu for every item's context menu: it keeps the entries it is handed, which the
// markup's ContextFlyout shows as its items, and asks the markup to show the menu at a point of the
// window or to close it.
//
// Used on the user interface thread.

#include "viewmodels/contextmenu/IContextFlyout.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class SharedContextFlyout : public QObject, public ViewModel::ContextMenu::IContextFlyout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each main page has one")
    // The entries shown, in their order.
    Q_PROPERTY(QQmlListProperty<Wavoret::Shared::ViewModel::ContextMenu::MenuFlyoutItem> Entries READ Entries NOTIFY
                   EntriesChanged)

public:
    using QObject::QObject;

    void Clear() override;
    void Append(std::shared_ptr<ViewModel::ContextMenu::MenuFlyoutItem> entry) override;
    void ShowAt(QPointF point) override;

    QQmlListProperty<ViewModel::ContextMenu::MenuFlyoutItem> Entries();

Q_SIGNALS:
    void EntriesChanged();
    // x and y in window coordinates.
    void showRequested(qreal x, qreal y);
    void closeRequested();

private:
    // Published on showing; the entries being shown stay until the markup has let go of them.
    void Publish(ViewModel::ContextMenu::MenuEntries shown);

    ViewModel::ContextMenu::MenuEntries entries;
    ViewModel::ContextMenu::MenuEntries published;
    QList<ViewModel::ContextMenu::MenuFlyoutItem *> publishedItems;
};

} // namespace Wavoret::Shared::Views
