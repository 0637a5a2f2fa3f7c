/*
 * Finds the template key of a list row in two steps: the entry's kind selects a set of three keys,
 * and the device family takes one of them. Only local entries need a look at their data, since
 * downloaded episodes and recordings share one kind. The outcome is never a null key, because
 * entries without a template of their own get the unknown one.
 */
#include "ListItemTemplateSelector.h"

#include "DeviceKeys.h"
#include "TemplateItemKind.h"
#include "model/local/BroadcastLocalListItem.h"

namespace Wavoret::Shared::Templates {

namespace {

// The item must be a BroadcastLocalListItem, as the cast's result is used unchecked; KeysFor calls
// this only for the kind Local, which KindOfItem gives to that class and its subclasses.
bool IsDownloadedEpisode(const QObject *item)
{
    // A local entry without its file is shown as a recording.
    const auto file = qobject_cast<const Types::Local::BroadcastLocalListItem *>(item)->file();
    return file && file->fileType() == static_cast<int>(Common::LocalFileType::EPISODE);
}

// The switch names each kind and has no default, so a compiler that warns of unhandled enum values
// points here when a kind is added.
DeviceKeys KeysFor(const QObject *item)
{
    switch (KindOfItem(item)) {
    case TemplateItemKind::Radio:
        return {"ListViewItem_ListItemTemplate_Desktop_RadioItem", "ListViewItem_ListItemTemplate_Phone_RadioItem",
                "ListViewItem_ListItemTemplate_Xbox_RadioItem"};
    case TemplateItemKind::Podcast:
        return {"ListViewItem_ListItemTemplate_Desktop_PodcastItem", "ListViewItem_ListItemTemplate_Phone_PodcastItem",
                "ListViewItem_ListItemTemplate_Xbox_PodcastItem"};
    case TemplateItemKind::Episode:
        return {"ListViewItem_ListItemTemplate_Desktop_EpisodeItem", "ListViewItem_ListItemTemplate_Phone_EpisodeItem",
                "ListViewItem_ListItemTemplate_Xbox_EpisodeItem"};
    case TemplateItemKind::Pinned:
        return {"ListViewItem_ListItemTemplate_Desktop_PinnedItem", "ListViewItem_ListItemTemplate_Phone_PinnedItem",
                "ListViewItem_ListItemTemplate_Xbox_PinnedItem"};
    // Favourite lists share the labels' rows here, while the tile selector gives them templates of
    // their own.
    case TemplateItemKind::FavList:
    case TemplateItemKind::Label:
        return {"ListViewItem_ListItemTemplate_Desktop_LabelItem", "ListViewItem_ListItemTemplate_Phone_LabelItem",
                "ListViewItem_ListItemTemplate_Xbox_LabelItem"};
    case TemplateItemKind::EpisodeDetail:
        return {"ListViewItem_ListItemTemplate_General_EpisodeItem", "ListViewItem_ListItemTemplate_General_EpisodeItem",
                "ListViewItem_ListItemTemplate_General_EpisodeItem"};
    case TemplateItemKind::Download:
        return {"ListViewItem_ListItemTemplate_Desktop_DownloadingItem",
                "ListViewItem_ListItemTemplate_Phone_DownloadingItem",
                "ListViewItem_ListItemTemplate_Xbox_DownloadingItem"};
    case TemplateItemKind::Local:
        if (IsDownloadedEpisode(item)) {
            return {"ListViewItem_ListItemTemplate_Desktop_DownloadedEpisodeItem",
                    "ListViewItem_ListItemTemplate_Phone_DownloadedEpisodeItem",
                    "ListViewItem_ListItemTemplate_Xbox_DownloadedEpisodeItem"};
        }
        return {"ListViewItem_ListItemTemplate_Desktop_RecordedStreamItem",
                "ListViewItem_ListItemTemplate_Phone_RecordedStreamItem",
                "ListViewItem_ListItemTemplate_Xbox_RecordedStreamItem"};
    // Artists have no row template, so they end at the unknown one, like null.
    case TemplateItemKind::MediaArtist:
    case TemplateItemKind::Other:
        break;
    }
    return {"ListViewItem_ListItemTemplate_General_UnknownItem", "ListViewItem_ListItemTemplate_General_UnknownItem",
            "ListViewItem_ListItemTemplate_General_UnknownItem"};
}

} // namespace

QString ListItemTemplateSelector::SelectTemplateCore(const QObject *item, Common::DeviceFamily family)
{
    return KeysFor(item).For(family);
}

} // namespace Wavoret::Shared::Templates
