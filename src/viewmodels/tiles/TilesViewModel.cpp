/*
 * Turns a station or podcast into a desktop launcher and takes it away again. Pinning has one
 * path: a list item is first wrapped into a single view, SourceOf reads the kind, id, name and
 * logo address from it, then the logo is stored and the launcher written. Unpinning needs only the
 * id and tries both kinds. The tasks wait for the logo and for file work on the pool, so they take
 * their arguments by value, which keeps them alive across the waits.
 */
#include "TilesViewModel.h"

#include "common/ImageHelper.h"
#include "common/NameCleaner.h"
#include "common/PoolWork.h"
#include "common/logs/ImprovedLogger.h"
#include "model/episode/BroadcastPodcastEpisodeListItem.h"
#include "model/podcast/BroadcastPodcastPodcastListItem.h"
#include "model/podcast/BroadcastPodcastSinglePodcastView.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "platform/DesktopLaunchers.h"

namespace Wavoret::Shared::ViewModel {

using Platform::DesktopLaunchers;
using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastSingleView;
using Types::Podcast::Episode::BroadcastPodcastEpisodeListItem;
using Types::Podcast::Podcast::BroadcastPodcastPodcastListItem;
using Types::Podcast::Podcast::BroadcastPodcastSinglePodcastView;
using Types::Podcast::Podcast::BroadcastPodcastSinglePodcastViewData;
using Types::Radio::BroadcastRadioListItem;
using Types::Radio::BroadcastRadioSingleStationEntity;
using Types::Radio::BroadcastRadioSingleStationEntityData;

namespace {

void Log(const char *operation, const QString &text)
{
    Common::Logs::ImprovedLogger::Instance().AddToLog(
        {QStringLiteral("TilesViewModel : ") + QLatin1String(operation), text});
}

// What a launcher is made from, and the logo's address.
struct TileSource {
    // Its Icon stays empty until PinAdditionalTile sets it.
    DesktopLaunchers::Launcher launcher;
    QString logo;
};

// A null view fails both casts and gives nullopt, as does one without data or without its stream
// or podcast.
std::optional<TileSource> SourceOf(const std::shared_ptr<BroadcastSingleView> &singleView)
{
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(singleView)) {
        // The conditional yields a temporary, whose life the const reference extends to the end of
        // the block.
        const auto &stream = station->data() ? station->data()->stream() : nullptr;
        if (!stream)
            return std::nullopt;
        return TileSource{{QLatin1String(TilesViewModel::RADIO), stream->streamUID(), stream->name(), {}}, stream->logo()};
    }
    if (const auto podcastView = std::dynamic_pointer_cast<BroadcastPodcastSinglePodcastView>(singleView)) {
        const auto &podcast = podcastView->data() ? podcastView->data()->podcast() : nullptr;
        if (!podcast)
            return std::nullopt;
        return TileSource{{QLatin1String(TilesViewModel::PODCAST), podcast->podcastUID(), podcast->podcastName(), {}},
                          podcast->logo()};
    }
    return std::nullopt;
}

// The podcast of a podcast list item, or of an episode list item.
std::shared_ptr<Types::Podcast::Podcast::BroadcastPodcastPodcast> PodcastOf(const std::shared_ptr<BroadcastBaseItem> &item)
{
    if (const auto podcastItem = std::dynamic_pointer_cast<BroadcastPodcastPodcastListItem>(item))
        return podcastItem->podcast();
    if (const auto episodeItem = std::dynamic_pointer_cast<BroadcastPodcastEpisodeListItem>(item))
        return episodeItem->podcast();
    return nullptr;
}

} // namespace

// False has three causes: no usable source, an id that is not plain, or a launcher that could not
// be written. A logo that cannot be stored is not one of them.
QCoro::Task<bool> TilesViewModel::PinAdditionalTile(std::shared_ptr<BroadcastSingleView> singleView)
{
    std::optional<TileSource> source = SourceOf(singleView);
    if (!source)
        co_return false;
    // Only the launcher is moved out; source->logo is still read below.
    DesktopLaunchers::Launcher launcher = std::move(source->launcher);
    // The id becomes a file name and a launch argument: one that could never launch is refused.
    if (!DesktopLaunchers::IsPlainId(launcher.Id)) {
        Log("PinAdditionalTile", QStringLiteral("not a plain id: the %1 is not pinned").arg(launcher.Kind));
        co_return false;
    }
    launcher.Icon = QLatin1String(DEFAULT_ICON);
    // A station and a podcast may share an id.
    const QString logoFileName = launcher.Kind + u'-' + launcher.Id + QStringLiteral(".png");
    QString logo = source->logo;
    // Station x12 gets radio-x12.png and podcast x12 gets podcast-x12.png, so neither overwrites
    // the other's logo.
    const bool stored = co_await Common::ImageHelper::SaveUrlImageToLocalFolder(logoFileName, std::move(logo));
    // Without its logo the launcher keeps the default icon.
    if (stored)
        launcher.Icon = Common::ImageHelper::TileImageFile(logoFileName);
    // The pool thread works on its own copy of the launcher.
    auto write = [launcher] { return DesktopLaunchers::Write(launcher); };
    const bool written = co_await Common::PoolWork::Run(std::move(write));
    if (!written)
        Log("PinAdditionalTile", QStringLiteral("the launcher cannot be written: ") +
                                     DesktopLaunchers::FilePath(launcher.Kind, launcher.Id));
    co_return written;
}

// Builds a view that holds just the stream or podcast, which is all SourceOf reads, so both
// overloads share the same checks. A station item without a stream still gets a view here and is
// turned down by SourceOf.
QCoro::Task<bool> TilesViewModel::PinAdditionalTile(std::shared_ptr<BroadcastBaseItem> singleItem)
{
    std::shared_ptr<BroadcastSingleView> view;
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(singleItem)) {
        auto data = std::make_shared<BroadcastRadioSingleStationEntityData>();
        data->set_stream(station->stream());
        auto entity = std::make_shared<BroadcastRadioSingleStationEntity>();
        entity->set_data(std::move(data));
        view = std::move(entity);
    } else if (auto podcast = PodcastOf(singleItem)) {
        auto data = std::make_shared<BroadcastPodcastSinglePodcastViewData>();
        data->set_podcast(std::move(podcast));
        auto podcastView = std::make_shared<BroadcastPodcastSinglePodcastView>();
        podcastView->set_data(std::move(data));
        view = std::move(podcastView);
    }
    if (!view)
        co_return false;
    // The pointer's type picks the single view overload, so this is no recursion.
    co_return co_await PinAdditionalTile(std::move(view));
}

QCoro::Task<bool> TilesViewModel::UnpinAdditionalTile(QString tileId)
{
    if (!IsTilePinned(tileId))
        co_return false;
    auto remove = [tileId] {
        // Either kind: the id alone names the tile.
        const bool radio = DesktopLaunchers::Remove(QLatin1String(RADIO), tileId);
        const bool podcast = DesktopLaunchers::Remove(QLatin1String(PODCAST), tileId);
        // Both removals have run by now. Calling Remove inside this expression would skip the
        // podcast's launcher whenever a station's with the same id was removed.
        return radio || podcast;
    };
    co_return co_await Common::PoolWork::Run(std::move(remove));
}

// A station without a stream, a podcast item without a podcast and an unknown item all leave the
// id empty, and the answer is false before any launcher is looked up.
QCoro::Task<bool> TilesViewModel::UnpinAdditionalTile(std::shared_ptr<BroadcastBaseItem> singleItem)
{
    QString tileId;
    if (const auto station = std::dynamic_pointer_cast<BroadcastRadioListItem>(singleItem)) {
        if (station->stream())
            tileId = station->stream()->streamUID();
    } else if (const auto podcast = PodcastOf(singleItem)) {
        tileId = podcast->podcastUID();
    }
    if (tileId.isEmpty())
        co_return false;
    co_return co_await UnpinAdditionalTile(std::move(tileId));
}

// Answers for the id, not for a kind: a station counts as pinned also when only a podcast with the
// same id is.
bool TilesViewModel::IsTilePinned(const QString &tileId) const
{
    return DesktopLaunchers::Exists(QLatin1String(RADIO), tileId) ||
           DesktopLaunchers::Exists(QLatin1String(PODCAST), tileId);
}

} // namespace Wavoret::Shared::ViewModel
