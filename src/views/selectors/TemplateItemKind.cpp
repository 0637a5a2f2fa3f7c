/*
 * Tells the kind of an entry from its Qt meta-object by walking a table of types from top to
 * bottom. The first row that fits ends the search, so the order of the rows is part of the result.
 * The template and style selectors for tiles and list rows all start from this answer.
 */
#include "TemplateItemKind.h"

#include "engine/download/DownloadSticker.h"
#include "model/base/BroadcastFavListItem.h"
#include "model/base/BroadcastPinnedItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/media/MediaArtist.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"

namespace Wavoret::Shared::Templates {

namespace {

using namespace Types;

// A null type would match nothing useful, so each row points to a class's static meta-object.
struct KindOfType {
    const QMetaObject *type;
    TemplateItemKind kind;
};

// The first type the entry is or derives from decides: the labels' subclasses come before the labels.
const KindOfType KINDS[] = {
    {&Radio::BroadcastRadioListItem::staticMetaObject, TemplateItemKind::Radio},
    {&Podcast::Podcast::BroadcastPodcastPodcastListItem::staticMetaObject, TemplateItemKind::Podcast},
    {&Podcast::Episode::BroadcastPodcastEpisodeListItem::staticMetaObject, TemplateItemKind::Episode},
    {&Podcast::Episode::BroadcastPodcastEpisodeDetailListItem::staticMetaObject, TemplateItemKind::EpisodeDetail},
    {&Base::BroadcastPinnedItem::staticMetaObject, TemplateItemKind::Pinned},
    {&Base::BroadcastFavListItem::staticMetaObject, TemplateItemKind::FavList},
    {&Base::BroadcastLabelItem::staticMetaObject, TemplateItemKind::Label},
    {&Local::BroadcastLocalListItem::staticMetaObject, TemplateItemKind::Local},
    {&Downloader::DownloadSticker::staticMetaObject, TemplateItemKind::Download},
    {&Media::MediaArtist::staticMetaObject, TemplateItemKind::MediaArtist},
};

} // namespace

// A favourite list, for example, passes the first five rows, matches the sixth and returns
// FavList, although the Label row after it would match too.
TemplateItemKind KindOfItem(const QObject *item)
{
    if (item != nullptr) {
        for (const auto &[type, kind] : KINDS) {
            // inherits() is also true for the very same class, so exact types and subclasses both
            // match.
            if (item->metaObject()->inherits(type)) {
                return kind;
            }
        }
    }
    return TemplateItemKind::Other;
}

} // namespace Wavoret::Shared::Templates
