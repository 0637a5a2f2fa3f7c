/*
 * Empties, copies and classifies playback units, and sets the list margin that goes with the
 * footer. The functions keep no state of their own and work directly on the objects passed in.
 * CopyUnits can end by emptying its source through ClearUnit, which makes the copy a move.
 */
#include "PlaybackHelper.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::ViewModel::Playback {

using namespace Wavoret::Common;

// The fields are reset one by one and IsClear is raised last, so a listener that waits for IsClear
// finds the unit already empty.
void PlaybackHelper::ClearUnit(ViewUnit &unit)
{
    unit.set_UnitType(UnitType::UNKNOWN);
    unit.set_MediaContentType(MediaType::UNKNOWN);
    unit.set_ItemUid(QStringLiteral(""));
    unit.set_ArtistUid(QStringLiteral(""));
    unit.set_AdditionalUid(QStringLiteral(""));
    unit.set_ItemId(-1);
    ViewUnit::ControllerStatus &status = *unit.UnitStatus();
    status.set_MediaType(MediaType::UNKNOWN);
    unit.CleanImages();
    unit.set_RemainingTime(0);
    unit.set_EstimatedTime(-1);
    unit.set_UnitDetail1(QStringLiteral(""));
    unit.set_UnitDetail2(QStringLiteral(""));
    unit.set_UnitDetail3(QStringLiteral(""));
    unit.set_IsPreviousEnabled(false);
    unit.set_IsNextEnabled(false);
    unit.set_IsFavorite(-1);
    unit.set_IsBlacklisted(0);
    status.set_ControllerType(ControllerType::UNKNOWN);
    status.set_ControllerId(QStringLiteral(""));
    status.set_AdditionalId(QStringLiteral(""));
    status.set_ControllerStateIndex(ControllerState::STOPPED);
    status.set_PlayerStateIndex(ShadowPlayerState::STOPPED);
    status.set_RecorderStateIndex(ShadowRecorderState::STOPPED);
    status.set_DownloaderStateIndex(ShadowDownloaderState::INACTIVE);
    // An empty view rather than null: readers may still dereference it, while a cast to a
    // station's type gives null.
    unit.set_SingleView(std::make_shared<Types::Base::BroadcastSingleView>());
    unit.set_IsClear(true);
}

// The source and the target should be different units: with clearOrigin set, the same unit on both
// sides would end up empty. A listener that reacts in the middle of the copy sees old and new
// values mixed, since the status and the times follow the item's own fields.
void PlaybackHelper::CopyUnits(ViewUnit &from, ViewUnit &to, UnitLocation, UnitLocation locationTo, bool clearOrigin,
                               bool copyStateOnly)
{
    // A state-only copy leaves the target's item, texts and images alone, so it suits a target
    // that already holds the same item.
    if (!copyStateOnly) {
        to.set_IsClear(from.IsClear());
        to.set_UnitType(from.UnitType());
        to.set_MediaContentType(from.MediaContentType());
        to.set_ItemUid(from.ItemUid());
        to.set_ArtistUid(from.ArtistUid());
        to.set_AdditionalUid(from.AdditionalUid());
        to.set_ItemId(from.ItemId());
        to.SetImages(from.CoverMain(), from.CoverAdditional());
        to.set_UnitDetail1(from.UnitDetail1());
        to.set_UnitDetail2(from.UnitDetail2());
        to.set_UnitDetail3(from.UnitDetail3());
        to.set_IsPreviousEnabled(from.IsPreviousEnabled());
        to.set_IsNextEnabled(from.IsNextEnabled());
        to.set_IsFavorite(from.IsFavorite());
        to.set_IsBlacklisted(from.IsBlacklisted());
        // Both units then share one view object, so a change made to its data is seen through
        // either of them.
        to.set_SingleView(from.SingleView());
    }
    const ViewUnit::ControllerStatus &source = *from.UnitStatus();
    ViewUnit::ControllerStatus &target = *to.UnitStatus();
    target.set_ControllerType(source.ControllerType());
    target.set_MediaType(source.MediaType());
    target.set_ControllerId(source.ControllerId());
    target.set_ControllerStateIndex(source.ControllerStateIndex());
    target.set_PlayerStateIndex(source.PlayerStateIndex());
    target.set_RecorderStateIndex(source.RecorderStateIndex());
    target.set_DownloaderStateIndex(source.DownloaderStateIndex());
    to.set_RemainingTime(from.RemainingTime());
    to.set_EstimatedTime(from.EstimatedTime());
    // The footer cannot step through a podcast's episodes.
    const bool episodeIntoFooter = from.UnitType() == UnitType::EPISODE && locationTo == UnitLocation::FOOTER;
    // These two settle the flags in both modes and override the plain copy above. An episode with
    // next enabled arrives in the footer with next off, but in the playing unit with next on.
    to.set_IsPreviousEnabled(episodeIntoFooter ? false : from.IsPreviousEnabled());
    to.set_IsNextEnabled(episodeIntoFooter ? false : from.IsNextEnabled());
    // Comes last because every value above is still read from the source.
    if (clearOrigin)
        ClearUnit(from);
}

BroadcastType PlaybackHelper::GetBroadcastType(const ViewUnit &unit)
{
    switch (unit.UnitType()) {
    case UnitType::RADIO:
        return BroadcastType::RADIO;
    case UnitType::EPISODE:
        return BroadcastType::EPISODE;
    case UnitType::LOCAL:
        return BroadcastType::LOCAL;
    // A cleared unit ends here, as its type is UNKNOWN.
    default:
        return BroadcastType::UNKNOWN;
    }
}

void PlaybackHelper::SetCoexistenceWithFooter(PlaybackStates &playbackStates, bool coexistence)
{
    constexpr double FOOTER_HEIGHT = 86;
    const bool console = Settings::LocalSettings::DeviceFamily() == DeviceFamily::XBOX;
    // The condition groups as (coexistence && !console), so the bottom margin is 86 only when both
    // hold; a visible footer on the console gives 0, like a hidden one.
    playbackStates.set_ListMargin(QMarginsF(0, 0, 0, coexistence && !console ? FOOTER_HEIGHT : 0));
}

} // namespace Wavoret::Shared::ViewModel::Playback
