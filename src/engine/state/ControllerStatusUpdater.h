#pragma once
// The process-wide notifier through which controllers and the recorder announce state changes, new
// files, refresh demands and newly recorded songs to the view models and the notification module.
//
// Its signals run on the publisher's thread, inside whatever lock the publisher holds (a state
// module holds its own while it publishes). Subscribers connect with Qt::DirectConnection (or a
// functor without a context object) and move to the user-interface thread themselves.

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"
#include "model/living/ControllerStatus.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Wavoret::Controller {

class ControllerStatusUpdater : public QObject {
    Q_OBJECT

public:
    static ControllerStatusUpdater &Instance();

    // The record itself goes out, not a copy: subscribers see the controller's live status.
    void UpdateControllerStatus(const std::shared_ptr<Types::LivingItems::ControllerStatus> &controllerStatus,
                                Common::UpdateType updateType);
    void NotifyAboutNewFileCreated(Common::ControllerType controllerType, bool updateOngoing);
    void NotifyAboutRefreshNeeded(Common::ControllerType controllerType);
    // length in seconds
    void NotifyAboutNewSongRecorded(const QString &stationName, const QString &coverURL, const QString &artist,
                                    const QString &title, qint64 length);

Q_SIGNALS:
    void OnControllerStatusWasChanged(
        const std::shared_ptr<Wavoret::Types::LivingItems::ControllerStatus> &controllerStatus,
        Wavoret::Common::UpdateType updateType);
    void OnControllerRequiresAboutNewFile(Wavoret::Common::ControllerType controllerType, bool updateOngoing);
    void OnControllerRequiresAboutRefreshNeeded(Wavoret::Common::ControllerType controllerType);
    void OnControllerNotifiesAboutNewSongRecorded(const QString &stationName, const QString &coverURL,
                                                  const QString &artist, const QString &title, qint64 length);

private:
    ControllerStatusUpdater() = default;
};

} // namespace Wavoret::Controller
