#pragma once
// Writes a CustomSmtcInfo into the system media controls, and refreshes the playing station's song
// there when the service replaces the station's list entry. Writes of all workers take one lock, so
// they never overlap and happen in the order they were asked for.

#include "api/xmpp/XmppManager.h"
#include "model/enums/MediaPlaybackEnums.h"
#include "model/smtc/CustomSmtcInfo.h"
#include "platform/SystemMediaTransportControls.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC {

class CustomSmtcWorker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // Shown when an item has no cover of its own, on the families that show covers.
    static const QString DefaultCoverUrl;

    // localDelay: how long a write waits while a local file plays; a seam for tests.
    CustomSmtcWorker(Platform::SystemMediaTransportControls &smtc, std::shared_ptr<CustomSmtcInfo> smtcInfo,
                     std::chrono::milliseconds localDelay = std::chrono::milliseconds(500));

    // Never fails: a failure is logged.
    QCoro::Task<> UpdateSMTC(std::shared_ptr<CustomSmtcInfo> smtcInfo, Common::MediaPlaybackStatus mediaPlaybackStatus);

    // Raised on the server-event channel's thread.
    void XmppManager_OnMessageStreamListReplaceItemReceived(const Api::Events::StationReplaceEvents &eventItems);

private:
    // Without a status the controls keep the one they show: a new song of a stopped station
    // must not make the controls say Playing.
    static QCoro::Task<> WriteControls(Platform::SystemMediaTransportControls *smtc,
                                       std::shared_ptr<CustomSmtcInfo> info,
                                       std::optional<Common::MediaPlaybackStatus> status,
                                       std::chrono::milliseconds localDelay);

    Platform::SystemMediaTransportControls *smtc;
    std::shared_ptr<CustomSmtcInfo> smtcInfo;
    std::chrono::milliseconds localDelay;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC
