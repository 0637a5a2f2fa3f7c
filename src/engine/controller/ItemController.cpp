#include "ItemController.h"

namespace Wavoret::Controller {

ItemController::ItemController() : stateOperator(std::make_shared<StateModule>()) {}

ItemController::~ItemController() = default;

QCoro::Task<> ItemController::StopControllerAsync()
{
    co_return;
}

QCoro::Task<> ItemController::SetControllerToZeroState(QString, QString)
{
    co_return;
}

void ItemController::ClearRoles()
{
    isPlayingController = false;
    isRecordingController = false;
    isDownloadingController = false;
}

void ItemController::FinishStop()
{
    ClearRoles();
    Q_EMIT OnControllerStopped(this);
    Q_EMIT OnControllerReadyToRemove(this);
}

Common::MediaType MediaTypeOf(const QString &mediaType)
{
    if (mediaType == QLatin1String("audio"))
        return Common::MediaType::AUDIO;
    if (mediaType == QLatin1String("video"))
        return Common::MediaType::VIDEO;
    return Common::MediaType::UNKNOWN;
}

} // namespace Wavoret::Controller
