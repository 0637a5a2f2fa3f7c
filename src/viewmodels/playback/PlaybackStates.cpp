/*
 * Holds the three playback units and the footer flags, and answers questions about what plays. The
 * setters funnel through one template that stores the value and then raises two signals. The
 * playing questions build on each other: IsSomethingPlaying looks at the playing unit alone,
 * IsPlayingOfType adds the unit's type, and the episode checks add its media type.
 */
#include "PlaybackStates.h"

#include "model/ForQml.h"

namespace Wavoret::Shared::ViewModel::Playback {

using Common::UnitLocation;

PlaybackStates::PlaybackStates()
{
    // The units are made here once and never replaced, so the pointers are never null and the QML
    // properties can be constant; changes happen inside the units.
    headerUnit = std::make_shared<ViewUnit>(UnitLocation::HEADER);
    Q_EMIT PropertyChanged(QStringLiteral("HeaderUnit"));
    footerUnit = std::make_shared<ViewUnit>(UnitLocation::FOOTER);
    Q_EMIT PropertyChanged(QStringLiteral("FooterUnit"));
    playingUnit = std::make_shared<ViewUnit>(UnitLocation::PLAYING);
    Q_EMIT PropertyChanged(QStringLiteral("PlayingUnit"));
    set_ListMargin(QMarginsF(0, 0, 0, 0));
}

template<class T>
void PlaybackStates::Set(T &field, T value, const char *name, void (PlaybackStates::*changed)())
{
    // The field is stored before either signal, so a handler that calls the getter already sees
    // the new value. The general signal comes first, then the property's own.
    field = value;
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    Q_EMIT(this->*changed)();
}

void PlaybackStates::set_IsHeaderContainsPlayingUnits(bool value)
{
    Set(isHeaderContainsPlayingUnits, value, "IsHeaderContainsPlayingUnits",
        &PlaybackStates::IsHeaderContainsPlayingUnitsChanged);
}

void PlaybackStates::set_IsFooterContainsPlayingUnits(bool value)
{
    Set(isFooterContainsPlayingUnits, value, "IsFooterContainsPlayingUnits",
        &PlaybackStates::IsFooterContainsPlayingUnitsChanged);
}

void PlaybackStates::set_IsFooterVisible(bool value)
{
    Set(isFooterVisible, value, "IsFooterVisible", &PlaybackStates::IsFooterVisibleChanged);
}

void PlaybackStates::set_ListMargin(QMarginsF value)
{
    Set(listMargin, value, "ListMargin", &PlaybackStates::ListMarginChanged);
}

bool PlaybackStates::IsSomethingPlaying() const
{
    // A cleared unit never counts as playing, whatever its controller status says.
    return !playingUnit->IsClear() && playingUnit->UnitStatus()->IsPlayingInProgress();
}

bool PlaybackStates::IsPlayingOfType(Common::UnitType type) const
{
    return IsSomethingPlaying() && playingUnit->UnitType() == type;
}

bool PlaybackStates::IsVideoEpisodePlaying() const
{
    // Uses the unit's own media type, not the one in its status. An episode whose media type is
    // UNKNOWN is neither video nor audio.
    return IsEpisodePlaying() && playingUnit->MediaContentType() == Common::MediaType::VIDEO;
}

bool PlaybackStates::IsAudioEpisodePlaying() const
{
    return IsEpisodePlaying() && playingUnit->MediaContentType() == Common::MediaType::AUDIO;
}

bool PlaybackStates::AreItemsUidEquals(const QString &itemUid1, const QString &itemUid2)
{
    // The comparison is exact, so "a1" and "A1" differ, and two empty uids give false.
    return !itemUid1.isEmpty() && !itemUid2.isEmpty() && itemUid1 == itemUid2;
}

bool PlaybackStates::AreUnitsEqualsByItemUid(const ViewUnit &unit1, const ViewUnit &unit2)
{
    return AreItemsUidEquals(unit1.ItemUid(), unit2.ItemUid());
}

bool PlaybackStates::AreUnitsEqualsByAdditionalUid(const ViewUnit &unit1, const ViewUnit &unit2)
{
    return AreItemsUidEquals(unit1.AdditionalUid(), unit2.AdditionalUid());
}

// The raw pointers given to QML do not keep the units alive; the shared pointers held here do.
ViewUnit *PlaybackStates::qml_HeaderUnit() const { return Wavoret::Model::ForQml(headerUnit); }
ViewUnit *PlaybackStates::qml_FooterUnit() const { return Wavoret::Model::ForQml(footerUnit); }
ViewUnit *PlaybackStates::qml_PlayingUnit() const { return Wavoret::Model::ForQml(playingUnit); }

} // namespace Wavoret::Shared::ViewModel::Playback
