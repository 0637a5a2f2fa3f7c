/*
 * Builds the whole choice for one tile: template key, spans and margin. The entry's kind and
 * custom style select a set of three keys, from which the device family takes one; the custom
 * style alone sets the spans, except for one case that also looks at the family and the working
 * mode. The margin depends on the family only. The selector changes nothing after construction, so
 * equal inputs give equal choices as long as the entry stays the same.
 */
#include "TileItemTemplateSelector.h"

#include "DeviceKeys.h"
#include "TemplateItemKind.h"
#include "model/base/BroadcastBaseItem.h"

namespace Wavoret::Shared::Templates {

using Common::AppWorkingMode;
using Common::DeviceFamily;

namespace {

// Stands in for small radio and podcast tiles on each device family.
constexpr const char *FAKE_ITEM = "GridViewItem_SpacedTileItemTemplate_General_FakeItem";

// An entry outside the BroadcastBaseItem classes has no custom style, so it takes the ordinary
// template of its kind and keeps the default spans.
QString CustomStyle(const QObject *item)
{
    const auto *entry = qobject_cast<const Types::Base::BroadcastBaseItem *>(item);
    return entry != nullptr ? entry->customStyle() : QString();
}

// Returns keys for all three variants, never a null one, and leaves the device choice to the
// caller. The pointers refer to string literals, so they outlive the returned struct.
DeviceKeys KeysFor(TemplateItemKind kind, const QString &customStyle)
{
    // The comparison is case-sensitive, as are those with the other style names. Only radio and
    // podcast entries heed "small"; other kinds keep their normal template.
    const bool small = customStyle == QLatin1String("small");
    switch (kind) {
    case TemplateItemKind::Radio:
        if (small) {
            return {FAKE_ITEM, FAKE_ITEM, FAKE_ITEM};
        }
        // Only phones have a separate large radio template. Elsewhere a large radio entry keeps
        // the normal one and grows through its spans alone.
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_RadioItem",
                customStyle == QLatin1String("large") ? "GridViewItem_SpacedLargeTileItemTemplate_Phone_RadioItem"
                                                      : "GridViewItem_SpacedTileItemTemplate_Phone_RadioItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_RadioItem"};
    case TemplateItemKind::Podcast:
        if (small) {
            return {FAKE_ITEM, FAKE_ITEM, FAKE_ITEM};
        }
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_PodcastItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_PodcastItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_PodcastItem"};
    case TemplateItemKind::Episode:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_EpisodeItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_EpisodeItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_EpisodeItem"};
    // One general template serves all device families, so the same key stands three times.
    case TemplateItemKind::EpisodeDetail:
        return {"GridViewItem_SpacedTileItemTemplate_General_EpisodeItem",
                "GridViewItem_SpacedTileItemTemplate_General_EpisodeItem",
                "GridViewItem_SpacedTileItemTemplate_General_EpisodeItem"};
    case TemplateItemKind::Pinned:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_PinnedItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_PinnedItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_PinnedItem"};
    case TemplateItemKind::FavList:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_FavoriteItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_FavoriteItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_FavoriteItem"};
    case TemplateItemKind::Label:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_LabelItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_LabelItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_LabelItem"};
    case TemplateItemKind::Local:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_LocalItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_LocalItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_LocalItem"};
    case TemplateItemKind::Download:
        // phones have no downloading tile of their own
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_DownloadingItem",
                "GridViewItem_SpacedTileItemTemplate_Desktop_DownloadingItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_DownloadingItem"};
    case TemplateItemKind::MediaArtist:
        return {"GridViewItem_SpacedTileItemTemplate_Desktop_MediaArtistItem",
                "GridViewItem_SpacedTileItemTemplate_Phone_MediaArtistItem",
                "GridViewItem_SpacedTileItemTemplate_Xbox_MediaArtistItem"};
    case TemplateItemKind::Other:
        break;
    }
    // Phones have their own unknown tile; the desktop and the console share the general one.
    return {"GridViewItem_SpacedTileItemTemplate_General_UnknownItem",
            "GridViewItem_SpacedTileItemTemplate_Phone_UnknownItem",
            "GridViewItem_SpacedTileItemTemplate_General_UnknownItem"};
}

} // namespace

TileItemTemplateSelector::TileItemTemplateSelector(const Margins &margins)
    : tileDesktopMargin(margins.desktop), tileXboxMargin(margins.xbox), tilePhoneMargin(margins.phone)
{
}

TileChoice TileItemTemplateSelector::SelectTemplateCore(const QObject *item, DeviceFamily family,
                                                        AppWorkingMode mode) const
{
    // Anything that is no directory entry (a null row too) is a plain 1x1 tile.
    const QString customStyle = CustomStyle(item);
    // The spans start at 1x1, and a style not named below, "small" included, leaves them so.
    TileChoice choice;
    choice.templateKey = KeysFor(KindOfItem(item), customStyle).For(family);
    // A large radio entry on a phone, for example, gets the SpacedLarge phone key, spans of 2x2
    // and the phone margin.
    if (customStyle == QLatin1String("large")) {
        choice.columnSpan = 2;
        choice.rowSpan = 2;
    } else if (customStyle == QLatin1String("recordinghome")) {
        // offline, a phone shows the recordings tile across the whole row
        const bool phoneOffline = family == DeviceFamily::MOBILE && mode != AppWorkingMode::ONLINE;
        // The row span stays 1: the tile is 3x1 on a phone that is not ONLINE, and 2x1 on a phone
        // that is or on any other family in any mode.
        choice.columnSpan = phoneOffline ? 3 : 2;
    }
    // The cases must match those of DeviceKeys::For, where other families also count as desktop;
    // otherwise a tile could pair one variant's template with another's margin.
    switch (family) {
    case DeviceFamily::MOBILE:
        choice.margin = tilePhoneMargin;
        break;
    case DeviceFamily::XBOX:
        choice.margin = tileXboxMargin;
        break;
    default:
        choice.margin = tileDesktopMargin;
        break;
    }
    return choice;
}

} // namespace Wavoret::Shared::Templates
