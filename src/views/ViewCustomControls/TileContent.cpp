/*
 * Turns an entry into the texts, picture and colour that a tile draws. Of asks KindOfItem for the
 * kind and, relying on that answer, casts the entry without a further check before a helper or the
 * case itself reads its members. Where a text has several sources, FirstText receives them with
 * the more specific one first and the entry's own text or a date after it. IsLightTint works apart
 * from this, on a tint that was read earlier.
 */
#include "TileContent.h"

#include "FirstText.h"

#include "engine/download/DownloadSticker.h"
#include "model/base/BroadcastLabelItem.h"
#include "model/episode/BroadcastPodcastEpisodeDetailListItem.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/local/BroadcastLocalListItem.h"
#include "model/media/MediaArtist.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "views/converters/general/FromLabelTypeToColorConverter.h"
#include "views/converters/general/GenreListConverter.h"
#include "views/selectors/TemplateItemKind.h"

#include <QColor>

#include <cmath>

namespace Wavoret::Shared::Views::ViewCustomControls {

using namespace Types;
using Templates::TemplateItemKind;

namespace {

// The cast is unchecked: naming a type that the entry does not have is undefined behaviour. Each
// use must sit under the matching case of the switch in Of.
template <class Entry>
const Entry &As(const QObject *entry)
{
    return *static_cast<const Entry *>(entry);
}

TileContent Station(const Radio::BroadcastRadioListItem &station)
{
    static const Converters::General::GenreListConverter genres;
    const auto &stream = station.stream();
    // Without a stream there are no genres and no logo to read, so only the entry's own text is
    // left.
    if (!stream)
        return {.title = station.text(), .detail = {}, .picture = {}, .tint = {}};
    return {.title = FirstText({stream->name(), station.text()}),
            .detail = genres.convert(QVariant::fromValue(stream->genreNames() ? *stream->genreNames() : QStringList()))
                          .toString(),
            .picture = stream->logo(),
            .tint = {}};
}

TileContent Podcast(const Podcast::Podcast::BroadcastPodcastPodcastListItem &item)
{
    const auto &podcast = item.podcast();
    return {.title = FirstText({podcast ? podcast->podcastName() : QString(), item.text()}),
            .detail = podcast ? podcast->author() : QString(),
            .picture = podcast ? podcast->logo() : QString(),
            .tint = {}};
}

// A template because the two kinds of episode entry are separate types that both offer episode()
// and text(). The podcast is passed in, as only one caller has it; with null the detail comes down
// to the publication date and the picture stays empty.
template <class Item>
TileContent Episode(const Item &item, const std::shared_ptr<Podcast::Podcast::BroadcastPodcastPodcast> &podcast)
{
    const auto &episode = item.episode();
    return {.title = FirstText({episode ? episode->episodeName() : QString(), item.text()}),
            .detail = FirstText({podcast ? podcast->podcastName() : QString(), episode ? episode->displayPubDate() : QString()}),
            .picture = podcast ? podcast->logo() : QString(),
            .tint = {}};
}

TileContent Label(const Base::BroadcastLabelItem &label)
{
    static const Converters::General::FromLabelTypeToColorConverter colours;
    return {.title = label.text(), .detail = {}, .picture = {}, .tint = colours.convert(label.color())};
}

// The share of white a colour gives off, as screens show it.
double RelativeLuminance(const QColor &colour)
{
    // Undoes the sRGB encoding of a channel, since the weights below hold for linear light only. A
    // channel of 0.5 becomes about 0.214, and as the weights add up to 1, a grey of 0.5 has that
    // luminance too.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

// The limit is where black and white text contrast equally: (L + 0.05) squared = 1.05 * 0.05 gives
// L of about 0.179. Pure red with 0.2126 counts as light, pure blue with 0.0722 does not.
bool TileContent::IsLightTint(const QVariant &tint)
{
    // Above this, black text has the stronger contrast.
    constexpr double BLACK_TEXT_FROM = 0.179;
    // An unset tint, as entries other than labels have, becomes an invalid colour and so is not
    // light.
    const QColor colour = tint.value<QColor>();
    return colour.isValid() && RelativeLuminance(colour) > BLACK_TEXT_FROM;
}

TileContent TileContent::Of(const QObject *entry)
{
    switch (Templates::KindOfItem(entry)) {
    case TemplateItemKind::Radio:
        return Station(As<Radio::BroadcastRadioListItem>(entry));
    case TemplateItemKind::Podcast:
        return Podcast(As<Podcast::Podcast::BroadcastPodcastPodcastListItem>(entry));
    case TemplateItemKind::Episode: {
        const auto &item = As<Podcast::Episode::BroadcastPodcastEpisodeListItem>(entry);
        return Episode(item, item.podcast());
    }
    case TemplateItemKind::EpisodeDetail:
        return Episode(As<Podcast::Episode::BroadcastPodcastEpisodeDetailListItem>(entry), nullptr);
    case TemplateItemKind::Pinned:
    case TemplateItemKind::FavList:
    // Pinned entries and favourite lists are drawn as labels as well, with a tint and no picture.
    case TemplateItemKind::Label:
        return Label(As<Base::BroadcastLabelItem>(entry));
    case TemplateItemKind::Local: {
        const auto &local = As<Local::BroadcastLocalListItem>(entry);
        const auto &file = local.file();
        return {.title = FirstText({file ? file->displayName() : QString(), local.text()}),
                .detail = file ? FirstText({file->albumName(), file->dateCreatedStringFormat()}) : QString(),
                .picture = {},
                .tint = {}};
    }
    case TemplateItemKind::Download: {
        const auto &sticker = As<Downloader::DownloadSticker>(entry);
        return {.title = FirstText({sticker.EpisodeName(), sticker.text()}), .detail = sticker.StatusText(),
                .picture = sticker.EpisodeCover(), .tint = {}};
    }
    case TemplateItemKind::MediaArtist: {
        const auto &artist = As<Media::MediaArtist>(entry);
        return {.title = FirstText({artist.artist(), artist.text()}), .detail = {}, .picture = artist.coverUrl(), .tint = {}};
    }
    case TemplateItemKind::Other:
        break;
    }
    // The kind says nothing about the type here, so this cast is a checked one; an entry of
    // another type gets an empty title.
    const auto *item = qobject_cast<const Base::BroadcastBaseItem *>(entry);
    return {.title = item ? item->text() : QString(), .detail = {}, .picture = {}, .tint = {}};
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
