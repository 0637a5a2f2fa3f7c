/*
 * Turns each publishing call into one signal emission on a single shared object, keeping no state,
 * so a call made before anyone has connected is lost and not repeated later.
 */
#include "ControllerStatusUpdater.h"

namespace Wavoret::Controller {

ControllerStatusUpdater &ControllerStatusUpdater::Instance()
{
    // Built on the first call. C++ guards this initialisation, so threads that arrive together
    // still get one and the same instance.
    static ControllerStatusUpdater instance;
    return instance;
}

void ControllerStatusUpdater::UpdateControllerStatus(
    const std::shared_ptr<Types::LivingItems::ControllerStatus> &controllerStatus, Common::UpdateType updateType)
{
    Q_EMIT OnControllerStatusWasChanged(controllerStatus, updateType);
}

void ControllerStatusUpdater::NotifyAboutNewFileCreated(Common::ControllerType controllerType, bool updateOngoing)
{
    Q_EMIT OnControllerRequiresAboutNewFile(controllerType, updateOngoing);
}

void ControllerStatusUpdater::NotifyAboutRefreshNeeded(Common::ControllerType controllerType)
{
    Q_EMIT OnControllerRequiresAboutRefreshNeeded(controllerType);
}

void ControllerStatusUpdater::NotifyAboutNewSongRecorded(const QString &stationName, const QString &coverURL,
                                                         const QString &artist, const QString &title, qint64 length)
{
    Q_EMIT OnControllerNotifiesAboutNewSongRecorded(stationName, coverURL, artist, title, length);
}

} // namespace Wavoret::Controller
