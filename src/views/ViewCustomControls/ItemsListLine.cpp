/*
 * Turns a record into the flat set of values that one line of a list shows. Header makes the line
 * of a group and Row that of an entry; both cut the device family and other parts out of the style
 * names the selectors return, so they depend on the order of the parts in those names. Row then
 * calls Shows, which picks a filling function by the entry's kind; what that function does not set
 * keeps the default of ItemsListLine.
 */
#include "ItemsListLine.h"

#include "FirstText.h"

#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "views/converters/general/CountConverter.h"
#include "views/converters/general/FullTitleNameConverter.h"
#include "views/converters/general/GenreListConverter.h"
#include "views/selectors/GroupStyleHeaderTemplateSelector.h"
#include "views/selectors/ListItemContainerSelector.h"
#include "views/selectors/ListItemTemplateSelector.h"
#include "views/selectors/TemplateItemKind.h"

namespace Wavoret::Shared::Views::ViewCustomControls {

using namespace Types;
using Templates::TemplateItemKind;

namespace {

// "Style_ListViewItem_Desktop_RegularListItem" has "Desktop" at 2.
QString KeyPart(const QString &key, int index)
{
    // An index past the last part gives an empty string, so an empty style name yields an empty
    // family.
    return key.section(QLatin1Char('_'), index, index);
}

template <class Entry>
Entry &As(QObject &entry)
{
    // Not checked at run time: the entry's kind must have been established first, as Shows does
    // with KindOfItem.
    return static_cast<Entry &>(entry);
}

void Station(const Radio::BroadcastRadioListItem &station, ItemsListLine &line)
{
    // The converters are made at the first station and reused for the later ones.
    static const Converters::General::FullTitleNameConverter song;
    static const Converters::General::GenreListConverter genres;
    const auto &stream = station.stream();
    line.logo = stream ? stream->logo() : QString();
    line.name = FirstText({stream ? stream->name() : QString(), station.text()});
    const QString playing = song.convert(QVariant::fromValue<QObject *>(station.CurrentlyPlaying().get())).toString();
    // A missing stream and a missing genre list both end as an empty list, so the converter always
    // gets a list.
    const QStringList genreNames = stream && stream->genreNames() ? *stream->genreNames() : QStringList();
    // The genres stand in only while no song text is known.
    line.detail = playing.isEmpty() ? genres.convert(QVariant::fromValue(genreNames)).toString() : playing;
    line.playable = true;
    line.logoShown = true;
}

void Podcast(const Podcast::Podcast::BroadcastPodcastPodcastListItem &item, ItemsListLine &line)
{
    const auto &podcast = item.podcast();
    line.logo = podcast ? podcast->logo() : QString();
    line.name = FirstText({podcast ? podcast->podcastName() : QString(), item.text()});
    line.detail = podcast ? podcast->author() : QString();
    // Set even when the logo is empty; Label alone makes this depend on the logo. The playable
    // flag is left at its default here.
    line.logoShown = true;
}

// A template because the two episode items are used only through episode() and text(). The podcast
// is a parameter of its own, since Shows has one to give for the list item and passes null for the
// detail item.
template <class Item>
void Episode(const Item &item, const std::shared_ptr<Podcast::Podcast::BroadcastPodcastPodcast> &podcast,
             ItemsListLine &line)
{
    const auto &episode = item.episode();
    line.logo = podcast ? podcast->logo() : QString();
    line.name = FirstText({episode ? episode->episodeName() : QString(), item.text()});
    // The podcast's name even when it is empty; the date only without a podcast.
    line.detail = podcast ? podcast->podcastName() : episode ? episode->displayPubDate() : QString();
    line.playable = true;
    line.logoShown = true;
}

// Takes the label without const because the count converter is handed a plain QObject pointer to
// it.
void Label(Base::BroadcastLabelItem &label, ItemsListLine &line)
{
    static const Converters::General::CountConverter count;
    line.logo = label.logo();
    line.name = label.text();
    line.detail = count.convert(QVariant::fromValue<QObject *>(&label)).toString();
    line.logoShown = !line.logo.isEmpty();
}

void LocalFile(const Local::BroadcastLocalListItem &local, ItemsListLine &line)
{
    const auto &file = local.file();
    line.logo = file ? FirstText({file->albumLogo(), file->cover()}) : QString();
    line.name = FirstText({file ? file->displayName() : QString(), local.text()});
    // A file with an album name shows that; one without it shows its creation date, and no file
    // gives an empty detail.
    line.detail = file ? FirstText({file->albumName(), file->dateCreatedStringFormat()}) : QString();
    line.playable = true;
    line.logoShown = true;
}

void Shows(QObject &entry, ItemsListLine &line)
{
    switch (Templates::KindOfItem(&entry)) {
    case TemplateItemKind::Radio:
        return Station(As<Radio::BroadcastRadioListItem>(entry), line);
    case TemplateItemKind::Podcast:
        return Podcast(As<Podcast::Podcast::BroadcastPodcastPodcastListItem>(entry), line);
    case TemplateItemKind::Episode: {
        const auto &item = As<Podcast::Episode::BroadcastPodcastEpisodeListItem>(entry);
        return Episode(item, item.podcast(), line);
    }
    case TemplateItemKind::EpisodeDetail:
        return Episode(As<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(entry), nullptr, line);
    case TemplateItemKind::Pinned:
    case TemplateItemKind::FavList:
    case TemplateItemKind::Label:
        return Label(As<Base::BroadcastLabelItem>(entry), line);
    case TemplateItemKind::Local:
        return LocalFile(As<Local::BroadcastLocalListItem>(entry), line);
    // These kinds are named instead of using a default, so a compiler that warns about switches
    // reports a kind added later.
    case TemplateItemKind::Download:
    case TemplateItemKind::MediaArtist:
    case TemplateItemKind::Other:
        break;
    }
    // The cast gives null for an entry that is no BroadcastBaseItem, which leaves the name empty.
    // Only the name is set on this way.
    const auto *item = qobject_cast<const Base::BroadcastBaseItem *>(&entry);
    line.name = item ? item->text() : QString();
}

} // namespace

ItemsListLine ItemsListLine::Header(const std::shared_ptr<Wavoret::Model::Record> &group, Common::DeviceFamily family)
{
    // "<family>_Header_Group_Style", the same with "_Empty" for a gap, or none
    const QString style = Templates::GroupStyleHeaderTemplateSelector::SelectGroupStyleCore(group.get(), family);
    // Unchecked and dereferenced at once: the group must be a BroadcastHomeGroupStructure and not
    // null.
    const auto &structure = *static_cast<const Base::BroadcastHomeGroupStructure *>(group.get());
    const auto &headerItem = structure.HeaderItem();
    ItemsListLine line;
    line.header = true;
    line.group = group;
    // "Desktop_Header_Group_Style" gives the family "Desktop" and a named header; with "_Empty" at
    // the end it gives a gap instead. An empty style gives neither.
    line.family = KeyPart(style, 0);
    line.gap = style.endsWith(QLatin1String("_Empty"));
    line.named = !style.isEmpty() && !line.gap;
    line.name = FirstText({structure.Title(), headerItem ? headerItem->text() : QString()});
    return line;
}

ItemsListLine ItemsListLine::Row(const std::shared_ptr<Wavoret::Model::Record> &entry,
                                 const std::shared_ptr<Wavoret::Model::Record> &group, Common::DeviceFamily family)
{
    // "Style_ListViewItem_<family>_<container>" and "ListViewItem_ListItemTemplate_<family>_<template>"
    const QString container = Templates::ListItemContainerSelector::SelectStyleCore(entry.get(), family);
    ItemsListLine line;
    line.entry = entry;
    line.group = group;
    line.family = KeyPart(container, 2);
    // The container is the fourth part, so "Style_ListViewItem_Desktop_NavigationItem" sets this
    // flag.
    line.navigation = KeyPart(container, 3) == QLatin1String("NavigationItem");
    // Only the part between the third and a possible fourth underscore is kept, so a template name
    // that itself has an underscore would be cut short.
    line.templateName = KeyPart(Templates::ListItemTemplateSelector::SelectTemplateCore(entry.get(), family), 3);
    // The entry is dereferenced here and must not be null.
    Shows(*entry, line);
    return line;
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
