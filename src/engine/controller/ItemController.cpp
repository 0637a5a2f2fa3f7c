/*
 * Supplies the shared defaults and the common ending for controllers. DestroyStateOnly takes the
 * state module through its stopping sequence and then calls FinishStop, which drops the roles and
 * tells listeners.
 */
#include "ItemController.h"

#include "engine/EngineLog.h"

namespace Wavoret::Controller {

// Created up front so that StateOperator() is not null before a derived class sets its own module.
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
    // Roles go first, so directly connected listeners already see them cleared; the stopped signal
    // comes before the one that permits removal.
    ClearRoles();
    Q_EMIT OnControllerStopped(this);
    Q_EMIT OnControllerReadyToRemove(this);
}

// The status is the caller's own field, passed by reference and updated in step with the state
// module.
void ItemController::DestroyStateOnly(const QString &logText, Common::ControllerState &status)
{
    using namespace Common;
    Engine::EngineLog::Add(logText + StateOperator()->Status()->ControllerId());
    try {
        status = ControllerState::STOPPING;
        StateOperator()->SetControllerStatus(ControllerState::STOPPING, false);
        StateOperator()->SetPlayerStatus(ShadowPlayerState::STOPPED, false);
        StateOperator()->SetRecorderStatus(ShadowRecorderState::STOPPED, false);
        StateOperator()->SetDownloaderStatus(ShadowDownloaderState::INACTIVE, 0, false);
        StateOperator()->SetControllerStatus(ControllerState::STOPPED, true);
    } catch (...) {
        Engine::EngineLog::AddCurrentException(QStringLiteral("DestroyController : EXCEPTION "));
    }
    // Outside the try block, so a controller whose state update threw still ends as STOPPED and is
    // still announced for removal.
    status = ControllerState::STOPPED;
    FinishStop();
}

Common::MediaType MediaTypeOf(const QString &mediaType)
{
    // The comparison is case-sensitive: "Audio" or an empty string gives UNKNOWN.
    if (mediaType == QLatin1String("audio"))
        return Common::MediaType::AUDIO;
    if (mediaType == QLatin1String("video"))
        return Common::MediaType::VIDEO;
    return Common::MediaType::UNKNOWN;
}

} // namespace Wavoret::Controller
