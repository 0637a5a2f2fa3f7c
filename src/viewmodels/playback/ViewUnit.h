#pragma once
// One set of playback controls (the page header's, the footer bar's, or what the player plays): the
// item's texts, covers, times, button states and marks, and its controller's state. Every setter
// raises its name, also for an unchanged value, except the three marks, which raise only on change.
//
// Used on the user interface thread.

#include "model/Record.h"
#include "model/base/BroadcastSingleView.h"
#include "model/enums/ApplicationEnums.h"
#include "model/living/ControllerStatus.h"

namespace Wavoret::Shared::ViewModel::Playback {

class ViewUnit : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(ViewUnit, Wavoret::Model::Record, "Wavoret.Shared.ViewModel.Playback",
        notifying(bool, IsClear, true),
        notifying(Common::UnitType, UnitType, Common::UnitType::UNKNOWN),
        notifying(QString, ItemUid, QStringLiteral("")),
        notifying(QString, ArtistUid, QStringLiteral("")),
        notifying(QString, AdditionalUid, QStringLiteral("")),
        notifying(int, ItemId, -1),
        notifying(QString, UnitDetail1, QStringLiteral("")),
        notifying(QString, UnitDetail2, QStringLiteral("")),
        notifying(QString, UnitDetail3, QStringLiteral("")),
        notifying(QString, UnitDetail4, QStringLiteral("")),
        notifying(QString, CoverMain, QStringLiteral("")),
        notifying(QString, CoverAdditional, QStringLiteral("")),
        notifying(QString, UnitImage, QStringLiteral("")),
        notifying(int, RemainingTime, 0),
        notifying(int, EstimatedTime, -1),
        notifying(bool, IsPreviousEnabled, false),
        notifying(bool, IsNextEnabled, false),
        notifying(bool, IsCentralEnabled, true),
        notifying(record(Wavoret::Types::Base::BroadcastSingleView), SingleView, {}))
    Q_PROPERTY(int MediaContentType READ MediaContentTypeNumber NOTIFY MediaContentTypeChanged)
    Q_PROPERTY(int MediaTypeNumberPresentation READ MediaTypeNumberPresentation NOTIFY MediaTypeNumberPresentationChanged)
    Q_PROPERTY(int CentralIcon READ CentralIconNumber NOTIFY CentralIconChanged)
    Q_PROPERTY(int CentralIconStateIndex READ CentralIconStateIndex NOTIFY CentralIconStateIndexChanged)
    Q_PROPERTY(int IsPinned READ IsPinned NOTIFY IsPinnedChanged)
    Q_PROPERTY(int IsFavorite READ IsFavorite NOTIFY IsFavoriteChanged)
    Q_PROPERTY(int IsBlacklisted READ IsBlacklisted NOTIFY IsBlacklistedChanged)
    Q_PROPERTY(Wavoret::Types::LivingItems::ControllerStatus *UnitStatus READ qml_UnitStatus CONSTANT)

public:
    using ControllerStatus = Types::LivingItems::ControllerStatus;

    explicit ViewUnit(Common::UnitLocation location = Common::UnitLocation::UNKNOWN) : unitLocation(location) {}

    Common::UnitLocation UnitLocation() const { return unitLocation; }

    Common::MediaType MediaContentType() const { return mediaContentType; }
    // Also stores the number, raising "MediaTypeNumberPresentation" before "MediaContentType".
    void set_MediaContentType(Common::MediaType value);
    int MediaTypeNumberPresentation() const { return mediaTypeNumberPresentation; }

    Common::PlaybackCentralIcon CentralIcon() const { return centralIcon; }
    // Also stores the number, raising "CentralIconStateIndex" before "CentralIcon".
    void set_CentralIcon(Common::PlaybackCentralIcon value);
    // 0 until the first set, whatever the icon.
    int CentralIconStateIndex() const { return centralIconStateIndex; }

    int IsPinned() const { return isPinned; }
    void set_IsPinned(int value) { SetMark(isPinned, value, "IsPinned", &ViewUnit::IsPinnedChanged); }
    int IsFavorite() const { return isFavorite; }
    void set_IsFavorite(int value) { SetMark(isFavorite, value, "IsFavorite", &ViewUnit::IsFavoriteChanged); }
    int IsBlacklisted() const { return isBlacklisted; }
    void set_IsBlacklisted(int value)
    {
        SetMark(isBlacklisted, value, "IsBlacklisted", &ViewUnit::IsBlacklistedChanged);
    }

    // Never replaced: the status updater and the copies write into this one.
    const std::shared_ptr<ControllerStatus> &UnitStatus() const { return unitStatus; }

    // The covers, and as the image the first of them that is not empty.
    void SetImages(const QString &mainImage, const QString &additionalImage);
    void CleanImages();

Q_SIGNALS:
    void MediaContentTypeChanged();
    void MediaTypeNumberPresentationChanged();
    void CentralIconChanged();
    void CentralIconStateIndexChanged();
    void IsPinnedChanged();
    void IsFavoriteChanged();
    void IsBlacklistedChanged();

private:
    int MediaContentTypeNumber() const { return static_cast<int>(mediaContentType); }
    int CentralIconNumber() const { return static_cast<int>(centralIcon); }
    ControllerStatus *qml_UnitStatus() const;
    void Raise(const char *name, void (ViewUnit::*changed)());
    void SetMark(int &field, int value, const char *name, void (ViewUnit::*changed)());

    const Common::UnitLocation unitLocation;
    Common::MediaType mediaContentType = Common::MediaType::UNKNOWN;
    int mediaTypeNumberPresentation = 0;
    Common::PlaybackCentralIcon centralIcon = Common::PlaybackCentralIcon::PLAY;
    int centralIconStateIndex = 0;
    int isPinned = -1;
    int isFavorite = -1;
    int isBlacklisted = 0;
    const std::shared_ptr<ControllerStatus> unitStatus = std::make_shared<ControllerStatus>();
};

} // namespace Wavoret::Shared::ViewModel::Playback
