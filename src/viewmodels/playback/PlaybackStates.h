#pragma once
// The playback display state shared by every playback unit and the playback module: the header, footer
// and playing units, whether the footer bar shows and whether header and footer show what plays, and
// the margin that page lists keep free for the footer. Setters raise their name on every set.
//
// Used on the user interface thread.

#include "ViewUnit.h"

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel::Playback {

class PlaybackStates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Shared::ViewModel::Playback::ViewUnit *HeaderUnit READ qml_HeaderUnit CONSTANT)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Playback::ViewUnit *FooterUnit READ qml_FooterUnit CONSTANT)
    Q_PROPERTY(Wavoret::Shared::ViewModel::Playback::ViewUnit *PlayingUnit READ qml_PlayingUnit CONSTANT)
    Q_PROPERTY(bool IsHeaderContainsPlayingUnits READ IsHeaderContainsPlayingUnits NOTIFY IsHeaderContainsPlayingUnitsChanged)
    Q_PROPERTY(bool IsFooterContainsPlayingUnits READ IsFooterContainsPlayingUnits NOTIFY IsFooterContainsPlayingUnitsChanged)
    Q_PROPERTY(bool IsFooterVisible READ IsFooterVisible NOTIFY IsFooterVisibleChanged)
    Q_PROPERTY(QMarginsF ListMargin READ ListMargin NOTIFY ListMarginChanged)

public:
    PlaybackStates();

    const std::shared_ptr<ViewUnit> &HeaderUnit() const { return headerUnit; }
    const std::shared_ptr<ViewUnit> &FooterUnit() const { return footerUnit; }
    const std::shared_ptr<ViewUnit> &PlayingUnit() const { return playingUnit; }

    bool IsHeaderContainsPlayingUnits() const { return isHeaderContainsPlayingUnits; }
    void set_IsHeaderContainsPlayingUnits(bool value);
    bool IsFooterContainsPlayingUnits() const { return isFooterContainsPlayingUnits; }
    void set_IsFooterContainsPlayingUnits(bool value);
    bool IsFooterVisible() const { return isFooterVisible; }
    void set_IsFooterVisible(bool value);
    QMarginsF ListMargin() const { return listMargin; }
    void set_ListMargin(QMarginsF value);

    // The playing unit holds an item that connects, buffers or plays; paused does not count.
    bool IsSomethingPlaying() const;
    bool IsRadioPlaying() const { return IsPlayingOfType(Common::UnitType::RADIO); }
    bool IsEpisodePlaying() const { return IsPlayingOfType(Common::UnitType::EPISODE); }
    bool IsLocalPlaying() const { return IsPlayingOfType(Common::UnitType::LOCAL); }
    bool IsVideoEpisodePlaying() const;
    bool IsAudioEpisodePlaying() const;

    // Both non-empty and equal: two items without a uid are never the same.
    static bool AreItemsUidEquals(const QString &itemUid1, const QString &itemUid2);
    static bool AreUnitsEqualsByItemUid(const ViewUnit &unit1, const ViewUnit &unit2);
    static bool AreUnitsEqualsByAdditionalUid(const ViewUnit &unit1, const ViewUnit &unit2);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void IsHeaderContainsPlayingUnitsChanged();
    void IsFooterContainsPlayingUnitsChanged();
    void IsFooterVisibleChanged();
    void ListMarginChanged();

private:
    bool IsPlayingOfType(Common::UnitType type) const;
    template<class T>
    void Set(T &field, T value, const char *name, void (PlaybackStates::*changed)());
    ViewUnit *qml_HeaderUnit() const;
    ViewUnit *qml_FooterUnit() const;
    ViewUnit *qml_PlayingUnit() const;

    std::shared_ptr<ViewUnit> headerUnit;
    std::shared_ptr<ViewUnit> footerUnit;
    std::shared_ptr<ViewUnit> playingUnit;
    bool isHeaderContainsPlayingUnits = false;
    bool isFooterContainsPlayingUnits = false;
    bool isFooterVisible = false;
    QMarginsF listMargin;
};

} // namespace Wavoret::Shared::ViewModel::Playback
