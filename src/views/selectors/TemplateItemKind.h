#pragma once
// What the tile and list selectors tell apart in a directory entry. Pinned items and favourite lists are
// labels too; they count as their own kind, so that they get their own templates.

#include <QObject>

namespace Wavoret::Shared::Templates {

enum class TemplateItemKind {
    Other,
    Radio,
    Podcast,
    Episode,
    EpisodeDetail,
    Pinned,
    FavList,
    Label, // podcast categories and every other label
    Local,
    Download,
    MediaArtist,
};

// Other for null and for anything that is not one of the entries above.
TemplateItemKind KindOfItem(const QObject *item);

} // namespace Wavoret::Shared::Templates
