// Directory answers as the answer factories read them, from arbitrary bytes. The first byte picks
// the layout (tiles or list), the coloured edge and the view name asked for (none, or one of the
// views the factories build); the rest is the answer's text.

#include "api/broadcast/BroadcastFactory.h"
#include "common/Helper.h"
#include "common/ObjectConverter.h"

#include <cstddef>
#include <cstdint>

namespace {

bool tileLayout = true;

const char *const kAskedFor[] = {
    "jData.broadcast.radio.HomeListView",
    "jData.broadcast.radio.RecordingListView",
    "jData.broadcast.radio.SimpleListView",
    "jData.broadcast.radio.TrackHistoryView",
    "jData.broadcast.radio.SingleStationEntity",
    "jData.broadcast.podcast.BrowseListView",
    "jData.broadcast.podcast.SinglePodcastView",
    "jData.broadcast.podcast.PodcastDetailView",
    "jData.broadcast.podcast.EpisodeListView",
    "jData.broadcast.podcast.SingleEpisodeView",
    "jData.broadcast.podcast.EpisodeDownload",
    "jData.dashboard.StartView",
    "jData.broadcast.radio.FavoritesListView",
    "jData.favorites.FavlistResultSet",
    "mixedListView",
    "jData.globalsearch.ListView",
    "jData.broadcast.Label",
};

bool IsEmpty(const Wavoret::Types::Base::BroadcastAnswer &answer)
{
    return answer.TYPE().isNull() && !answer.BroadcastItem() && !answer.BroadcastListViewAnswer() &&
           !answer.BroadcastSingleViewAnswer() && answer.BroadcastStringAnswer().isNull();
}

} // namespace

// The settings and the log are not part of this run.
QString Wavoret::Common::Helper::GetTilemodeStatus()
{
    return tileLayout ? QStringLiteral("normal") : QString();
}
void Wavoret::Common::ObjectConverter::LogFailure(const char *, const QString &, const QString &) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using Wavoret::Common::ItemPositionInArray;
    if (size == 0)
        return 0;
    tileLayout = data[0] & 1;
    const bool coloredEdge = data[0] & 2;
    const std::size_t pick = (data[0] >> 2) % (std::size(kAskedFor) + 1);
    const QString expected = pick == 0 ? QString() : QString::fromLatin1(kAskedFor[pick - 1]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    QString failure;
    const auto answer = Wavoret::Api::Broadcast::BroadcastFactory().GetBroadcastAnswer(text, "srv.example", false,
                                                                                       coloredEdge, expected, &failure);
    if (!answer || (!failure.isEmpty() && !IsEmpty(*answer)))
        __builtin_trap();
    // every list comes numbered for the list layout
    const auto list = answer->BroadcastListViewAnswer();
    if (!list || !list->Data() || list->Data()->isEmpty())
        return 0;
    const auto &items = *list->Data();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items[i])
            __builtin_trap();
        const ItemPositionInArray position = items.size() == 1       ? ItemPositionInArray::ALONE
                                             : i == 0                ? ItemPositionInArray::FIRST
                                             : i == items.size() - 1 ? ItemPositionInArray::LAST
                                                                     : ItemPositionInArray::MIDDLE;
        if (items[i]->itemPositionInArray() != position)
            __builtin_trap();
    }
    return 0;
}
