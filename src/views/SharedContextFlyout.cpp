#include "SharedContextFlyout.h"

#include "model/ForQml.h"

#include <QVariant>

#include <utility>

namespace Wavoret::Shared::Views {

void SharedContextFlyout::Clear()
{
    if (menu)
        QMetaObject::invokeMethod(menu, "close");
    // The markup lets go of the entries before they go.
    const auto shown = std::exchange(entries, {});
    Publish();
}

void SharedContextFlyout::Append(std::shared_ptr<ViewModel::ContextMenu::MenuFlyoutItem> entry)
{
    if (entry)
        entries.push_back(std::move(entry));
}

void SharedContextFlyout::ShowAt(QPointF point)
{
    Publish();
    if (menu)
        QMetaObject::invokeMethod(menu, "showAt", Q_ARG(QVariant, point.x()), Q_ARG(QVariant, point.y()));
}

void SharedContextFlyout::Publish()
{
    if (!menu)
        return;
    QList<QObject *> shown;
    for (const auto &entry : entries)
        shown.append(Wavoret::Model::ForQml(entry));
    menu->setProperty("entries", QVariant::fromValue(shown));
}

} // namespace Wavoret::Shared::Views
