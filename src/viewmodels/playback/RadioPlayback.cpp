/*
 * Plays radio stations from the station page's header, from the footer and from a list item. A
 * station first fills a unit through SetUnitData, that unit is copied into the playing unit, and
 * the player component is then told to start. Footer visibility, list margin and the resource type
 * that media buttons act on are adjusted around that start. The player is reached through
 * StartPlayRadio and StopPlayRadio alone, and the station handed to them is mostly read back from
 * a unit's view.
 */
#include "RadioPlayback.h"

#include "PlaybackHelper.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/session/SessionControllerModule.h"

namespace Wavoret::Shared::ViewModel::Playback {

using namespace Wavoret::Common;
using Types::Base::BroadcastCurrentPlaying;
using Types::Radio::BroadcastRadioSingleStationEntity;

// The playback states are used in place, not copied, and must outlive this object. The session
// controller may be null; station flags then keep their address as it is.
RadioPlayback::RadioPlayback(ResourcePlaybackType &resourcePlaybackType, PlaybackStates &playbackStates,
                             const Modules::Session::SessionControllerModule *sessionController,
                             PlaybackNavigation navigation, IPlayerComponent &playerComponent)
    : resourcePlaybackType(resourcePlaybackType), playbackStates(playbackStates), sessionController(sessionController),
      navigation(std::move(navigation)), playerComponent(playerComponent)
{
}

RadioPlayback::Station RadioPlayback::StationOf(const ViewUnit &unit)
{
    // Null when the unit holds something other than a station, which includes a cleared unit.
    return std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(unit.SingleView());
}

void RadioPlayback::SetUnitData(const Station &stationView, UnitLocation unitLocation)
{
    // An incomplete station leaves the unit exactly as it was, old item included, so callers that
    // go on to use the unit check the station themselves.
    if (!stationView || !stationView->data() || !stationView->data()->stream())
        return;
    // Any location other than HEADER or FOOTER means the playing unit.
    ViewUnit &unit = unitLocation == UnitLocation::HEADER   ? *playbackStates.HeaderUnit()
                     : unitLocation == UnitLocation::FOOTER ? *playbackStates.FooterUnit()
                                                            : *playbackStates.PlayingUnit();
    const auto &data = *stationView->data();
    const auto &stream = *data.stream();
    // A station without a current-track record shows as one with an empty record.
    const auto track = data.CurrentlyPlaying() ? data.CurrentlyPlaying() : std::make_shared<BroadcastCurrentPlaying>();

    // Clearing first matters because the third detail and the artist uid below are set only when
    // the track has them; without it the previous station's values would remain. It also puts the
    // player state back to stopped.
    PlaybackHelper::ClearUnit(unit);
    unit.set_UnitType(UnitType::RADIO);
    unit.set_MediaContentType(MediaType::AUDIO);
    unit.set_ItemUid(stream.streamUID());
    unit.set_ItemId(data.itemID());
    unit.set_SingleView(stationView);
    unit.UnitStatus()->set_ControllerId(stream.streamUID());
    unit.SetImages(track->CoverURL(), stream.logo());
    unit.set_RemainingTime(track->Age());
    unit.set_EstimatedTime(-1);
    unit.set_UnitDetail1(stream.name());
    const auto &genres = stream.genreNames();
    if (genres && !genres->isEmpty()) {
        QString text;
        for (qsizetype i = 0; i < genres->size(); ++i) {
            text += genres->at(i);
            // The separator is left out after the last genre: "Jazz" and "Soul" end as "Jazz /
            // Soul".
            if (i + 1 < genres->size())
                text += QStringLiteral(" / ");
            unit.set_UnitDetail2(text);
        }
    } else {
        unit.set_UnitDetail2(QStringLiteral(""));
    }
    // Both parts are needed; a track with only a title leaves this text empty.
    if (!track->Artist().isEmpty() && !track->Title().isEmpty())
        unit.set_UnitDetail3(track->Artist() + QStringLiteral(" - ") + track->Title());
    if (!track->artistUID().isEmpty())
        unit.set_ArtistUid(track->artistUID());
    unit.set_IsPreviousEnabled(stationView->isPreviousEnabled());
    unit.set_IsNextEnabled(stationView->isNextEnabled());
    unit.set_IsFavorite(data.isFavorite());
    unit.set_IsBlacklisted(stream.IsBlacklisted());
    // ClearUnit marked the unit as clear, and a copy of it into the playing unit would otherwise
    // never count as playing.
    unit.set_IsClear(false);
    if (navigation.SetCovers)
        navigation.SetCovers(unit.CoverMain(), unit.CoverAdditional());
}

void RadioPlayback::SetCoexistenceWithFooter(bool coexistence)
{
    PlaybackHelper::SetCoexistenceWithFooter(playbackStates, coexistence);
}

void RadioPlayback::HideFooter()
{
    // The footer is hidden before its unit is emptied, and the margin is taken from the flag just
    // set, so it becomes 0.
    playbackStates.set_IsFooterVisible(false);
    SetCoexistenceWithFooter(playbackStates.IsFooterVisible());
    PlaybackHelper::ClearUnit(*playbackStates.FooterUnit());
}

void RadioPlayback::CopyToPlaying(ViewUnit &unit)
{
    PlaybackHelper::CopyUnits(unit, *playbackStates.PlayingUnit(), UnitLocation::UNKNOWN, UnitLocation::PLAYING, false,
                              false);
}

QCoro::Task<> RadioPlayback::SpawnHeaderToFooter()
{
    // Tells the service that the station page's station now plays in the footer; the answer is not used.
    if (navigation.SpawnViewExecute)
        co_await navigation.SpawnViewExecute(QStringLiteral("radio"), QStringLiteral("footer"));
}

// The units stay the same objects for as long as the playback states live, so the header reference
// remains valid across the awaits. This object must also live until the last one returns.
QCoro::Task<> RadioPlayback::PageLoadingPlayPauseClick()
{
    ViewUnit &header = *playbackStates.HeaderUnit();
    if (header.UnitType() != UnitType::RADIO)
        co_return;
    // What connects, buffers or plays already is not interrupted by opening a station page.
    if (playbackStates.PlayingUnit()->UnitStatus()->IsPlayingInProgress())
        co_return;
    // The playing unit takes the station before the player is told to start, so it already names
    // the station during the start.
    CopyToPlaying(header);
    co_await StartPlayRadio(StationOf(header));
    HideFooter();
    co_await SpawnHeaderToFooter();
    // The desktop's media buttons then reach the station the page started.
    resourcePlaybackType.PlaybackResourceType = ResourceType::RADIO;
}

QCoro::Task<> RadioPlayback::HeaderPlayPauseButtonClick()
{
    ViewUnit &header = *playbackStates.HeaderUnit();
    if (header.UnitType() != UnitType::RADIO)
        co_return;
    if (header.UnitStatus()->IsPlayingInProgress()) {
        // Only the playing unit is emptied. The header keeps its station, which the next line
        // still needs and a later click can start again.
        PlaybackHelper::ClearUnit(*playbackStates.PlayingUnit());
        co_await StopPlayRadio(StationOf(header));
        co_return;
    }
    CopyToPlaying(header);
    co_await StartPlayRadio(StationOf(header));
    // The station now plays from the header, so whatever the footer held is dropped.
    HideFooter();
    co_await SpawnHeaderToFooter();
    resourcePlaybackType.PlaybackResourceType = ResourceType::RADIO;
}

QCoro::Task<> RadioPlayback::FooterPlayPauseStopButtonClick()
{
    ViewUnit &footer = *playbackStates.FooterUnit();
    if (footer.UnitType() != UnitType::RADIO)
        co_return;
    // Stopping leaves the resource type unchanged; only a start sets it to FOOTER.
    if (footer.UnitStatus()->IsPlayingInProgress()) {
        PlaybackHelper::ClearUnit(*playbackStates.PlayingUnit());
        co_await StopPlayRadio(StationOf(footer));
        // A page with an item of its own is in front: the stopped station leaves the footer.
        if (!playbackStates.HeaderUnit()->ItemUid().isEmpty())
            HideFooter();
        co_return;
    }
    CopyToPlaying(footer);
    co_await StartPlayRadio(StationOf(footer));
    resourcePlaybackType.PlaybackResourceType = ResourceType::FOOTER;
}

QCoro::Task<> RadioPlayback::ContextPlayClick(std::shared_ptr<Types::Radio::BroadcastRadioListItem> listItem)
{
    if (!listItem || !navigation.RadioItemNavigation)
        co_return;
    // The page in front is passed as the source and automatic navigation is off, so the user stays
    // where they are while the station is fetched.
    const NavigationTriple triple = co_await navigation.RadioItemNavigation(
        listItem, QStringLiteral("footer"), Model::ActivePageKeeper::Instance().ActivePage(), false);
    const Station station =
        triple.Answer ? std::dynamic_pointer_cast<BroadcastRadioSingleStationEntity>(triple.Answer->BroadcastSingleViewAnswer())
                      : nullptr;
    // SetUnitData would silently skip such a station, and the footer's old item would then be
    // copied into the playing unit.
    if (!station || !station->data() || !station->data()->stream())
        co_return;
    SetUnitData(station, UnitLocation::FOOTER);
    CopyToPlaying(*playbackStates.FooterUnit());
    // The bar is shown once its unit is filled, and the margin follows the flag.
    playbackStates.set_IsFooterVisible(true);
    SetCoexistenceWithFooter(playbackStates.IsFooterVisible());
    co_await StartPlayRadio(station);
    resourcePlaybackType.PlaybackResourceType = ResourceType::FOOTER;
}

// Tells the player to stop and leaves the units and the footer as they are.
QCoro::Task<> RadioPlayback::ContextStopClick(Station station)
{
    co_await StopPlayRadio(std::move(station));
}

QCoro::Task<> RadioPlayback::RadioNextPreviouse(Station station, bool currentPageIsPlayPage, bool immediatelyStartToPlay)
{
    if (!station || !station->data() || !station->data()->stream())
        co_return;
    auto &data = *station->data();
    // The empty record is stored in the station itself, so later readers of the same station find
    // one too.
    if (!data.CurrentlyPlaying())
        data.set_CurrentlyPlaying(std::make_shared<BroadcastCurrentPlaying>());
    auto &stream = *data.stream();
    const auto servers = sessionController ? sessionController->DiscoveredServers() : nullptr;
    // The stored flag is a path on the server: it is put behind the first discovered server, with
    // a slash between them. Without a server, or with an empty flag, nothing changes.
    if (!stream.flag().isEmpty() && servers && servers->server() && !servers->server()->isEmpty())
        stream.set_flag(QStringLiteral("https://") + servers->server()->first() + QStringLiteral("/") + stream.flag());

    if (currentPageIsPlayPage) {
        // Filling the unit resets its state to stopped, so the click below takes its start branch
        // instead of stopping.
        SetUnitData(station, UnitLocation::HEADER);
        if (immediatelyStartToPlay)
            co_await HeaderPlayPauseButtonClick();
        co_return;
    }
    // Without an immediate start the footer unit is filled, but its visibility and the player are
    // left alone.
    SetUnitData(station, UnitLocation::FOOTER);
    if (!immediatelyStartToPlay)
        co_return;
    const QString &headerUid = playbackStates.HeaderUnit()->ItemUid();
    // The footer shows unless the header already holds the same station: header "s1" and footer
    // "s1" hide it, while an empty header or "s2" shows it.
    playbackStates.set_IsFooterVisible(headerUid.isEmpty() || headerUid != playbackStates.FooterUnit()->ItemUid());
    SetCoexistenceWithFooter(playbackStates.IsFooterVisible());
    // SetUnitData has just reset the footer's state, so this click starts the new station. It
    // reads the station from the footer unit, which is filled even when the bar is hidden.
    co_await FooterPlayPauseStopButtonClick();
}

// The station is taken by value, so the coroutine holds its own reference even if the unit it came
// from is cleared meanwhile. It may be null when that unit held no station.
QCoro::Task<> RadioPlayback::StartPlayRadio(Station station)
{
    co_await playerComponent.SwitchThePlayback(PlaybackType::RADIO, PlaybackCommand::PLAY, std::move(station), nullptr,
                                               nullptr);
}

QCoro::Task<> RadioPlayback::StopPlayRadio(Station station)
{
    co_await playerComponent.SwitchThePlayback(PlaybackType::RADIO, PlaybackCommand::STOP, std::move(station), nullptr,
                                               nullptr);
}

} // namespace Wavoret::Shared::ViewModel::Playback
