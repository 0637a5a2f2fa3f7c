/*
 * Collects menu entries through Append and copies them to the markup's list only at ShowAt, so
 * that building a menu leaves the shown one alone; Clear asks for the menu to close first and then
 * empties both lists.
 */
#include "SharedContextFlyout.h"

#include "model/ForQml.h"

#include <utility>

namespace Wavoret::Shared::Views {

void SharedContextFlyout::Clear()
{
    Q_EMIT closeRequested();
    entries.clear();
    Publish({});
}

void SharedContextFlyout::Append(std::shared_ptr<ViewModel::ContextMenu::MenuFlyoutItem> entry)
{
    // Null entries are dropped here, so the published list holds none.
    if (entry)
        entries.push_back(std::move(entry));
}

void SharedContextFlyout::ShowAt(QPointF point)
{
    Publish(entries);
    Q_EMIT showRequested(point.x(), point.y());
}

void SharedContextFlyout::Publish(ViewModel::ContextMenu::MenuEntries shown)
{
    // The markup lets go of the entries it showed before they go.
    const auto before = std::exchange(published, std::move(shown));
    publishedItems.clear();
    for (const auto &entry : published)
        publishedItems.append(Wavoret::Model::ForQml(entry));
    Q_EMIT EntriesChanged();
}

QQmlListProperty<ViewModel::ContextMenu::MenuFlyoutItem> SharedContextFlyout::Entries()
{
    return {this, &publishedItems};
}

} // namespace Wavoret::Shared::Views
