/*
 * Starts and ends the controller of one local file. The start writes the file's UID and media type
 * into the record of a new state module and goes from STARTING to STARTED within one call, with no
 * connection to wait for.
 */
#include "LocalController.h"

namespace Wavoret::Controller::Local {

using namespace Wavoret::Common;

void LocalController::StartController(std::shared_ptr<LocalFile> localFileData)
{
    status = ControllerState::STARTING;
    set_Type(ControllerType::LOCAL);
    set_ControllerId(localFileData->file()->fileUID());
    this->localFileData = localFileData;
    set_StateOperator(std::make_shared<StateModule>());
    const auto &record = StateOperator()->Status();
    record->set_ControllerId(localFileData->file()->fileUID());
    record->set_ControllerType(ControllerType::LOCAL);
    record->set_MediaType(MediaTypeOf(localFileData->file()->mediaType()));
    StateOperator()->SetControllerStatus(ControllerState::STARTING, false);
    StateOperator()->SetControllerStatus(ControllerState::STARTED, true);
    // Set before the signal, so a slot that asks Status() already gets STARTED.
    status = ControllerState::STARTED;
    Q_EMIT OnControllerStarted(this);
}

void LocalController::DestroyController()
{
    DestroyStateOnly(QStringLiteral("[Stopping local controller] : "), status);
}

} // namespace Wavoret::Controller::Local
