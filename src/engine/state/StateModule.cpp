/*
 * Keeps one shared status record in step with what a controller does. The setters lock, store the
 * new state index and its text, and on request end in SendStatus, which raises the revision and
 * hands the record to ControllerStatusUpdater. A caller can gather several changes by passing send
 * as false and publishing with the last one.
 */
#include "StateModule.h"

#include "ControllerStatusUpdater.h"

#include "model/enums/StateTexts.h"

namespace Wavoret::Controller {

using namespace Wavoret::Common;

// Fills the record without publishing it, so the revision is not raised here and subscribers first
// hear of the module at its first send.
StateModule::StateModule() : controllerStatus(std::make_shared<Types::LivingItems::ControllerStatus>())
{
    controllerStatus->set_ControllerStateIndex(ControllerState::STOPPED);
    controllerStatus->set_ControllerStateText(QStringLiteral("CONTROLLER_STOPPED"));
    controllerStatus->set_PlayerStateIndex(ShadowPlayerState::STOPPED);
    controllerStatus->set_PlayerStateText(QStringLiteral("PLAYER_STOPPED"));
    controllerStatus->set_RecorderStateIndex(ShadowRecorderState::STOPPED);
    controllerStatus->set_RecorderStateText(QStringLiteral("RECORDER_STOPPED"));
    controllerStatus->set_DownloaderStateIndex(ShadowDownloaderState::INACTIVE);
    controllerStatus->set_DownloaderStateText(QStringLiteral("DOWNLOADER_INACTIVE"));
    controllerStatus->set_DownloaderStateProgress(0);
}

void StateModule::SetControllerStatus(ControllerState status, bool send)
{
    std::lock_guard lock(lockObject);
    controllerStatus->set_ControllerStateIndex(status);
    if (auto text = StateText(status)) {
        controllerStatus->set_ControllerStateText(*text);
    }
    if (send) {
        SendStatus(UpdateType::CONTROLLER);
    }
}

void StateModule::SetPlayerStatus(ShadowPlayerState status, bool send)
{
    std::lock_guard lock(lockObject);
    controllerStatus->set_PlayerStateIndex(status);
    if (auto text = StateText(status)) {
        controllerStatus->set_PlayerStateText(*text);
    }
    if (send) {
        SendStatus(UpdateType::PLAYER);
    }
}

void StateModule::SetRecorderStatus(ShadowRecorderState status, bool send)
{
    std::lock_guard lock(lockObject);
    controllerStatus->set_RecorderStateIndex(status);
    if (auto text = StateText(status)) {
        controllerStatus->set_RecorderStateText(*text);
    }
    if (send) {
        SendStatus(UpdateType::RECORDER);
    }
}

void StateModule::SetRecorderStatus(ShadowRecorderState status, const QString &text, bool send)
{
    std::lock_guard lock(lockObject);
    controllerStatus->set_RecorderStateIndex(status);
    // Stored as given, even when empty. A later call of the overload without a text replaces it if
    // that state has one.
    controllerStatus->set_RecorderStateText(text);
    if (send) {
        SendStatus(UpdateType::RECORDER);
    }
}

void StateModule::SetDownloaderStatus(ShadowDownloaderState status, int progress, bool send)
{
    std::lock_guard lock(lockObject);
    controllerStatus->set_DownloaderStateIndex(status);
    // Stored unchecked for whatever state is given, so callers must pass a number even when the
    // state has no progress.
    controllerStatus->set_DownloaderStateProgress(progress);
    if (auto text = StateText(status)) {
        controllerStatus->set_DownloaderStateText(*text);
    }
    if (send) {
        SendStatus(UpdateType::DOWNLOADER);
    }
}

void StateModule::SendStatus(UpdateType updateType)
{
    // Setters arrive here with the lock already held, which is why the mutex must be recursive;
    // direct callers take it here.
    std::lock_guard lock(lockObject);
    // Raised before publishing, so subscribers already read the new number: after revision 4 the
    // next two sends carry 5 and 6.
    controllerStatus->set_ControllerRevision(controllerStatus->ControllerRevision() + 1);
    ControllerStatusUpdater::Instance().UpdateControllerStatus(controllerStatus, updateType);
}

} // namespace Wavoret::Controller
