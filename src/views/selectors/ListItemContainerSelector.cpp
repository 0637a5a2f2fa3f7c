/*
 * Maps an entry's kind, as KindOfItem tells it, to one of two sets of style keys, from which the
 * device family takes one.
 */
#include "ListItemContainerSelector.h"

#include "DeviceKeys.h"
#include "TemplateItemKind.h"

namespace Wavoret::Shared::Templates {

QString ListItemContainerSelector::SelectStyleCore(const QObject *item, Common::DeviceFamily family)
{
    switch (KindOfItem(item)) {
    case TemplateItemKind::Radio:
    case TemplateItemKind::Podcast:
    case TemplateItemKind::Episode:
    case TemplateItemKind::EpisodeDetail:
    case TemplateItemKind::Local:
        return DeviceKeys{"Style_ListViewItem_Desktop_RegularListItem", "Style_ListViewItem_Phone_RegularListItem",
                          "Style_ListViewItem_Xbox_RegularListItem"}
            .For(family);
    // Pinned items, favourite lists, labels, downloads and artists land here, and so do null and
    // unknown entries, which have the kind Other.
    default:
        return DeviceKeys{"Style_ListViewItem_Desktop_NavigationItem", "Style_ListViewItem_Phone_NavigationItem",
                          "Style_ListViewItem_Xbox_NavigationItem"}
            .For(family);
    }
}

} // namespace Wavoret::Shared::Templates
