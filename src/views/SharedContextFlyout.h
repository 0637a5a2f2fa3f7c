#pragma once
// The main page's one menu for every item's context menu (the markup's "ContextFlyout"): it keeps the
// entries it is handed and shows them at a point of the window.
//
// Used on the user interface thread.

#include "viewmodels/contextmenu/IContextFlyout.h"

#include <QObject>
#include <QPointer>

namespace Wavoret::Shared::Views {

class SharedContextFlyout : public ViewModel::ContextMenu::IContextFlyout {
public:
    explicit SharedContextFlyout(QObject *menu) : menu(menu) {}

    void Clear() override;
    void Append(std::shared_ptr<ViewModel::ContextMenu::MenuFlyoutItem> entry) override;
    void ShowAt(QPointF point) override;

private:
    // The markup makes one menu entry per entry.
    void Publish();

    QPointer<QObject> menu;
    ViewModel::ContextMenu::MenuEntries entries;
};

} // namespace Wavoret::Shared::Views
